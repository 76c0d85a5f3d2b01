// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/game/DisplayCheck.h"

namespace briquo::test {
namespace {

// Checks what displayProblem() answers for different display settings: nothing when some platform
// is usable, otherwise the reasons why none is. Each check puts the process environment into a
// known state, calls the function and lets the old state come back. The fixture supplies a private
// runtime folder, empty until a test asks for a listening socket in it, so a compositor on the
// machine running the tests cannot change the result.
constexpr const char* kSettings[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                     "XDG_RUNTIME_DIR"};

// Sets exactly the given variables of kSettings, the others unset, and puts them all back after.
class Environment {
  public:
    // Walks kSettings rather than the map, so a name in values that is missing from kSettings is
    // silently ignored. A new variable must be added to the list first.
    explicit Environment(const std::map<std::string, std::string>& values) {
        for (const char* name : kSettings) {
            if (const char* old = std::getenv(name)) {
                // Kept as a string of its own, because the pointer from getenv may go stale once
                // setenv or unsetenv changes the variable.
                saved_[name] = old;
            }
            const auto it = values.find(name);
            if (it != values.end()) {
                setenv(name, it->second.c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }
    // A name missing from saved_ was unset before, so it is unset again instead of being left at
    // the test's value or set to an empty one.
    ~Environment() {
        for (const char* name : kSettings) {
            const auto it = saved_.find(name);
            if (it != saved_.end()) {
                setenv(name, it->second.c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

  private:
    std::map<std::string, std::string> saved_;
};

// A display number no X server answers at.
std::string unusedDisplay() {
    // An X server on display n conventionally keeps a socket file named X followed by n in this
    // folder. If X99 exists and X100 does not, the result is ":100".
    for (int n = 99; n < 200; ++n) {
        const std::string number = std::to_string(n);
        if (!std::filesystem::exists(std::string("/tmp/.X11-unix/X").append(number))) {
            return std::string(":").append(number);
        }
    }
    return ":199";
}

class DisplayCheckTest : public testing::Test {
  protected:
    // A fatal failure here keeps the test body from running without its folder.
    void SetUp() override { ASSERT_TRUE(runtimeDir.isValid()); }

    // A folder with no Wayland compositor in it, unless listen() puts one there.
    QTemporaryDir runtimeDir;
    std::string runtime() const { return runtimeDir.path().toStdString(); }

    // Something listening at the compositor's usual socket.
    void listen() {
        // Stored in the member at once, so TearDown() closes the socket even when a later step
        // fails.
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(listener_, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = runtime() + "/wayland-0";
        // Strictly less, to leave room for the terminating zero: copy() writes none, and the
        // zeroed address supplies it.
        ASSERT_LT(path.size(), sizeof(address.sun_path));
        path.copy(address.sun_path, path.size());
        ASSERT_EQ(bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        // The leading colons reach the system call, which this method's own name hides. Nothing
        // ever accepts: a client's connect succeeds as soon as it is queued.
        ASSERT_EQ(::listen(listener_, 1), 0);
    }
    void TearDown() override {
        if (listener_ >= 0) {
            close(listener_);
        }
    }

  private:
    int listener_ = -1;
};

// Each name of the platform list is tried as Qt would; the first usable one is enough, and the
// reasons of all the others make the line.
TEST_F(DisplayCheckTest, APlatformListIsUsableWhenOneOfItsNamesIsAndSaysWhyNotOtherwise) {
    const std::string nowhere = unusedDisplay();
    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;
        std::optional<std::string> problem;  // nothing: usable
    };
    const std::vector<Case> cases = {
        {"offscreen needs no display", {{"QT_QPA_PLATFORM", "offscreen"}}, std::nullopt},
        {"an unknown name",
         {{"QT_QPA_PLATFORM", "nonsense"}},
         "no platform plugin \"nonsense\" is installed"},
        {"an unknown name, then a usable one", {{"QT_QPA_PLATFORM", "nonsense;offscreen"}}, std::nullopt},
        {"xcb without DISPLAY", {{"QT_QPA_PLATFORM", "xcb"}}, "DISPLAY is not set"},
        {"xcb with options, nothing at DISPLAY",
         {{"QT_QPA_PLATFORM", "xcb:nograb"}, {"DISPLAY", nowhere}},
         "no X display at \"" + nowhere + "\" (cannot connect, or the server refused)"},
        {"no platform asked for is xcb", {}, "DISPLAY is not set"},
        {"the game's own list with no display at all",
         {{"QT_QPA_PLATFORM", "xcb;wayland"}, {"XDG_RUNTIME_DIR", runtime()}},
         "DISPLAY is not set; no Wayland compositor at " + runtime() +
             "/wayland-0 (No such file or directory)"},
        {"wayland without a runtime folder",
         {{"QT_QPA_PLATFORM", "wayland"}},
         "no Wayland compositor (XDG_RUNTIME_DIR is not set)"},
        {"wayland at a named socket that is not there",
         {{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_DISPLAY", runtime() + "/elsewhere"}},
         "no Wayland compositor at " + runtime() + "/elsewhere (No such file or directory)"},
        {"a socket handed over", {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_SOCKET", "3"}}, std::nullopt},
        {"control bytes in the names, shown as text",
         {{"QT_QPA_PLATFORM", "\x1b]2\x07;wayland"}, {"WAYLAND_DISPLAY", runtime() + "/\x1b[2J"}},
         "no platform plugin \"\\x1b]2\\x07\" is installed; no Wayland compositor at " + runtime() +
             "/\\x1b[2J (No such file or directory)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Environment environment(c.environment);
        EXPECT_EQ(displayProblem(), c.problem);
    }
}

TEST_F(DisplayCheckTest, AListeningCompositorSocketMakesWaylandUsable) {
    listen();
    // DISPLAY stays unset, so xcb cannot be the usable one, and with no WAYLAND_DISPLAY the socket
    // has to be found under its default name, wayland-0.
    const Environment environment({{"QT_QPA_PLATFORM", "xcb;wayland"}, {"XDG_RUNTIME_DIR", runtime()}});
    EXPECT_EQ(displayProblem(), std::nullopt);
}

}  // namespace
}  // namespace briquo::test

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/game/SoundSwitch.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "ui/qt/GameMenu.h"
#include "ui/qt/MainWindow.h"

namespace briquo::test {
namespace {

using namespace std::chrono_literals;

// The main window's Sound with SDL's disk driver behind it: what would play goes into a file.
class SoundSwitchTest : public testing::Test {
  protected:
    SoundSwitchTest() {
        stream_ =
            std::filesystem::temp_directory_path() / ("briquo-switch-" + std::to_string(::getpid()) + ".raw");
        std::filesystem::remove(stream_);
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", stream_.c_str(), 1);
    }
    ~SoundSwitchTest() override {
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
        std::filesystem::remove(stream_);
    }

    bool heard() const {
        std::ifstream in(stream_, std::ios::binary);
        return std::any_of(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(),
                           [](char byte) { return byte != 0; });
    }
    // Waits, with a generous limit, for the disk driver to have written ms of stream more.
    void streamOn(std::chrono::milliseconds ms) const {
        const std::uintmax_t want =
            (std::filesystem::exists(stream_) ? std::filesystem::file_size(stream_) : 0) + 88 * ms.count();
        const auto limit = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < limit &&
               (!std::filesystem::exists(stream_) || std::filesystem::file_size(stream_) < want)) {
            std::this_thread::sleep_for(10ms);
        }
    }

    std::filesystem::path stream_;
    MainWindow window;
    SoundSwitch sound{window, 100};
    QAction* action = window.menu().sound();
};

// Off, as a game starts without --sound, SDL's audio is not even started; the menu's Sound
// starts it and plays, and turns it off again, subsystem and all.
TEST_F(SoundSwitchTest, TheMenusSoundStartsSdlsAudioAndStopsItAgain) {
    EXPECT_TRUE(action->isEnabled());
    EXPECT_FALSE(action->isChecked());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_FALSE(std::filesystem::exists(stream_));

    action->trigger();
    ASSERT_TRUE(sound.on());
    EXPECT_TRUE(action->isChecked());
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    sound.happened({GameEvent::Kind::landing});
    streamOn(300ms);
    EXPECT_TRUE(heard());

    action->trigger();
    EXPECT_FALSE(sound.on());
    EXPECT_FALSE(action->isChecked());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// Minimised, the game's moments are not heard; back, they are.
TEST_F(SoundSwitchTest, NothingSoundsWhileTheWindowIsMinimised) {
    ASSERT_TRUE(sound.turn(true));
    window.setWindowState(Qt::WindowMinimized);
    sound.happened({GameEvent::Kind::gameOver});
    streamOn(300ms);
    EXPECT_FALSE(heard());
    window.setWindowState(Qt::WindowNoState);
    sound.happened({GameEvent::Kind::gameOver});
    streamOn(300ms);
    EXPECT_TRUE(heard());
}

// With no device to be had, the menu's Sound says why in one line and stays off; the game goes on.
TEST_F(SoundSwitchTest, WithoutADeviceTheSoundSaysWhyAndStaysOff) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    action->trigger();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(sound.on());
    EXPECT_FALSE(action->isChecked());
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.rfind("briquo: no sound, the game plays on silent: ", 0), 0u) << said;
    sound.happened({GameEvent::Kind::landing});
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace briquo::test

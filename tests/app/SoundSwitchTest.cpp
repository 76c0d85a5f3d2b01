// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/game/SoundSwitch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "tests/support/DiskAudioFile.h"
#include "ui/qt/GameMenu.h"
#include "ui/qt/MainWindow.h"

namespace briquo::test {
namespace {

using namespace std::chrono_literals;

// The main window's Sound with SDL's disk driver behind it: what would play goes into a file.
class SoundSwitchTest : public testing::Test {
  protected:
    bool heard() const {
        const std::vector<std::int16_t> samples = stream_.samples();
        return std::any_of(samples.begin(), samples.end(), [](std::int16_t sample) { return sample != 0; });
    }
    // Waits, with a generous limit, for the disk driver to have written ms of stream more.
    void streamOn(std::chrono::milliseconds ms) const {
        const std::uintmax_t want = stream_.size() + 88 * ms.count();
        const auto limit = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < limit && stream_.size() < want) {
            std::this_thread::sleep_for(10ms);
        }
    }

    DiskAudioFile stream_{"briquo-switch"};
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
    EXPECT_FALSE(stream_.exists());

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

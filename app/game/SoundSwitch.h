// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "audio/GameSounds.h"
#include "rules/GameEvents.h"

namespace briquo {

class MainWindow;
class SdlSound;

// The sound as the player turns it on and off, with the menu's Sound or --sound: SDL's audio
// starts when it goes on and stops again when it goes off, so that a silent game costs what a game
// without sound ever did. It hears every moment the session tells and, while on, plays it; while
// the window is minimised nothing sounds.
class SoundSwitch : public QObject, public GameEvents {
  public:
    // The menu's Sound is wired to it, checked as the sound is; volume is the effects' loudness.
    SoundSwitch(MainWindow& window, int volume);
    ~SoundSwitch() override;

    // Turns the sound on or off. Where it cannot go on (no audio device), one line says why and the
    // game plays on silent. Whether it is on afterwards.
    bool turn(bool on);
    bool on() const { return sounds_.has_value(); }

    void happened(GameEvent event) override;

  protected:
    // The window minimised and back.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    MainWindow& window_;
    int volume_;
    std::unique_ptr<SdlSound> sdl_;
    std::optional<GameSounds> sounds_;  // while on: what the game sounds like on sdl_'s mixer
};

}  // namespace briquo

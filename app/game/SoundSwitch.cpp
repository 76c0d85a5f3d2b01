// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/game/SoundSwitch.h"

#include <QAction>
#include <QEvent>
#include <QSignalBlocker>
#include <cstdio>

#include "audio/sdl/SdlSound.h"
#include "ui/qt/GameMenu.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/SessionLog.h"

namespace briquo {

SoundSwitch::SoundSwitch(MainWindow& window, int volume) : window_(window), volume_(volume) {
    QAction* action = window.menu().sound();
    action->setEnabled(true);
    // A sound that cannot go on unchecks it again.
    connect(action, &QAction::toggled, this, [this](bool checked) { turn(checked); });
    window.installEventFilter(this);
}

SoundSwitch::~SoundSwitch() {
    window_.removeEventFilter(this);
}

bool SoundSwitch::turn(bool on) {
    if (on == this->on()) {
        return on;
    }
    if (!on) {
        sounds_.reset();
        sdl_.reset();
        qCDebug(sessionLog) << "sound off";
    } else {
        sdl_ = std::make_unique<SdlSound>();
        if (const std::optional<std::string>& problem = sdl_->problem()) {
            std::fprintf(stderr, "briquo: no sound, the game plays on silent: %s\n", problem->c_str());
            sdl_.reset();
        } else {
            sdl_->mixer()->setVolume(volume_);
            sounds_.emplace(*sdl_->mixer());
            sounds_->setMinimised(window_.isMinimized());
            qCDebug(sessionLog) << "sound on";
        }
    }
    const QSignalBlocker quiet(window_.menu().sound());
    window_.menu().sound()->setChecked(this->on());
    return this->on();
}

void SoundSwitch::happened(GameEvent event) {
    if (sounds_) {
        sounds_->happened(event);
    }
}

bool SoundSwitch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange && sounds_) {
        sounds_->setMinimised(window_.isMinimized());
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace briquo

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <optional>

#include "app/game/CommandLine.h"

class QApplication;

namespace briquo {

class FullScreen;
class KeyTracker;
class MainWindow;

// What the main window's commands reach outside the window: full screen, the help card's
// language, the player's keys, and keeping what the game now plays with in the options file. The
// window carries out the rest itself (the pause, the help card, quitting).
class MenuCommands : public QObject {
  public:
    // options: what this start plays with, the command line over the options file; language: the
    // help card's, as it was installed.
    MenuCommands(QApplication& app, MainWindow& window, FullScreen& fullScreen, KeyTracker& keys,
                 GameOptions options, QString language);

    // "Keep these settings", as --save-options: the zoom, full screen or not, the language, the
    // keys.
    void keepSettings();

  private:
    void chooseLanguage(const QString& language);
    // "Controls…": the keys chosen there play at once and are kept in the options file, beside
    // what it holds.
    void chooseKeys();

    QApplication& app_;
    MainWindow& window_;
    FullScreen& fullScreen_;
    KeyTracker& keys_;
    GameOptions options_;
};

}  // namespace briquo

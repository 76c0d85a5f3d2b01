// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/game/CommandLine.h"
#include "recording/Recording.h"

class QApplication;

namespace briquo {

class FullScreen;
class GameSession;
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
    // sound on or off, the keys.
    void keepSettings();

    // How a recorded game chosen in the best games becomes a session that watches it over the
    // window; given, "Best games…" is there.
    using WatchMaker = std::function<std::unique_ptr<GameSession>(recording::Recording)>;
    void watchWith(WatchMaker makeWatch);

  private:
    void chooseLanguage(const QString& language);
    // "Controls…": the keys chosen there play at once and are kept in the options file, beside
    // what it holds.
    void chooseKeys();
    // "Best games…": the list, and each game chosen there watched in the window until it ends or
    // Esc, then the list again; closing the list gives the player's game back as it was left.
    void showBestGames();
    void watchFromList(const std::filesystem::path& file);

    QApplication& app_;
    MainWindow& window_;
    FullScreen& fullScreen_;
    KeyTracker& keys_;
    GameOptions options_;
    WatchMaker makeWatch_;
};

}  // namespace briquo

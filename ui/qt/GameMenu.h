// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace briquo {

// Everything the player can ask of the game beside playing it, one QAction a command, each with
// its shortcut. The actions belong to the main window, so that a shortcut works with no menu
// open; the context menu shows the same actions. The texts speak the help card's language: the
// Japanese here is the source, as the card's is, and retranslate() takes in another language.
// Each action has an object name ("quitAction", "soundAction", ...), by which the program wires
// what lies outside the window and tests find them. The sound, the Controls dialog and the best
// games start disabled: whoever carries one out enables it.
class GameMenu : public QObject {
    Q_OBJECT

  public:
    explicit GameMenu(QWidget* mainWindow);

    QAction* pause() const { return pause_; }
    QAction* fullScreen() const { return fullScreen_; }
    QAction* helpCard() const { return helpCard_; }
    QAction* japanese() const { return japanese_; }
    QAction* english() const { return english_; }
    // Checked means on.
    QAction* sound() const { return sound_; }
    QAction* controls() const { return controls_; }
    QAction* bestGames() const { return bestGames_; }
    QAction* keepSettings() const { return keepSettings_; }
    QAction* quit() const { return quit_; }
    // Esc, shown only while a game chosen from the best games is watched: back to the list.
    QAction* stopWatching() const { return stopWatching_; }
    // The Menu key and Shift+F10: opens the menu itself, so it is not shown in it.
    QAction* openMenu() const { return openMenu_; }

    QMenu* menu() const { return menu_; }
    QMenu* zoomMenu() const { return zoomMenu_; }
    QMenu* languageMenu() const { return languageMenu_; }

    // The texts again, in the language now installed.
    void retranslate();
    // What "Keep these settings" came to, said in a small box over the window: the file they are
    // kept in, or why they are not.
    static void tellKept(QWidget* window, const QString& file, const std::optional<QString>& problem);

    // The pause's item says what it does now: resume a paused game, or pause one.
    void showPaused(bool paused);
    // The zoom submenu: the whole zooms that fit the screen ("×1", "×2", ...), the one shown now
    // checked. Choosing one emits zoomChosen.
    void showZooms(const std::vector<int>& zooms, int shown);

  signals:
    void zoomChosen(int zoom);

  private:
    QAction* addCommand(const char* name);

    QMenu* menu_;
    QMenu* zoomMenu_;
    QMenu* languageMenu_;
    QActionGroup* languages_;
    QActionGroup* zooms_;
    QAction* pause_;
    QAction* fullScreen_;
    QAction* helpCard_;
    QAction* japanese_;
    QAction* english_;
    QAction* sound_;
    QAction* controls_;
    QAction* bestGames_;
    QAction* keepSettings_;
    QAction* quit_;
    QAction* stopWatching_;
    QAction* openMenu_;
    bool paused_ = false;
};

}  // namespace briquo

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "flow/NamePrompt.h"
#include "rules/Game.h"
#include "ui/qt/CardDock.h"
#include "ui/qt/DestroyedWindowWatch.h"
#include "ui/qt/MainWindowControls.h"
#include "ui/qt/PictureZoom.h"
#include "ui/qt/PlayerAside.h"
#include "ui/qt/SideWindows.h"
#include "ui/qt/TileSet.h"
#include "ui/qt/WindowZoom.h"

namespace briquo {

class BoardWidget;
class FullScreen;
class GameMenu;
class GameSession;

// Form1, the main window: the well, the "NEXT" preview, the panels, the ranking, the title overlay
// and the wipe bar (its controls, MainWindowControls), laid out at fixed game pixels. It carries
// out the board view for the game session, lends it the name prompt, hands it the pause keys and
// the close box, and wakes it with one precise single-shot timer at each moment it says it is due.
// The window opens at its design size, as Qt's scale factor draws it. Made larger (dragged,
// maximised, full screen, or a zoom asked for) it draws the same picture at the largest whole
// zoom its size holds, centred on black, each tile pixel an exact block; its smallest size is the
// design's.
class MainWindow : public QWidget, public BoardView, public NamePrompt, public CardDock {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 495;
    static constexpr int kClientHeight = 447;
    // How long the last picture of a watched recording stays before the watch ends: a moment of
    // real time for the eye, which the game's clock knows nothing of.
    static constexpr int kLastPictureMs = 2000;

    // The window with every control at its place, the cells Empty and the title overlay up; it
    // shows the game once drive() hands it a session built over it.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // From now on the window shows session, which was built with this window as its board view
    // and name prompt and outlives the window's use of it: the timer is armed for its due
    // moments, and P, Pause, leaving the window and the close box go to it.
    void drive(GameSession& session);

    // What the timer does at a due moment: runs what the session has due, then arms the timer
    // again. Tests on a manual clock call it after moving the clock on.
    void runDue();
    // Arms the timer for the session's next due moment, or stops it when nothing will be due.
    // Whoever changes the session from outside a tick calls it (the window does for its own).
    void wake();
    // Whether the timer is armed: the one thing that wakes the game.
    bool timerArmed() const { return phaseTimer_.isActive(); }

    // How pauseMs blocks the thread; tests look at the screen from inside the pause.
    void setSleeper(std::function<void(std::chrono::milliseconds)> sleeper) { sleeper_ = std::move(sleeper); }

    // The player's pause: P or Pause (the pause action), or leaving the window during a game (the
    // controller's Start is the session's own). Neither key is a game key: the poll never sees them. While
    // paused the well is hidden; the help card docks on.
    void togglePause();
    bool paused() const;

    // A watched game says so in the caption, "BRIQUO - recording NAME", NAME being the file's
    // name without its extension; a game played here keeps the plain "BRIQUO".
    void showRecording(const QString& name);

    // A recorded game is to be watched here in place of the player's (from the best games): the
    // player's session is set aside, nothing of it runs, and what the window shows of it is kept.
    // The watched session, built over this window after this call, is then given to drive().
    void setPlayerAside(const QString& recordingName);
    // The player's session back, with its picture as it was left; the watched one is no longer
    // driven and may go.
    void bringPlayerBack();
    bool playerAside() const { return playerAside_.session() != nullptr; }
    // The session is over and the window closed (or closing): nothing more is to be shown.
    bool unloaded() const { return unloaded_; }

    BoardWidget& board() { return *controls_.board; }
    // The player's commands, each one action of this window with its shortcut, and the context
    // menu that shows them.
    GameMenu& menu() { return *menu_; }

    // The context menu at a place on the screen: a game in play pauses first, as when the window
    // is left, and stays paused when the menu closes.
    void openMenu(QPoint globalPos);
    // F1: the help card opens, or closes when it is open, as HELPON and HELPOFF do.
    void toggleHelpCard();

    // The zoom of the picture. shownZoom is the whole zoom it is drawn at now, in the screen's own
    // pixels per game pixel (Qt's scale factor included); zoomsThatFit the whole zooms, from the
    // smallest, at which the window and the help card beside it fit the screen's free area. A
    // window takes the size of the zoom asked for (the smallest when less is asked) and stays on
    // the screen; a full screen keeps its zoom and takes that size when it is left.
    int shownZoom() const { return zoom_->pictureZoom().wholeZoom(); }
    std::vector<int> zoomsThatFit() const { return zoom_->zoomsThatFit(); }
    void zoomTo(int zoom) { zoom_->zoomTo(zoom); }
    // How and where the picture is drawn in the window.
    const PictureZoom& pictureZoom() const { return zoom_->pictureZoom(); }

    // F11 and --fullscreen.
    FullScreen& fullScreen() { return *fullScreen_; }

    // Where the help card's frame goes when there is room for it at the right of the picture,
    // inside the window (a full screen, a window made larger): against the picture, tops level,
    // kept on the screen. None when the card goes beside the window.
    std::optional<QPoint> helpDock(QSize cardFrame) const override { return zoom_->helpDock(cardFrame); }
    // Where the display grants no window places, the help card is drawn inside the window, at
    // the right of the picture and at Qt's scale; helpCardPlace is its top left there.
    void setHelpCardInside(bool inside);
    QPoint helpCardPlace() const override { return zoom_->helpCardPlace(); }

    // The board view.
    void paintCell(std::int16_t col, std::int16_t row, std::int16_t code) override;
    void paintPreviewCell(std::int16_t x, std::int16_t y, std::int16_t code) override;
    void setPanelText(Panel panel, const std::string& text) override;
    void setRankLine(std::int16_t i, const std::string& text) override;
    void placeWipe(std::int16_t top, std::int16_t left, std::int16_t width) override;
    void showWipe(bool visible) override;
    void showTitleOverlay(bool visible) override;
    void pauseMs(std::int16_t ms) override;

    // The name prompt: opens a new ranking entry dialog for rankSlot, whose OK confirms the entry
    // and wakes the scheduler for the title.
    void openNamePrompt(std::int16_t rankSlot) override;

  public slots:
    // The help labels: "HELPON" opens the help window (once), "HELPOFF" closes it.
    void hel_Click();
    void heloff_Click();

    // Ends the session and closes the window as the close box does, but also while the ranking
    // dialog is open: the entry it asks for is not made, and the table is saved as it stands.
    void endSession();

  signals:
    // The session is over and the other windows are closed: the program is over, whatever other
    // window might still be open.
    void sessionEnded();
    // A watched recording came to its end: played out as recorded, or departed from it.
    void watchEnded(bool departed);

  protected:
    // The close box: while the window is disabled (the ranking dialog is open) it only brings
    // the dialog forward, unless the session is ending; else the ranking is saved and the other
    // windows close.
    void closeEvent(QCloseEvent* event) override;
    // Losing the focus or being minimised pauses a game in play; a new language retranslates the
    // menu.
    void changeEvent(QEvent* event) override;
    // A right click anywhere on the window, or the Menu key where Qt makes one of it.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A new size draws the picture at the zoom it holds.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void wireCommands();
    void Form_Unload();
    void nativeWindowDestroyed(QWidget* window);
    void leaveGame();
    // The pause overlay follows the session's pause, whoever decided it.
    void showPaused(const char* why);
    // A watched game at its end: the title says when it went its own way.
    void showWatchOutcome();
    // Logs what the session's last save of the ranking did, after what happened.
    void logRankingSave(const char* after);

    TileSet tiles_;
    SideWindows sideWindows_;  // the help window and the ranking entry dialog
    GameSession* session_ = nullptr;
    PlayerAside playerAside_;  // the player's session and picture, while a watched one is driven instead
    QTimer phaseTimer_;        // the one timer: armed for the session's next due moment
    std::function<void(std::chrono::milliseconds)> sleeper_;
    DestroyedWindowWatch destroyedWindows_;
    bool unloaded_ = false;
    bool watchShown_ = false;
    QString recordingName_;  // the watched recording's, for the caption
    MainWindowControls controls_;
    FullScreen* fullScreen_ = nullptr;
    std::unique_ptr<WindowZoom> zoom_;  // made once the full screen it follows is
    GameMenu* menu_ = nullptr;
};

}  // namespace briquo

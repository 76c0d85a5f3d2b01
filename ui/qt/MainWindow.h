// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>

#include "flow/Clock.h"
#include "flow/GameClock.h"
#include "flow/GameCore.h"
#include "flow/GamePause.h"
#include "flow/NamePrompt.h"
#include "rules/Game.h"
#include "rules/Random.h"
#include "ui/qt/DestroyedWindowWatch.h"
#include "ui/qt/GameTape.h"
#include "ui/qt/SideWindows.h"
#include "ui/qt/TileSet.h"

class QLabel;

namespace briquo {

class BoardWidget;
class CaptionFrame;
class ClickLabel;
class PauseOverlay;
class PictureBox;

// Form1, the main window: the well, the "NEXT" preview, the panels, the ranking, the title overlay
// and the wipe bar, laid out at fixed pixels. It carries out the board view for the game, lends
// it the name prompt, and wakes the phase scheduler with one precise timer at each due moment.
// Every control has the object name of the game's design ("mm", "Frame7", "hiscore", "tit1", ...).
class MainWindow : public QWidget, public BoardView, public NamePrompt {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 495;
    static constexpr int kClientHeight = 447;

    // Opens the window as the game loads it: the ranking is read from scoreFile, the panels and
    // cells show their first values, and the start phase is already running. The main and title
    // ticks read the player's input from input, which outlives the window.
    MainWindow(std::filesystem::path scoreFile, InputSource& input, QWidget* parent = nullptr);
    // As above, and records every game into a folder, or plays a recorded game instead of the
    // player's (the score file is then neither read nor written).
    MainWindow(std::filesystem::path scoreFile, InputSource& input, TapeMode tape, QWidget* parent = nullptr);
    ~MainWindow() override;

    GameCore& core() { return core_; }
    const GameCore& core() const { return core_; }
    const std::filesystem::path& scoreFile() const { return scoreFile_; }

    // The ranking is saved and the windows are closed; after that, nothing is saved again.
    bool unloaded() const { return unloaded_; }

    // Arms the phase timer for the scheduler's next due moment. The window calls it after every
    // run of the scheduler; whoever enables a phase from outside a tick (the ranking dialog's OK)
    // calls it too.
    void wake();

    // How pauseMs blocks the thread; tests look at the screen from inside the pause.
    void setSleeper(std::function<void(std::chrono::milliseconds)> sleeper) { sleeper_ = std::move(sleeper); }

    // The player's pause: P or Pause, the controller's Start, or leaving the window during a game.
    // While paused the game clock stands still and the well is hidden; the help card docks on.
    void togglePause();
    bool paused() const { return pause_.paused(); }
    // How the controller's Start button is asked for, as a press seen once: the window asks
    // every period, paused or not, since no tick runs while paused.
    void setPauseButton(std::function<bool()> pressed);

    BoardWidget& board() { return *board_; }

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

    // Ends the program as the close box does, but also while the ranking dialog is open: the
    // entry it asks for is not made, and the table is saved as it stands.
    void endSession();

  signals:
    // The ranking is saved and the other windows are closed: the program is over, whatever
    // other window might still be open.
    void sessionEnded();

  protected:
    // The close box: while the window is disabled (the ranking dialog is open) it only brings
    // the dialog forward, unless the session is ending; else the ranking is saved and the other
    // windows close.
    void closeEvent(QCloseEvent* event) override;
    // P and Pause toggle the pause; neither is a game key, so the poll never sees them.
    void keyPressEvent(QKeyEvent* event) override;
    // Losing the focus or being minimised pauses a game in play.
    void changeEvent(QEvent* event) override;

  private:
    void buildControls();
    void Form_Load();
    void Form_Unload();
    void runScheduler();
    void saveRankingNow();
    void nativeWindowDestroyed(QWidget* window);
    void leaveGame();
    void showPaused();
    // Watching: runs what the recording did up to now, and shows how it came out at the end.
    void runPlayback();
    void endWatch();

    std::filesystem::path scoreFile_;
    TileSet tiles_;
    SideWindows sideWindows_;  // the help window and the ranking entry dialog
    SteadyClock steadyClock_;
    GameClock clock_{steadyClock_};  // what the game reads: stands still while paused
    GameTape tape_;                  // records the core's games, or plays one back
    GameCore core_;
    GamePause pause_;
    QTimer pauseButtonTimer_;
    std::function<bool()> pauseButton_;
    std::int64_t watchOriginMs_ = 0;  // on clock_, the moment the recording's first tick is shown
    QTimer phaseTimer_;
    std::function<void(std::chrono::milliseconds)> sleeper_;
    DestroyedWindowWatch destroyedWindows_;
    bool endingSession_ = false;
    bool unloaded_ = false;

    BoardWidget* board_ = nullptr;         // "mm": mm(0) to mm(599)
    BoardWidget* previewBoard_ = nullptr;  // "nex": nex(0) to nex(24), in the NEXT frame
    std::array<QLabel*, 5> panels_{};      // by Panel
    std::array<QLabel*, kRankShown> rankLines_{};
    QWidget* wipe_ = nullptr;  // the black bar that grows over a row as it is wiped
    // The title overlay: the picture, the start prompt under it, the frame behind it and the logo.
    PictureBox* titlePicture_ = nullptr;    // "tit1"
    QLabel* startPrompt_ = nullptr;         // "t1"
    CaptionFrame* titleFrame_ = nullptr;    // "t3", with the big "BRIQUO" caption
    PictureBox* logo_ = nullptr;            // "torvik"
    PauseOverlay* pauseOverlay_ = nullptr;  // "pause": hides the well while paused
};

}  // namespace briquo

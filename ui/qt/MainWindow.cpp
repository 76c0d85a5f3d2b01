// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <thread>
#include <utility>

#include "session/GameSession.h"
#include "ui/qt/BoardWidget.h"
#include "ui/qt/CentreOnScreen.h"
#include "ui/qt/Controls.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/FullScreen.h"
#include "ui/qt/GameMenu.h"
#include "ui/qt/HelpWindow.h"
#include "ui/qt/PauseOverlay.h"
#include "ui/qt/SessionLog.h"
#include "ui/qt/WindowPlaces.h"

namespace briquo {

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      sideWindows_(this, tiles_.tile(cell::Orb), tiles_.tile(cell::Sword)),
      sleeper_([](std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); }),
      destroyedWindows_([this](QWidget* window) { nativeWindowDestroyed(window); }) {
    setObjectName("Form1");
    setWindowTitle("BRIQUO");
    QIcon icon(":/briquo/icon.png");
    for (const char* size : {"64", "128", "256"}) {
        icon.addFile(QStringLiteral(":/briquo/icons/briquo-%1.png").arg(size));
    }
    setWindowIcon(icon);
    // The design's size is the smallest: a larger window draws the picture at a larger zoom.
    setMinimumSize(kClientWidth, kClientHeight);
    resize(kClientWidth, kClientHeight);
    fillBlack(*this);
    setFont(fonts::windowFont());
    setCursor(Qt::ArrowCursor);

    controls_.build(*this, tiles_);
    connect(controls_.helpOn, &ClickLabel::clicked, this, &MainWindow::hel_Click);
    connect(controls_.helpOff, &ClickLabel::clicked, this, &MainWindow::heloff_Click);
    wireCommands();

    phaseTimer_.setSingleShot(true);
    phaseTimer_.setTimerType(Qt::PreciseTimer);
    connect(&phaseTimer_, &QTimer::timeout, this, &MainWindow::runDue);

    fullScreen_ = new FullScreen(this, [this] { zoom_->layOut(); });
    zoom_ = std::make_unique<WindowZoom>(*this, *fullScreen_, sideWindows_);
    setHelpCardInside(!windowPlacesGranted());
    centreOnScreen(this);
}

// The session may go first: nothing here reaches it once the window is going.
MainWindow::~MainWindow() {
    session_ = nullptr;
    phaseTimer_.stop();
}

void MainWindow::drive(GameSession& session) {
    session_ = &session;
    // A watch driven in place of a paused game of the player's shows its own pause, none yet.
    controls_.pauseOverlay->setVisible(paused());
    wake();
}

// The commands this window carries out itself; the program wires the others (full screen, the
// language, sound, the dialogs, keeping the settings).
void MainWindow::wireCommands() {
    menu_ = new GameMenu(this);
    connect(menu_->pause(), &QAction::triggered, this, &MainWindow::togglePause);
    connect(menu_->helpCard(), &QAction::triggered, this, &MainWindow::toggleHelpCard);
    // As the close box: the ranking saved, or the name dialog brought forward while it asks.
    connect(menu_->quit(), &QAction::triggered, this, &MainWindow::close);
    // At once, drawn as full screen draws it; a full screen keeps its zoom until it is left.
    connect(menu_, &GameMenu::zoomChosen, this, &MainWindow::zoomTo);
    connect(menu_->openMenu(), &QAction::triggered, this, [this] {
        const QPoint cursor = mapFromGlobal(QCursor::pos());
        openMenu(mapToGlobal(rect().contains(cursor) ? cursor : rect().center()));
    });
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    openMenu(event->globalPos());
    event->accept();
}

void MainWindow::openMenu(QPoint globalPos) {
    if (session_ != nullptr && session_->leave()) {
        showPaused("the menu was opened");
    }
    // A paused game resumes from the menu; the title has nothing to pause.
    menu_->showPaused(paused());
    menu_->pause()->setEnabled(paused());
    menu_->helpCard()->setChecked(sideWindows_.help() != nullptr);
    menu_->fullScreen()->setChecked(isFullScreen());
    menu_->showZooms(zoomsThatFit(), shownZoom());
    menu_->menu()->exec(globalPos);
    menu_->pause()->setEnabled(true);
}

void MainWindow::toggleHelpCard() {
    if (sideWindows_.help() != nullptr) {
        heloff_Click();
    } else {
        hel_Click();
    }
    menu_->helpCard()->setChecked(sideWindows_.help() != nullptr);
}

// A game in progress is dropped: only the ranking is kept.
void MainWindow::Form_Unload() {
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    phaseTimer_.stop();
    // A game watched from the best games ends with the player's session, which keeps its ranking.
    if (GameSession* player = playerAside_.takeBack()) {
        session_->end();
        session_ = player;
    }
    if (session_ != nullptr) {
        session_->end();
        logRankingSave("session ended");
    }
    sideWindows_.closeAll();
    emit sessionEnded();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    const bool ending = session_ != nullptr && session_->ended();
    if (ending) {
        qCDebug(sessionLog) << "close request received, the session ending";
    } else {
        qCDebug(sessionLog) << "close request received";
    }
    if (!isEnabled() && !ending) {
        // The close is not lost on a window that looks idle: the question it waits for comes
        // forward.
        qCDebug(sessionLog) << "close refused: the name dialog comes forward";
        sideWindows_.showNamePrompt();
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void MainWindow::endSession() {
    qCDebug(sessionLog) << "end of the session asked for";
    if (session_ != nullptr) {
        session_->end();
    }
    close();
}

// A window destroyed from outside (xdotool windowclose, a broken window manager) takes no more
// events: the main window's loss ends the program as a close would, the dialog's counts as its
// OK, and the help card is forgotten so that HELPON opens a new one.
void MainWindow::nativeWindowDestroyed(QWidget* window) {
    if (window == this) {
        endSession();
    } else if (window == sideWindows_.help()) {
        sideWindows_.heloff_Click();
    } else {
        window->close();
    }
}

void MainWindow::wake() {
    const std::optional<std::int64_t> due = session_ != nullptr ? session_->msUntilDue() : std::nullopt;
    if (!due) {
        phaseTimer_.stop();
        return;
    }
    phaseTimer_.start(static_cast<int>(*due));
}

void MainWindow::runDue() {
    if (session_ == nullptr) {
        return;
    }
    const bool wasPaused = session_->paused();
    session_->runDue();
    if (session_->paused() != wasPaused) {
        showPaused("the controller's Start");
    }
    if (session_->watchOutcome() && !watchShown_) {
        showWatchOutcome();
    }
    wake();
}

void MainWindow::setPlayerAside(const QString& recordingName) {
    if (playerAside() || session_ == nullptr) {
        return;
    }
    qCDebug(sessionLog) << "the player's session set aside for a watch";
    playerAside_.setAside(*std::exchange(session_, nullptr), controls_);
    phaseTimer_.stop();
    watchShown_ = false;
    showRecording(recordingName);
    menu_->bestGames()->setEnabled(false);
    menu_->stopWatching()->setVisible(true);
}

void MainWindow::bringPlayerBack() {
    if (!playerAside()) {
        return;
    }
    qCDebug(sessionLog) << "the player's session back from a watch";
    session_ = playerAside_.bringBack(controls_);
    recordingName_.clear();
    watchShown_ = false;
    setWindowTitle(QStringLiteral("BRIQUO"));
    controls_.pauseOverlay->setVisible(paused());
    controls_.pauseOverlay->raise();
    menu_->bestGames()->setEnabled(true);
    menu_->stopWatching()->setVisible(false);
    wake();
}

void MainWindow::showRecording(const QString& name) {
    recordingName_ = name;
    setWindowTitle(QStringLiteral("BRIQUO - recording ") + name);
}

// The last picture stays as it is; the program says where it departed and when it ends.
void MainWindow::showWatchOutcome() {
    watchShown_ = true;
    const bool departed = session_->watchOutcome()->departure.has_value();
    if (departed) {
        setWindowTitle(QStringLiteral("BRIQUO - recording ") + recordingName_ +
                       QStringLiteral(" plays otherwise"));
    }
    qCDebug(sessionLog) << "the watched recording ended" << (departed ? "departed" : "as recorded");
    emit watchEnded(departed);
}

// The log says what the save just made did: "ranking saved" only when it was.
void MainWindow::logRankingSave(const char* after) {
    const std::optional<RankingSave>& save = session_->lastRankingSave();
    if (session_->watching()) {
        qCDebug(sessionLog).nospace() << after << "; a watch saves nothing";
    } else if (save && save->saved) {
        qCDebug(sessionLog).nospace() << after << ", ranking saved";
    } else {
        qCDebug(sessionLog).nospace()
            << after
            << ", the ranking was not saved: " << (save ? save->problem.c_str() : "no save was made");
    }
}

bool MainWindow::paused() const {
    return session_ != nullptr && session_->paused();
}

void MainWindow::togglePause() {
    if (session_ != nullptr && session_->togglePause()) {
        showPaused("P or Pause");
    }
}

void MainWindow::leaveGame() {
    if (session_ != nullptr && session_->leave()) {
        showPaused("the window was left");
    }
}

void MainWindow::showPaused(const char* why) {
    qCDebug(sessionLog) << (paused() ? "paused by" : "resumed by") << why;
    controls_.pauseOverlay->setVisible(paused());
    controls_.pauseOverlay->raise();
    wake();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        menu_->retranslate();
    }
    if ((event->type() == QEvent::ActivationChange && !isActiveWindow()) ||
        (event->type() == QEvent::WindowStateChange && isMinimized())) {
        leaveGame();
    }
    QWidget::changeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    zoom_->layOut();
    QWidget::resizeEvent(event);
}

void MainWindow::paintCell(std::int16_t col, std::int16_t row, std::int16_t code) {
    controls_.board->paintCell(col, row, code);
}

void MainWindow::paintPreviewCell(std::int16_t x, std::int16_t y, std::int16_t code) {
    controls_.previewBoard->paintCell(x, y, code);
}

void MainWindow::setPanelText(Panel panel, const std::string& text) {
    controls_.panels[static_cast<std::size_t>(panel)]->setText(QString::fromStdString(text));
}

void MainWindow::setRankLine(std::int16_t i, const std::string& text) {
    controls_.rankLines[static_cast<std::size_t>(i)]->setText(QString::fromUtf8(text));
}

void MainWindow::placeWipe(std::int16_t top, std::int16_t left, std::int16_t width) {
    controls_.wipe->setGamePlace(QRect(left, top, width, TileSet::kSize));
}

void MainWindow::showWipe(bool visible) {
    controls_.wipe->setVisible(visible);
}

void MainWindow::showTitleOverlay(bool visible) {
    controls_.showTitleOverlay(visible);
}

// What changed is painted and shown first, so each step of the wipe is on the screen while the
// game waits; update() would only show it after the pause. Only what changed, as the next frame
// would paint it: a whole window at a large zoom would cost time the pause does not have.
void MainWindow::pauseMs(std::int16_t ms) {
    if (isVisible()) {
        QEvent paintNow(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(this, &paintNow);
    }
    sleeper_(std::chrono::milliseconds(ms));
}

void MainWindow::openNamePrompt(std::int16_t rankSlot) {
    sideWindows_.openNamePrompt(rankSlot, [this](const std::string& typed) {
        if (session_ == nullptr) {
            return std::string();
        }
        std::string name = session_->confirmName(typed);
        logRankingSave("name confirmed");
        wake();
        return name;
    });
    // The window is disabled while the dialog asks, and its actions with it: Ctrl+Q goes through
    // the dialog, and does what the close box does then.
    sideWindows_.dialog()->addAction(menu_->quit());
}

void MainWindow::hel_Click() {
    sideWindows_.hel_Click();
    zoom_->makeRoomForHelpCard();
}

void MainWindow::heloff_Click() {
    sideWindows_.heloff_Click();
    zoom_->makeRoomForHelpCard();
}

void MainWindow::setHelpCardInside(bool inside) {
    sideWindows_.setCardPlace(inside ? HelpWindow::Place::inside : HelpWindow::Place::beside);
}

}  // namespace briquo

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QtMath>
#include <algorithm>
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
#include "ui/qt/InkCentredLabel.h"
#include "ui/qt/PauseOverlay.h"
#include "ui/qt/SessionLog.h"
#include "ui/qt/WindowPlaces.h"
#include "ui/qt/ZoomFit.h"
#include "ui/qt/Zoomable.h"

namespace briquo {

namespace {

// The layout is designed in twips, 15 to the pixel.
constexpr int kTwipsPerPixel = 15;
constexpr QRect twips(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

const QColor kHelpLabelBackground(255, 128, 128);
// The help labels keep the system's default control text colour, which the game was drawn with.
const QColor kControlText(0, 0, 0);

// A text of the window, or a label that acts as a button when it has a click.
struct LabelPlace {
    const char* name;
    const char* text;
    QRect place;
    QFont font;
    Qt::Alignment alignment;
    QColor foreground;
    QColor background;
    void (MainWindow::*click)();
};

// A frame of the right column with the value it shows, a label placed inside it.
struct PanelPlace {
    Panel panel;
    const char* frame;
    const char* caption;
    QRect frameRect;
    const char* label;
    int labelWidth;  // twips
};

constexpr PanelPlace kPanels[] = {
    {Panel::hiscore, "Frame1", "Hi-Score", twips(4920, 1680, 2175, 735), "hiscore", 1935},
    {Panel::score, "Frame2", "Score", twips(4920, 2400, 2175, 735), "score", 1935},
    {Panel::lines, "Frame3", "LINES", twips(4920, 3120, 2175, 735), "lines", 1935},
    {Panel::level, "Frame5", "LEVEL", twips(4920, 3840, 1455, 735), "level", 1215},
    {Panel::linesLast, "Frame4", "L.", twips(6360, 3840, 735, 735), "llc", 495},
};

}  // namespace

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

    buildControls();
    wireCommands();
    // The palette tiles are never shown, and the wipe bar only when a row is wiped.
    wipe_->hide();

    phaseTimer_.setSingleShot(true);
    phaseTimer_.setTimerType(Qt::PreciseTimer);
    connect(&phaseTimer_, &QTimer::timeout, this, &MainWindow::runDue);

    fullScreen_ = new FullScreen(this, [this] { layOutPicture(); });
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
    pauseOverlay_->setVisible(paused());
    wake();
}

// Back to front, as the design stacks them: the board cells, then the labels and images, then the
// frames and the title picture. Places are in twips; what sits in a frame is placed inside it.
void MainWindow::buildControls() {
    const QFont windowFont = fonts::windowFont();

    board_ = new BoardWidget(kBoardCols, kBoardRows, tiles_, this);
    board_->setObjectName("mm");

    // The font's line is taller than the label: centred by the ink, the brackets keep their tops.
    startPrompt_ = new InkCentredLabel("[SPACEKEY]or[BUTTON1] START", this);
    placeLabel(*startPrompt_, "t1", twips(600, 4200, 3675, 240), fonts::mincho(16, true, false),
               Qt::AlignCenter);
    // The masks hide the margins and the wall's leftmost pixel column, so the well shows its walls;
    // the help labels and the version sit under the frames.
    const LabelPlace labels[] = {
        {"Label2", "", twips(0, 0, 495, 6735), windowFont, Qt::AlignLeft, Qt::white, Qt::black, nullptr},
        {"Label3", "", twips(4320, 0, 495, 6735), windowFont, Qt::AlignLeft, Qt::white, Qt::black, nullptr},
        {"hel", "HELPON", twips(6120, 6240, 975, 255), fonts::arial(15, true),
         Qt::AlignLeft | Qt::AlignVCenter, kControlText, kHelpLabelBackground, &MainWindow::hel_Click},
        {"heloff", "HELPOFF", twips(4920, 6240, 1095, 255), fonts::pMincho(15, true),
         Qt::AlignLeft | Qt::AlignVCenter, kControlText, kHelpLabelBackground, &MainWindow::heloff_Click},
        {"Label4", "version 3.00", twips(6000, 6480, 1215, 255), windowFont, Qt::AlignLeft, Qt::white,
         Qt::black, nullptr},
    };
    for (const LabelPlace& place : labels) {
        GameLabel* label = nullptr;
        if (place.click != nullptr) {
            auto* button = new ClickLabel(QString::fromLatin1(place.text), this);
            connect(button, &ClickLabel::clicked, this, place.click);
            label = button;
        } else {
            label = new GameLabel(QString::fromLatin1(place.text), this);
        }
        placeLabel(*label, place.name, place.place, place.font, place.alignment, place.foreground,
                   place.background);
    }

    logo_ = makePicture(this, "torvik", QPixmap(":/briquo/torvik.png"), 0, twips(2040, 5760, 840, 480));
    wipe_ = makeLabel(this, "wipe", QString(), twips(1200, 6360, 1440, 240), windowFont, Qt::AlignLeft);

    auto* next = makeFrame(this, "Frame7", "NEXT", twips(4920, 120, 2175, 1575));
    previewBoard_ = new BoardWidget(5, 5, tiles_, next);
    previewBoard_->setObjectName("nex");
    previewBoard_->setGamePlace(QRect(twips(480, 240, 0, 0).topLeft(), previewBoard_->gamePlace().size()));

    const QFont panelFont = fonts::pGothic(21, true, true);
    for (const PanelPlace& place : kPanels) {
        CaptionFrame* frame = makeFrame(this, place.frame, place.caption, place.frameRect);
        panels_[static_cast<std::size_t>(place.panel)] = makeLabel(
            frame, place.label, "0", twips(120, 240, place.labelWidth, 375), panelFont, Qt::AlignCenter);
    }

    auto* ranking = makeFrame(this, "Frame6", "RANKING", twips(4920, 4560, 2175, 1575));
    for (int i = 0; i < kRankLines; ++i) {
        const QByteArray name = "rank" + QByteArray::number(i);
        rankLines_[static_cast<std::size_t>(i)] =
            makeLabel(ranking, name.constData(), "Label5", twips(120, 240 + 240 * i, 1935, 255), windowFont,
                      Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The title frame with its big caption lies wholly behind the title picture.
    titleFrame_ = makeFrame(this, "t3", QString(), twips(840, 1560, 3135, 2175));
    makeLabel(titleFrame_, "t2", "BRIQUO", twips(240, 240, 2775, 1815), fonts::mincho(64, true, true),
              Qt::AlignLeft);
    titlePicture_ = makePicture(this, "tit1", QPixmap(":/briquo/title.png"), 1, twips(240, 1080, 4530, 3030));

    // Over everything left of the panels (the well, its walls and both masks) and over the preview.
    pauseOverlay_ = new PauseOverlay(
        twips(0, 0, 4815, 6735), previewBoard_->gamePlace().translated(next->gamePlace().topLeft()), this);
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
    if (player_ != nullptr) {
        session_->end();
        session_ = std::exchange(player_, nullptr);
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
    if (player_ != nullptr || session_ == nullptr) {
        return;
    }
    qCDebug(sessionLog) << "the player's session set aside for a watch";
    player_ = std::exchange(session_, nullptr);
    playersPicture_ = picture();
    phaseTimer_.stop();
    watchShown_ = false;
    showRecording(recordingName);
    menu_->bestGames()->setEnabled(false);
    menu_->stopWatching()->setVisible(true);
}

void MainWindow::bringPlayerBack() {
    if (player_ == nullptr) {
        return;
    }
    qCDebug(sessionLog) << "the player's session back from a watch";
    session_ = std::exchange(player_, nullptr);
    showPicture(playersPicture_);
    recordingName_.clear();
    watchShown_ = false;
    setWindowTitle(QStringLiteral("BRIQUO"));
    pauseOverlay_->setVisible(paused());
    pauseOverlay_->raise();
    menu_->bestGames()->setEnabled(true);
    menu_->stopWatching()->setVisible(false);
    wake();
}

MainWindow::Picture MainWindow::picture() const {
    Picture shown;
    for (int row = 0; row < kBoardRows; ++row) {
        for (int col = 0; col < kBoardCols; ++col) {
            shown.cells.push_back(board_->code(col, row));
        }
    }
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            shown.preview.push_back(previewBoard_->code(x, y));
        }
    }
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        shown.panels[i] = panels_[i]->text();
    }
    for (std::size_t i = 0; i < rankLines_.size(); ++i) {
        shown.rankLines[i] = rankLines_[i]->text();
    }
    shown.wipe = wipe_->gamePlace();
    shown.wipeShown = wipe_->isVisibleTo(this);
    shown.titleShown = titlePicture_->isVisibleTo(this);
    return shown;
}

void MainWindow::showPicture(const Picture& picture) {
    for (int row = 0; row < kBoardRows; ++row) {
        for (int col = 0; col < kBoardCols; ++col) {
            board_->paintCell(col, row, picture.cells[static_cast<std::size_t>(row * kBoardCols + col)]);
        }
    }
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            previewBoard_->paintCell(x, y, picture.preview[static_cast<std::size_t>(y * 5 + x)]);
        }
    }
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i]->setText(picture.panels[i]);
    }
    for (std::size_t i = 0; i < rankLines_.size(); ++i) {
        rankLines_[i]->setText(picture.rankLines[i]);
    }
    wipe_->setGamePlace(picture.wipe);
    wipe_->setVisible(picture.wipeShown);
    showTitleOverlay(picture.titleShown);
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
    pauseOverlay_->setVisible(paused());
    pauseOverlay_->raise();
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
    layOutPicture();
    QWidget::resizeEvent(event);
}

void MainWindow::layOutPicture() {
    const qreal ratio = devicePixelRatioF();
    // A card inside the window is part of its picture, at Qt's scale as it is beside a window.
    const std::optional<int> cardRoom =
        roomForCard_ ? std::optional(qRound(HelpWindow::kClientWidth * ratio)) : fullScreen_->cardRoom();
    const PictureZoom zoom = pictureZoomFor(size(), ratio, cardRoom);
    if (zoom != zoom_) {
        zoom_ = zoom;
        Zoomable::zoomChildren(*this, zoom_);
    }
    if (helpCardInside()) {
        sideWindows_.help()->move(helpCardPlace());
    }
}

int MainWindow::smallestZoom() const {
    return std::max(1, qCeil(devicePixelRatioF() - 1e-6));
}

std::vector<int> MainWindow::zoomsThatFit() const {
    std::vector<int> zooms{smallestZoom()};
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return zooms;
    }
    const qreal ratio = devicePixelRatioF();
    const QSize free = screen->availableGeometry().size() * ratio;
    // The window manager frames the card as it frames the window; in a full screen, as it did.
    const int frameWidth = qRound((frameGeometry().width() - width()) * ratio);
    const int frameHeight = qRound((frameGeometry().height() - height()) * ratio);
    const int card = qRound(HelpWindow::kClientWidth * ratio) + (windowPlacesGranted() ? frameWidth : 0);
    for (int zoom = zooms.back() + 1; zoom * kGameWidth + frameWidth + card <= free.width() &&
                                      zoom * kGameHeight + frameHeight <= free.height();
         ++zoom) {
        zooms.push_back(zoom);
    }
    return zooms;
}

void MainWindow::zoomTo(int zoom) {
    const qreal ratio = devicePixelRatioF();
    const QSize size = windowSizeFor(std::max(zoom, smallestZoom()), ratio,
                                     roomForCard_ ? qRound(HelpWindow::kClientWidth * ratio) : 0);
    if (!fullScreen_->windowed()) {
        fullScreen_->setWindowSize(size);
        return;
    }
    if (isMaximized()) {
        showNormal();
    }
    resize(size);
    // Grown past the screen's edge, the frame comes back onto it.
    if (const QScreen* screen = this->screen()) {
        const QRect free = screen->availableGeometry();
        const QRect outer(frameGeometry().topLeft(), size + (frameGeometry().size() - this->size()));
        const QPoint inside(
            std::max(free.x(), std::min(outer.x(), free.x() + free.width() - outer.width())),
            std::max(free.y(), std::min(outer.y(), free.y() + free.height() - outer.height())));
        if (inside != outer.topLeft()) {
            move(inside);
        }
    }
}

std::optional<QPoint> MainWindow::helpDock(QSize cardFrame) const {
    const QScreen* screen = this->screen();
    if (screen == nullptr || !isVisible()) {
        return std::nullopt;
    }
    const qreal ratio = devicePixelRatioF();
    const QRect picture = zoom_.pictureRect();
    const int right = picture.x() + picture.width();
    // A full screen keeps room for the card; a window made larger may have it too.
    if (!fullScreen_->active() && qRound(width() * ratio) - right < qRound(cardFrame.width() * ratio)) {
        return std::nullopt;
    }
    const QRect area = screen->geometry();
    QPoint dock = mapToGlobal(QPoint(qCeil(right / ratio - 1e-6), qFloor(picture.y() / ratio + 1e-6)));
    dock.setX(std::min(dock.x(), area.x() + area.width() - cardFrame.width()));
    dock.setY(std::max(area.y(), std::min(dock.y(), area.y() + area.height() - cardFrame.height())));
    return dock;
}

void MainWindow::paintCell(std::int16_t col, std::int16_t row, std::int16_t code) {
    board_->paintCell(col, row, code);
}

void MainWindow::paintPreviewCell(std::int16_t x, std::int16_t y, std::int16_t code) {
    previewBoard_->paintCell(x, y, code);
}

void MainWindow::setPanelText(Panel panel, const std::string& text) {
    panels_[static_cast<std::size_t>(panel)]->setText(QString::fromStdString(text));
}

void MainWindow::setRankLine(std::int16_t i, const std::string& text) {
    rankLines_[static_cast<std::size_t>(i)]->setText(QString::fromUtf8(text));
}

void MainWindow::placeWipe(std::int16_t top, std::int16_t left, std::int16_t width) {
    wipe_->setGamePlace(QRect(left, top, width, TileSet::kSize));
}

void MainWindow::showWipe(bool visible) {
    wipe_->setVisible(visible);
}

void MainWindow::showTitleOverlay(bool visible) {
    titlePicture_->setVisible(visible);
    startPrompt_->setVisible(visible);
    titleFrame_->setVisible(visible);
    logo_->setVisible(visible);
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
    makeRoomForHelpCard();
}

void MainWindow::heloff_Click() {
    sideWindows_.heloff_Click();
    makeRoomForHelpCard();
}

void MainWindow::setHelpCardInside(bool inside) {
    sideWindows_.setCardPlace(inside ? HelpWindow::Place::inside : HelpWindow::Place::beside);
}

bool MainWindow::helpCardInside() const {
    return sideWindows_.help() != nullptr && !sideWindows_.help()->isWindow();
}

// A card inside the window widens it by the card, unless the window's size is the screen's to
// say (full screen, maximised): then the picture moves over to make room.
void MainWindow::makeRoomForHelpCard() {
    const bool inside = helpCardInside();
    if (inside == roomForCard_) {
        return;
    }
    roomForCard_ = inside;
    const int card = inside ? HelpWindow::kClientWidth : -HelpWindow::kClientWidth;
    const QSize widened(width() + card, height());
    setMinimumSize(kClientWidth + (inside ? HelpWindow::kClientWidth : 0), kClientHeight);
    if (fullScreen_->windowed() && !isMaximized()) {
        resize(widened);
    }
    layOutPicture();
}

QPoint MainWindow::helpCardPlace() const {
    const QRect picture = zoom_.pictureRect();
    const qreal ratio = devicePixelRatioF();
    // Where the card's room falls short it covers the picture's right rather than leave the window.
    const int left = std::min(qCeil((picture.x() + picture.width()) / ratio - 1e-6),
                              std::max(0, width() - HelpWindow::kClientWidth));
    return {left, qFloor(picture.y() / ratio + 1e-6)};
}

}  // namespace briquo

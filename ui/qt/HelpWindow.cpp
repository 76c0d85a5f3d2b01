// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/HelpWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QWindow>
#include <cmath>

#include "ui/qt/CardDock.h"
#include "ui/qt/Controls.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/KeepUnminimised.h"
#include "ui/qt/NativeFrame.h"

namespace briquo {

namespace {

constexpr int kPicture = 32;  // every picture of the card is 32 × 32; the tiles are stretched to it

// The Japanese text, the source of each translation, and the label's name, which tells the same
// text in two places apart: Up only turns, so in English the two "rotate or start" differ.
struct CardText {
    const char* source;
    const char* name;
};

struct LabelPlace {
    CardText text;
    QRect place;
    int pixels;  // 12 pt is 16 px
};

// The card's texts, top to bottom; "Label6" sits inside Frame1. The gaps in "回転　ＯＲ　スタート"
// are ideographic spaces, and "ＯＲ" and the "ｘ" of the resolution are full-width letters. A
// translation must fit the label it lands in: the notes give each one's room.
const LabelPlace kLabels[] = {
    //: Under the orb; two lines of 137 px in 12 pt bold
    {QT_TRANSLATE_NOOP3("briquo::HelpWindow", "３個以上同時に消すとレベルアップ", "Label8"),
     {24, 40, 137, 33},
     16},
    //: Under the sword; two lines of 113 px in 12 pt bold
    {QT_TRANSLATE_NOOP3("briquo::HelpWindow", "落ちたラインを無条件に消去", "Label9"),
     {40, 112, 113, 33},
     16},
    //: Above the arrow keys; one line of 97 px in 12 pt bold
    {QT_TRANSLATE_NOOP3("briquo::HelpWindow", "カーソルキー", "Label1"), {40, 160, 97, 17}, 16},
    //: What Up does; one line of 145 px in 12 pt bold
    {QT_TRANSLATE_NOOP3("briquo::HelpWindow", "回転\u3000ＯＲ\u3000スタート", "Label2"),
     {16, 224, 145, 17},
     16},
    //: Under the left-arrow key; one line of 17 px in 12 pt bold
    {QT_TRANSLATE_NOOP3("briquo::HelpWindow", "左", "Label3"), {16, 288, 17, 17}, 16},
    //: Under the down-arrow key; one line of 41 px in 12 pt bold
    {QT_TRANSLATE_NOOP3("briquo::HelpWindow", "落下", "Label4"), {72, 288, 41, 17}, 16},
    //: Under the right-arrow key; one line of 17 px in 12 pt bold
    {QT_TRANSLATE_NOOP3("briquo::HelpWindow", "右", "Label5"), {144, 288, 17, 17}, 16},
    //: What Space does; one line of 145 px in 12 pt bold
    {QT_TRANSLATE_NOOP3("briquo::HelpWindow", "回転\u3000ＯＲ\u3000スタート", "Label7"),
     {16, 360, 145, 17},
     16},
    //: The screen the game was laid out for; one line of 137 px in 9.75 pt bold
    {QT_TRANSLATE_NOOP3("briquo::HelpWindow", "推奨解像度1024ｘ768", "Label11"), {16, 392, 137, 17}, 13},
};

// The same colours in every state: the card is disabled, and its texts must not turn grey.
void makeCardLabel(QWidget* parent, const char* name, const QString& text, const QRect& place, int pixels,
                   const QColor& colour = Qt::white) {
    makeLabel(parent, name, text, place, fonts::pGothic(pixels, true, false), Qt::AlignLeft | Qt::AlignTop,
              colour);
}

void makeCardPicture(QWidget* parent, const char* name, const QPixmap& picture, QPoint place) {
    makePicture(parent, name, picture, 0, QRect(place, QSize(kPicture, kPicture)));
}

}  // namespace

HelpWindow::HelpWindow(QWidget* mainWindow, const QPixmap& orb, const QPixmap& sword, Place place)
    : QWidget(mainWindow, place == Place::beside ? Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                       Qt::WindowDoesNotAcceptFocus
                                                 : Qt::Widget),
      mainWindow_(mainWindow) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("HELP"));
    setFixedSize(kClientWidth, kClientHeight);
    fillBlack(*this);
    // A card to look at: no clicks, no keys, and the main window keeps the focus.
    setEnabled(false);

    // The tiles are stretched without smoothing, each tile pixel a sharp 2 × 2 block; the keys
    // are shown at their own size.
    makeCardPicture(this, "Image5", orb, {72, 8});
    makeCardPicture(this, "Image6", sword, {72, 80});
    makeCardPicture(this, "Image4", QPixmap(QStringLiteral(":/keys/up.png")), {72, 192});
    makeCardPicture(this, "Image2", QPixmap(QStringLiteral(":/keys/left.png")), {8, 256});
    makeCardPicture(this, "Image1", QPixmap(QStringLiteral(":/keys/down.png")), {72, 256});
    makeCardPicture(this, "Image3", QPixmap(QStringLiteral(":/keys/right.png")), {136, 256});

    for (const LabelPlace& label : kLabels) {
        makeCardLabel(this, label.text.name, tr(label.text.source, label.text.name), label.place,
                      label.pixels);
    }
    findChild<QLabel*>(QStringLiteral("Label8"))->setWordWrap(true);
    findChild<QLabel*>(QStringLiteral("Label9"))->setWordWrap(true);

    CaptionFrame* frame1 = makeFrame(this, "Frame1", QString(), {24, 320, 121, 41});
    makeCardLabel(frame1, "Label6", spaceKeyText(), {16, 16, 97, 17}, 16);

    // Nine pixels tall on purpose: the lower part of the letters is cut off.
    makeCardLabel(this, "Label10", QStringLiteral("BY TORVIK"), {104, 432, 65, 9}, 11,
                  palette().color(QPalette::Active, QPalette::HighlightedText));

    dockTimer_.setObjectName("hlp");
    dockTimer_.setInterval(kDockPeriodMs);
    connect(&dockTimer_, &QTimer::timeout, this, &HelpWindow::hlp_Timer);
}

QString HelpWindow::spaceKeyText() {
    //: The key in the frame; one line of 97 px in 12 pt bold
    return tr("スペースキー", "Label6");
}

// A language chosen while the card is open: its texts change where they stand.
void HelpWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        for (const LabelPlace& label : kLabels) {
            findChild<QLabel*>(QLatin1String(label.text.name))
                ->setText(tr(label.text.source, label.text.name));
        }
        findChild<QLabel*>(QStringLiteral("Label6"))->setText(spaceKeyText());
    }
    QWidget::changeEvent(event);
}

void HelpWindow::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        if (isWindow()) {
            keepUnminimised(this, mainWindow_);
        }
        dockTimer_.start();
    }
    QWidget::showEvent(event);
}

void HelpWindow::closeFromMainWindow() {
    closing_ = true;
    close();
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    // The player cannot close the card; only the main window can.
    if (!closing_) {
        event->ignore();
        return;
    }
    dockTimer_.stop();
    QWidget::closeEvent(event);
}

void HelpWindow::hlp_Timer() {
    if (mainWindow_ == nullptr) {
        return;
    }
    const auto* game = dynamic_cast<const CardDock*>(mainWindow_.data());
    if (!isWindow()) {
        if (game != nullptr) {
            move(game->helpCardPlace());
        }
        return;
    }
    // On a full screen, or a window larger than its picture, the card stands beside the picture
    // instead of the window's edge.
    if (game != nullptr) {
        if (const std::optional<QPoint> dock = game->helpDock(frameGeometry().size())) {
            move(*dock);
            return;
        }
    }
    const QRect outer = mainWindow_->frameGeometry();
    QPoint dock(outer.x() + outer.width(), outer.y());
    // Scaled, Qt rounds frames to whole logical pixels: the main frame's edge is read from the
    // window manager instead, and the card's own rounding is taken back out, since Qt places its
    // client area by the rounded border. Between two logical pixels, the card goes right.
    const qreal ratio = devicePixelRatioF();
    const std::optional<NativeFrame> main = ratio != 1.0 ? nativeFrame(*mainWindow_) : std::nullopt;
    const std::optional<NativeFrame> own = main ? nativeFrame(*this) : std::nullopt;
    if (main && own && windowHandle() != nullptr) {
        const QMargins rounded = windowHandle()->frameMargins();
        const int leftError = qRound(ratio * rounded.left()) - (own->client.x() - own->frame.x());
        const int topError = qRound(ratio * rounded.top()) - (own->client.y() - own->frame.y());
        dock =
            QPoint(static_cast<int>(std::ceil((main->frame.x() + main->frame.width() - leftError) / ratio)),
                   static_cast<int>(std::ceil((main->frame.y() - topError) / ratio)));
    }
    move(dock);
}

}  // namespace briquo

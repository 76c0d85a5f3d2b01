#include "ui/qt/HelpWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>

#include "ui/qt/DialogFont.h"
#include "ui/qt/KeepUnminimised.h"

namespace briquo {

namespace {

constexpr int kTileShown = 32;  // the orb and sword tiles, stretched from 16 × 16

// Every colour group alike: the card is disabled, and its texts must not turn grey for it.
void setRoleColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

void HelpPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

HelpWindow::HelpWindow(QWidget* mainWindow, const QPixmap& orb, const QPixmap& sword)
    : QWidget(mainWindow,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus),
      mainWindow_(mainWindow) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("HELP"));
    setFixedSize(kClientWidth, kClientHeight);
    setRoleColour(this, QPalette::Window, Qt::black);
    setAutoFillBackground(true);
    // A card to look at: no clicks, no keys. The main window keeps the focus.
    setEnabled(false);

    // Pixel art: stretched without smoothing, so each tile pixel becomes a sharp 2 × 2 block.
    const auto stretched = [](const QPixmap& tile) {
        return tile.scaled(kTileShown, kTileShown, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    };
    addImage(stretched(orb), 72, 8)->setObjectName(QStringLiteral("Image5"));
    QLabel* label8 = addLabel(QStringLiteral("３個以上同時に消すとレベルアップ"), 24, 40, 137, 33, 12, this);
    label8->setObjectName(QStringLiteral("Label8"));
    label8->setWordWrap(true);
    addImage(stretched(sword), 72, 80)->setObjectName(QStringLiteral("Image6"));
    QLabel* label9 = addLabel(QStringLiteral("落ちたラインを無条件に消去"), 40, 112, 113, 33, 12, this);
    label9->setObjectName(QStringLiteral("Label9"));
    label9->setWordWrap(true);

    addLabel(QStringLiteral("カーソルキー"), 40, 160, 97, 17, 12, this)
        ->setObjectName(QStringLiteral("Label1"));
    addImage(QPixmap(QStringLiteral(":/keys/up.png")), 72, 192)->setObjectName(QStringLiteral("Image4"));
    addLabel(QStringLiteral("回転　ＯＲ　スタート"), 16, 224, 145, 17, 12, this)
        ->setObjectName(QStringLiteral("Label2"));
    addImage(QPixmap(QStringLiteral(":/keys/left.png")), 8, 256)->setObjectName(QStringLiteral("Image2"));
    addImage(QPixmap(QStringLiteral(":/keys/down.png")), 72, 256)->setObjectName(QStringLiteral("Image1"));
    addImage(QPixmap(QStringLiteral(":/keys/right.png")), 136, 256)->setObjectName(QStringLiteral("Image3"));
    addLabel(QStringLiteral("左"), 16, 288, 17, 17, 12, this)->setObjectName(QStringLiteral("Label3"));
    addLabel(QStringLiteral("落下"), 72, 288, 41, 17, 12, this)->setObjectName(QStringLiteral("Label4"));
    addLabel(QStringLiteral("右"), 144, 288, 17, 17, 12, this)->setObjectName(QStringLiteral("Label5"));

    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame1->setGeometry(24, 320, 121, 41);
    setRoleColour(frame1, QPalette::Light, Qt::white);
    setRoleColour(frame1, QPalette::Dark, QColor(128, 128, 128));
    addLabel(QStringLiteral("スペースキー"), 16, 16, 97, 17, 12, frame1)
        ->setObjectName(QStringLiteral("Label6"));

    addLabel(QStringLiteral("回転　ＯＲ　スタート"), 16, 360, 145, 17, 12, this)
        ->setObjectName(QStringLiteral("Label7"));
    addLabel(QStringLiteral("推奨解像度1024ｘ768"), 16, 392, 137, 17, 9.75, this)
        ->setObjectName(QStringLiteral("Label11"));
    // Nine pixels tall on purpose: the lower part of the letters is cut off.
    QLabel* label10 = addLabel(QStringLiteral("BY TORVIK"), 104, 432, 65, 9, 8.25, this);
    label10->setObjectName(QStringLiteral("Label10"));
    setRoleColour(label10, QPalette::WindowText,
                  palette().color(QPalette::Active, QPalette::HighlightedText));

    hlp_.setInterval(kDockPeriodMs);
    connect(&hlp_, &QTimer::timeout, this, &HelpWindow::hlp_Timer);
}

QLabel* HelpWindow::addLabel(const QString& text, int left, int top, int width, int height, double points,
                             QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(left, top, width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(pGothicFont(points, true, false));
    setRoleColour(label, QPalette::WindowText, Qt::white);
    return label;
}

HelpPicture* HelpWindow::addImage(const QPixmap& picture, int left, int top) {
    auto* image = new HelpPicture(picture, this);
    image->setGeometry(left, top, kTileShown, kTileShown);
    return image;
}

void HelpWindow::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        keepUnminimised(this, mainWindow_);
        hlp_.start();
    }
    QWidget::showEvent(event);
}

void HelpWindow::closeFromMainWindow() {
    closing_ = true;
    close();
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    // The user cannot close the card; only the main window can.
    if (!closing_) {
        event->ignore();
        return;
    }
    hlp_.stop();
    QWidget::closeEvent(event);
}

void HelpWindow::hlp_Timer() {
    if (mainWindow_ == nullptr) {
        return;
    }
    const QRect outer = mainWindow_->frameGeometry();
    move(outer.x() + outer.width(), outer.y());
}

}  // namespace briquo

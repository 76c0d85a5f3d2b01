// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/Controls.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include "ui/qt/Fonts.h"

namespace briquo {

namespace {

constexpr int kCaptionLeft = 7;  // the caption's inset from the frame's left edge

// The one-pixel outline of a rectangle as a pen of one pixel draws it, its right and bottom
// lines just outside: filled, it stays an exact block of pixels at any zoom.
void outline(QPainter& p, const QRect& r, const QColor& colour) {
    const int right = r.x() + r.width();
    const int bottom = r.y() + r.height();
    p.fillRect(QRect(r.x(), r.y(), r.width() + 1, 1), colour);
    p.fillRect(QRect(r.x(), bottom, r.width() + 1, 1), colour);
    p.fillRect(QRect(r.x(), r.y(), 1, r.height() + 1), colour);
    p.fillRect(QRect(right, r.y(), 1, r.height() + 1), colour);
}

// A painter on the control's game pixels.
void paintInGamePixels(QPainter& p, const Zoomable& control) {
    p.setWorldTransform(control.gameToWidget());
}

}  // namespace

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent)
    : QWidget(parent), Zoomable(static_cast<QWidget&>(*this)), caption_(caption) {
    setFont(fonts::windowFont());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CaptionFrame::zoomChanged() {
    // Its black covers the widget only where the zoom lands on whole logical pixels.
    setAttribute(Qt::WA_OpaquePaintEvent, paintsWholeWidget());
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintInGamePixels(p, *this);
    const QSize size = gamePlace().size();
    p.fillRect(QRect(QPoint(), size), Qt::black);
    const QFontMetrics metrics(font());
    // The border runs through the middle of the caption line, etched: grey, then white inside it.
    const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
    const QRect border(0, top, size.width() - 2, size.height() - top - 2);
    outline(p, border, QColor(128, 128, 128));
    outline(p, border.translated(1, 1), Qt::white);
    if (!caption_.isEmpty()) {
        const QRect text(kCaptionLeft, 0, metrics.horizontalAdvance(caption_) + 2, metrics.height());
        p.fillRect(text, Qt::black);
        p.setPen(Qt::white);
        p.drawText(text, Qt::AlignCenter, caption_);
    }
}

PictureBox::PictureBox(const QPixmap& picture, int border, QWidget* parent)
    : QWidget(parent), Zoomable(static_cast<QWidget&>(*this)), picture_(picture), border_(border) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::zoomChanged() {
    setAttribute(Qt::WA_OpaquePaintEvent, paintsWholeWidget());
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect area(QPoint(), gamePlace().size());
    const QRect inner = area.adjusted(border_, border_, -border_, -border_);
    if (atQtScale()) {
        if (border_ > 0) {
            p.fillRect(area, QColor(128, 128, 128));
        }
        // Stretched without smoothing: pixel art stays pixel art.
        p.drawPixmap(inner, picture_);
        return;
    }
    // At a zoom, the picture as the window shows it at one screen pixel per game pixel, each of
    // those pixels a block: stretched to the zoom at once, a picture not shown at its own size
    // would pick other pixels of its source.
    if (stretched_.size() != inner.size()) {
        stretched_ = QImage(inner.size(), QImage::Format_ARGB32_Premultiplied);
        stretched_.fill(Qt::transparent);
        QPainter(&stretched_).drawPixmap(stretched_.rect(), picture_);
    }
    paintInGamePixels(p, *this);
    if (border_ > 0) {
        p.fillRect(area, QColor(128, 128, 128));
    }
    p.drawImage(inner, stretched_);
}

void GameLabel::paintEvent(QPaintEvent* event) {
    if (atQtScale()) {
        QLabel::paintEvent(event);
        return;
    }
    // The text as QLabel lays it out, at the zoom: a plain label has no frame, margin or indent.
    QPainter p(this);
    paintInGamePixels(p, *this);
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&p, QRect(QPoint(), gamePlace().size()), flags, palette(), isEnabled(), text(),
                          foregroundRole());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that took the press, even when the pointer has left it,
    // so dragging off the label before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void colourLabel(QLabel& label, const QColor& text, const QColor& background) {
    QPalette palette = label.palette();
    // Without a colour group, setColor() sets the active, inactive and disabled colours alike.
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    label.setPalette(palette);
    // A child widget does not paint its Window colour unless this is set.
    label.setAutoFillBackground(true);
}

void placeLabel(GameLabel& label, const char* name, const QRect& place, const QFont& font,
                Qt::Alignment alignment, const QColor& foreground, const QColor& background) {
    label.setObjectName(QString::fromLatin1(name));
    label.setGamePlace(place);
    label.setFont(font);
    label.setAlignment(alignment);
    colourLabel(label, foreground, background);
}

GameLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                     const QFont& font, Qt::Alignment alignment, const QColor& foreground,
                     const QColor& background) {
    auto* label = new GameLabel(text, parent);
    placeLabel(*label, name, place, font, alignment, foreground, background);
    return label;
}

CaptionFrame* makeFrame(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
    auto* frame = new CaptionFrame(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGamePlace(place);
    return frame;
}

PictureBox* makePicture(QWidget* parent, const char* name, const QPixmap& picture, int border,
                        const QRect& place) {
    auto* box = new PictureBox(picture, border, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGamePlace(place);
    return box;
}

void fillBlack(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget.setPalette(palette);
    // Needed for the palette's black to be painted when the widget is itself a child.
    widget.setAutoFillBackground(true);
}

}  // namespace briquo

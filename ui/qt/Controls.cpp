// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/Controls.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/qt/Fonts.h"

namespace briquo {

namespace {
constexpr int kCaptionLeft = 7;  // the caption's inset from the frame's left edge
}

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
    setFont(fonts::windowFont());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const QFontMetrics metrics(font());
    // The border runs through the middle of the caption line, etched: grey, then white inside it.
    const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
    const QRect border(0, top, width() - 2, height() - top - 2);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(border);
    p.setPen(Qt::white);
    p.drawRect(border.translated(1, 1));
    if (!caption_.isEmpty()) {
        const QRect text(kCaptionLeft, 0, metrics.horizontalAdvance(caption_) + 2, metrics.height());
        p.fillRect(text, Qt::black);
        p.drawText(text, Qt::AlignCenter, caption_);
    }
}

PictureBox::PictureBox(const QPixmap& picture, int border, QWidget* parent)
    : QWidget(parent), picture_(picture), border_(border) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (border_ > 0) {
        p.fillRect(rect(), QColor(128, 128, 128));
    }
    // Stretched without smoothing: pixel art stays pixel art.
    p.drawPixmap(rect().adjusted(border_, border_, -border_, -border_), picture_);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void colourLabel(QLabel& label, const QColor& text, const QColor& background) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
}

void placeLabel(QLabel& label, const char* name, const QRect& place, const QFont& font,
                Qt::Alignment alignment, const QColor& foreground, const QColor& background) {
    label.setObjectName(QString::fromLatin1(name));
    label.setGeometry(place);
    label.setFont(font);
    label.setAlignment(alignment);
    colourLabel(label, foreground, background);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                  const QFont& font, Qt::Alignment alignment, const QColor& foreground,
                  const QColor& background) {
    auto* label = new QLabel(text, parent);
    placeLabel(*label, name, place, font, alignment, foreground, background);
    return label;
}

CaptionFrame* makeFrame(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
    auto* frame = new CaptionFrame(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(place);
    return frame;
}

PictureBox* makePicture(QWidget* parent, const char* name, const QPixmap& picture, int border,
                        const QRect& place) {
    auto* box = new PictureBox(picture, border, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    return box;
}

void fillBlack(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace briquo

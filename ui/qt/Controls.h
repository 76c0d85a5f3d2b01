// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

// The few kinds of control the windows are made of, each a plain widget at a fixed place in game
// pixels; in the main window they are drawn at its zoom.

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "ui/qt/Zoomable.h"

namespace briquo {

// A black frame with an etched border and, when it has one, its caption in white at the top left.
class CaptionFrame : public QWidget, public Zoomable {
  public:
    CaptionFrame(const QString& caption, QWidget* parent);
    const QString& caption() const { return caption_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void zoomChanged() override;

  private:
    QString caption_;
};

// A picture stretched to the control without smoothing, inside an optional one-pixel border.
class PictureBox : public QWidget, public Zoomable {
  public:
    PictureBox(const QPixmap& picture, int border, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void zoomChanged() override;

  private:
    QPixmap picture_;
    int border_;
    QImage stretched_;  // the picture at the box's game size, for a zoom
};

// A text of the windows: a plain QLabel, its text drawn at the zoom when the main window has one.
class GameLabel : public QLabel, public Zoomable {
  public:
    GameLabel(const QString& text, QWidget* parent)
        : QLabel(text, parent), Zoomable(static_cast<QWidget&>(*this)) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label that acts as a button: a click with the left button emits clicked().
class ClickLabel : public GameLabel {
    Q_OBJECT
  public:
    ClickLabel(const QString& text, QWidget* parent) : GameLabel(text, parent) {}

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A label with the given colours in every state, so a disabled window does not grey it out.
void colourLabel(QLabel& label, const QColor& text, const QColor& background);

// The ways every window places its controls: each one named as the design names it (tests find
// the controls by these names), at its place in pixels of its parent.
void placeLabel(GameLabel& label, const char* name, const QRect& place, const QFont& font,
                Qt::Alignment alignment, const QColor& foreground = Qt::white,
                const QColor& background = Qt::black);
GameLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                     const QFont& font, Qt::Alignment alignment, const QColor& foreground = Qt::white,
                     const QColor& background = Qt::black);
CaptionFrame* makeFrame(QWidget* parent, const char* name, const QString& caption, const QRect& place);
PictureBox* makePicture(QWidget* parent, const char* name, const QPixmap& picture, int border,
                        const QRect& place);

// Black behind the widget's children, as every window of the game is.
void fillBlack(QWidget& widget);

}  // namespace briquo

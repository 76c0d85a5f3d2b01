// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <optional>

namespace briquo {

// The main window's picture on a full screen: the game's 495 × 447 area drawn at a whole zoom,
// each tile pixel an exact block, centred on black. It lies over the window's own controls,
// which go on carrying out the game beneath it: each time they change, the picture is drawn anew
// from them, and a click on it goes to the control under that place.
class FullScreenStage : public QWidget {
    Q_OBJECT

  public:
    explicit FullScreenStage(QWidget* mainWindow);

    // zoom is in the screen's own pixels per game pixel; left and top place the picture there.
    void place(int zoom, QPoint topLeft);
    int zoom() const { return zoom_; }
    // The picture's place in the screen's own pixels.
    QRect pictureRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage drawGame();
    QRectF pictureInWidget() const;
    void forward(QMouseEvent* event);

    QWidget* mainWindow_;
    int zoom_ = 1;
    QPoint topLeft_;  // screen pixels
    QImage shown_;    // the game as last drawn
    bool drawing_ = false;
    QPointer<QWidget> pressed_;  // the control a press went to, which gets its release
};

// Full screen (F11, the menu) and --fullscreen: the window covers the screen and shows the stage;
// asked again, the window gets back its size and place. A window manager that will not make it
// full screen within a few seconds is taken at its word: one line says so and the game stays a
// window.
class FullScreen : public QObject {
  public:
    explicit FullScreen(QWidget* mainWindow);

    void toggle();
    void enter();
    void leave();
    bool active() const { return state_ == State::active; }

    // Where the help card's frame goes while the main window is full screen: against the right
    // of the game's picture, tops level, kept on the screen; none while it is a window.
    static std::optional<QPoint> helpDock(const QWidget& mainWindow, QSize cardFrame);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class State { windowed, entering, active, leaving };

    void settle();
    void refused();
    void backToWindow();

    QWidget* mainWindow_;
    FullScreenStage* stage_;
    State state_ = State::windowed;
    QPoint windowPlace_;  // the client area's top left before full screen
    QSize windowSize_;
    QTimer answerLimit_;
};

}  // namespace briquo

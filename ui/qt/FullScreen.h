// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <functional>
#include <optional>

class QWidget;

namespace briquo {

// Full screen (F11, the menu) and --fullscreen: the window covers the screen, where it draws the
// game at the largest whole zoom, with room for the help card at the picture's right; asked again,
// the window gets back its size and place. A window manager that will not make it full screen within a
// few seconds is taken at its word: one line says so and the game stays a window.
class FullScreen : public QObject {
  public:
    // changed is called whenever the window's full screen begins or ends, for it to lay out its
    // picture anew.
    FullScreen(QWidget* mainWindow, std::function<void()> changed);

    void toggle();
    void enter();
    void leave();
    bool active() const { return state_ == State::active; }
    // Neither full screen nor on the way to it or back.
    bool windowed() const { return state_ == State::windowed; }

    // Screen pixels kept free at the picture's right for the help card: its client area at Qt's
    // scale and the window manager's frame around it. None while the window is not full screen.
    std::optional<int> cardRoom() const;

    // The size the window takes again when it leaves full screen (a zoom chosen meanwhile).
    void setWindowSize(QSize size) { windowSize_ = size; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class State { windowed, entering, active, leaving };

    void settle();
    void refused();
    void backToWindow();
    bool coversScreen() const;

    QWidget* mainWindow_;
    std::function<void()> changed_;
    State state_ = State::windowed;
    QPoint windowPlace_;  // the client area's top left before full screen
    QSize windowSize_;
    int frameWidth_ = 0;  // what the window manager adds to a window's width, seen before full screen
    bool askedSizeAgain_ = false;  // leaving: the window's size asked for a second time
    QTimer answerLimit_;
};

}  // namespace briquo

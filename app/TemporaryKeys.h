/*
 * Keeps a live bit mask of the held game keys and hands it out through readInput. Qt passes the
 * application's events through eventFilter, where a press sets the key's bit and a release clears
 * it. The filter returns false throughout, so each event still reaches its target.
 */
#pragma once

#include <QApplication>
#include <QKeyEvent>

#include "rules/InputMask.h"

// Stand-in input until the input library lands: arrows, Space and Z only.
class TemporaryKeys : public QObject, public briquo::InputSource {
  public:
    // The QApplication must exist before this object is built, as qApp is null until then.
    TemporaryKeys() { qApp->installEventFilter(this); }
    std::int16_t readInput() override { return mask_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        // Repeats of a held key change nothing: the bit stays set until the real release.
        if (key->isAutoRepeat()) {
            return false;
        }
        std::int16_t bit = 0;
        switch (key->key()) {
            case Qt::Key_Left:
                bit = briquo::input::inLeft;
                break;
            case Qt::Key_Up:
                bit = briquo::input::inUp;
                break;
            case Qt::Key_Right:
                bit = briquo::input::inRight;
                break;
            case Qt::Key_Down:
                bit = briquo::input::inDown;
                break;
            case Qt::Key_Space:
            case Qt::Key_Z:
                bit = briquo::input::inButton1;
                break;
            default:
                return false;
        }
        mask_ = static_cast<std::int16_t>(event->type() == QEvent::KeyPress ? (mask_ | bit) : (mask_ & ~bit));
        return false;
    }

  private:
    std::int16_t mask_ = 0;
};

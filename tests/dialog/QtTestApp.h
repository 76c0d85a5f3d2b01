#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>
#include <functional>

namespace briquo::test {

// One application for the whole test program, on the offscreen platform: the windows are real
// widgets that lay out, paint and take events, with no display.
inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "briquo_dialog_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// A fixture whose widgets may be members: the application exists before them.
class QtTest : public ::testing::Test {
  protected:
    QtTest() { qtApp(); }
};

// Lets events run until the condition holds or timeoutMs has passed; returns the condition.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 1000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs) {
        QTest::qWait(5);
    }
    return condition();
}

// Runs the deletions that closed windows asked for.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// How many pixels of the rectangle have exactly this colour.
inline int countColour(const QImage& image, const QRect& area, QColor colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace briquo::test

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>

#include "input/qt/KeyTracker.h"

namespace briquo {
namespace {

// Watches every key event the window system sends while a key is held: counts the repeats, to
// show that the hold really repeated, and looks at the tracker at each one, since a repeat's
// release and press come too close together for a poll to fall between them.
class HoldWatch : public QObject {
  public:
    HoldWatch(const KeyTracker& keys, Key key) : keys_(keys), key_(key) { qApp->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            if (static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
                ++repeats;
                seenUp = seenUp || !keys_.isKeyDown(key_);
            }
        }
        return false;
    }
    int repeats = 0;
    bool seenUp = false;

  private:
    const KeyTracker& keys_;
    Key key_;
};

// Lets Qt handle events until the condition holds or the time is up.
bool waitFor(const std::function<bool()>& condition, int ms = 2000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return condition();
}

// Presses or releases keys through the X server, as a keyboard would.
void xdotool(const QStringList& args) {
    ASSERT_EQ(QProcess::execute("xdotool", args), 0) << "xdotool " << args.join(' ').toStdString();
}

bool activate(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
    return waitFor([&] { return QApplication::activeWindow() == &window; });
}

class KeyTrackerX11Test : public testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLineEdit);
        window.resize(300, 200);
        ASSERT_TRUE(activate(window)) << "the window did not get the focus";
    }
    void TearDown() override {
        // No key may stay down in the X server for the next test.
        xdotool({"keyup", "Left", "Right", "Control_L", "Control_R", "Return", "KP_Enter"});
    }

    QWidget window;
    KeyTracker keys{&window};
};

// A key held past the X server's repeat delay stays down throughout, until its real release.
TEST_F(KeyTrackerX11Test, HeldKeyStaysDownThroughAutoRepeat) {
    HoldWatch watch(keys, Key::Left);
    xdotool({"keydown", "Left"});
    ASSERT_TRUE(waitFor([&] { return keys.isKeyDown(Key::Left); }));
    waitFor([&] { return watch.repeats >= 6; });
    EXPECT_GE(watch.repeats, 6) << "the X server sent too few repeats";
    EXPECT_FALSE(watch.seenUp);
    EXPECT_TRUE(keys.isKeyDown(Key::Left));
    xdotool({"keyup", "Left"});
    EXPECT_TRUE(waitFor([&] { return !keys.isKeyDown(Key::Left); }));
}

// The real keys of a pair, with their own scan codes: either holds the game key down. (xdotool
// presses Control_L along with Control_R unless a Ctrl is down already, so Control_L goes first.)
TEST_F(KeyTrackerX11Test, EitherKeyOfAPairHoldsItDown) {
    struct Pair {
        const char* held;
        const char* joining;
        Key key;
    };
    for (const Pair& p :
         {Pair{"Control_L", "Control_R", Key::Ctrl}, Pair{"KP_Enter", "Return", Key::Enter}}) {
        SCOPED_TRACE(p.joining);
        xdotool({"keydown", p.held});
        ASSERT_TRUE(waitFor([&] { return keys.isKeyDown(p.key); }));
        xdotool({"keydown", p.joining});
        xdotool({"keyup", p.held});
        waitFor([] { return false; }, 100);  // time for the release to arrive
        EXPECT_TRUE(keys.isKeyDown(p.key)) << p.joining << " is still held";
        xdotool({"keyup", p.joining});
        EXPECT_TRUE(waitFor([&] { return !keys.isKeyDown(p.key); }));
    }
}

// Another window taking the focus gets the release: the key is forgotten at once.
TEST_F(KeyTrackerX11Test, FocusLossForgetsAHeldKey) {
    xdotool({"keydown", "Right"});
    ASSERT_TRUE(waitFor([&] { return keys.isKeyDown(Key::Right); }));
    QWidget other;
    other.move(400, 0);
    other.resize(200, 200);
    ASSERT_TRUE(activate(other));
    EXPECT_FALSE(keys.isKeyDown(Key::Right));
}

}  // namespace
}  // namespace briquo

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "needs an X display: run it under xvfb-run\n");
        return 77;  // skipped
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

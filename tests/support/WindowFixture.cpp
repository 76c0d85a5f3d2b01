// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "tests/support/WindowFixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QScreen>
#include <QTimer>

#include "rules/Game.h"
#include "ui/qt/Controls.h"

namespace briquo::test {

namespace {

// Drives a real main window and its session on a manual clock, and computes the expected pixels of
// a tile to compare with what is painted. The stepping loop asks the session when it is next due,
// moves the clock exactly there and lets the window run it. The fixture builds the window first,
// because the session takes it as its view and name prompt, and then hands the session to the
// window.
struct Bevel {
    QRgb fill;
    QRgb shade;
};

// Faces and shades of tiles 1 to 9; every highlight is white.
const Bevel kBevels[] = {
    {qRgb(0, 128, 255), qRgb(64, 0, 255)},      {qRgb(255, 0, 0), qRgb(128, 0, 0)},
    {qRgb(255, 0, 255), qRgb(128, 0, 128)},     {qRgb(0, 255, 0), qRgb(0, 128, 0)},
    {qRgb(0, 255, 255), qRgb(0, 128, 128)},     {qRgb(255, 255, 128), qRgb(128, 128, 0)},
    {qRgb(255, 255, 255), qRgb(128, 128, 128)}, {qRgb(192, 192, 192), qRgb(128, 128, 128)},
    {qRgb(255, 128, 64), qRgb(128, 64, 0)},
};

}  // namespace

QRgb recipePixel(int code, int x, int y) {
    const QRgb black = qRgb(0, 0, 0);
    // The order of the checks settles the corners: (15, 0) is black, (0, 14) is white and (14, 14)
    // is shade.
    if (x == 15 || y == 15) {
        return black;
    }
    if (code == 0) {
        return x == 0 || y == 0 ? qRgb(128, 128, 128) : black;
    }
    // Tile codes start at 1 and the table at 0, so code 9 reads index 8.
    const Bevel& bevel = kBevels[code - 1];
    if (x == 0 || y == 0) {
        return qRgb(255, 255, 255);
    }
    if (x == 14 || y == 14) {
        return bevel.shade;
    }
    return bevel.fill;
}

int litPixels(const QImage& image, const QRect& rect, const QRegion& passedOver) {
    const QRgb black = qRgb(0, 0, 0);
    int lit = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            lit += image.pixel(x, y) != black && !passedOver.contains(QPoint(x, y)) ? 1 : 0;
        }
    }
    return lit;
}

bool showExposed(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

bool runDueUntil(MainWindow& window, GameSession& session, ManualClock& clock,
                 const std::function<bool()>& done, std::int64_t limitMs) {
    const std::int64_t until = clock.nowMs() + limitMs;
    while (!done()) {
        const std::optional<std::int64_t> due = session.msUntilDue();
        // A moment past the limit is not run. With 100 ms allowed and a tick each 30 ms, the clock
        // stops at 90.
        if (!due || clock.nowMs() + *due > until) {
            return false;
        }
        clock.advance(*due);
        window.runDue();
    }
    return true;
}

void WindowFixture::SetUp() {
    ASSERT_TRUE(folder.isValid());
    window = std::make_unique<MainWindow>();
    session = std::make_unique<GameSession>(clock, input, *window, *window, messages, scoreFile(), PlayMode{},
                                            &pauseButton);
    // The wipe's pauses block the game while its time runs on, as the real thread's sleep does.
    window->setSleeper([this](std::chrono::milliseconds ms) { clock.advance(ms.count()); });
    window->drive(*session);
    ASSERT_TRUE(showExposed(*window)) << "the main window was never exposed";
}

void WindowFixture::TearDown() {
    // The window goes first because it still drives the session. Left to the member order, the
    // session would be destroyed before it.
    window.reset();
    session.reset();
}

std::filesystem::path WindowFixture::scoreFile() const {
    return std::filesystem::path(folder.path().toStdString()) / "scoredata";
}

void WindowFixture::advance(std::int64_t ms) {
    const std::int64_t until = clock.nowMs() + ms;
    runDueUntil(
        *window, *session, clock, [] { return false; }, ms);
    // The loop stops at the last due moment within the limit, so the rest of the time is added
    // here.
    if (clock.nowMs() < until) {
        clock.set(until);
    }
}

bool WindowFixture::advanceUntil(const std::function<bool()>& done, std::int64_t limitMs) {
    return runDueUntil(*window, *session, clock, done, limitMs);
}

void WindowFixture::startGame() {
    waitForTitle();
    input.mask = input::inButton1;
    ASSERT_TRUE(advanceUntil([this] { return session->core().scheduler().isEnabled(Phase::main); }));
    input.mask = 0;
    ASSERT_TRUE(advanceUntil([this] { return session->core().state().pieceRow > 0; }));
}

bool WindowFixture::rightClickAndLook(const std::function<void(QMenu&)>& look) {
    QWidget* well = window->findChild<QWidget*>(QStringLiteral("mm"));
    const QPoint at(100, 200);
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (open == nullptr) {
            return;
        }
        opened = QTest::qWaitForWindowExposed(open);
        look(*open);
        QTest::keyClick(open, Qt::Key_Escape);
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, well->mapToGlobal(at));
    QCoreApplication::sendEvent(well, &click);
    return opened && QApplication::activePopupWidget() == nullptr;
}

void WindowFixture::waitForTitle() {
    ASSERT_TRUE(advanceUntil([this] { return session->core().scheduler().isEnabled(Phase::title); }))
        << "the start tick never handed over to the title";
}

std::vector<WindowFixture::WipeStep> WindowFixture::wipeFilledRow() {
    constexpr int kRow = 3;
    constexpr std::int16_t kGreen = 4;
    GameState& s = session->core().internals().state;
    for (int col = kWellLeft; col <= kWellRight; ++col) {
        s.board(col, kRow) = kGreen;
        window->paintCell(static_cast<std::int16_t>(col), kRow, kGreen);
    }
    const auto* wipe = window->findChild<GameLabel*>("wipe");
    std::vector<WipeStep> steps;
    window->setSleeper([&](std::chrono::milliseconds ms) {
        const QPixmap onScreen = window->screen()->grabWindow(window->winId());
        steps.push_back({wipe->gamePlace(), wipe->geometry(), ms,
                         onScreen.toImage().convertToFormat(QImage::Format_RGB32)});
    });
    session->core().internals().game.wipeRow(kRow);
    window->setSleeper([this](std::chrono::milliseconds ms) { clock.advance(ms.count()); });
    return steps;
}

}  // namespace briquo::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WindowFixture.h"

namespace briquo::test {

namespace {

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
    if (x == 15 || y == 15) {
        return black;
    }
    if (code == 0) {
        return x == 0 || y == 0 ? qRgb(128, 128, 128) : black;
    }
    const Bevel& bevel = kBevels[code - 1];
    if (x == 0 || y == 0) {
        return qRgb(255, 255, 255);
    }
    if (x == 14 || y == 14) {
        return bevel.shade;
    }
    return bevel.fill;
}

std::unique_ptr<MainWindow> openMainWindow(const std::filesystem::path& scoreFile, InputSource& input) {
    auto window = std::make_unique<MainWindow>(scoreFile, input);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        return nullptr;
    }
    return window;
}

void WindowFixture::SetUp() {
    ASSERT_TRUE(folder.isValid());
    window = openMainWindow(scoreFile(), input);
    ASSERT_NE(window, nullptr) << "the main window was never exposed";
}

void WindowFixture::TearDown() {
    window.reset();
}

std::filesystem::path WindowFixture::scoreFile() const {
    return std::filesystem::path(folder.path().toStdString()) / "scoredata";
}

void WindowFixture::waitForTitle() {
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->core().scheduler().isEnabled(Phase::title); }, 2000));
}

}  // namespace briquo::test

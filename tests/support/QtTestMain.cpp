// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// Runs the window tests without a display: Qt's offscreen platform, one application for all.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryFile>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef BRIQUO_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", BRIQUO_TEST_SCALE_FACTOR);
#endif
#ifdef BRIQUO_TEST_SCREEN
    // One screen of this width and height in place of the platform's own 800 × 800.
    constexpr int kScreen[] = {BRIQUO_TEST_SCREEN};
    QTemporaryFile screens;
    if (!screens.open()) {
        return 1;
    }
    screens.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2,
                                      "logicalDpi": 96, "logicalBaseDpi": 96}]})")
                      .arg(kScreen[0])
                      .arg(kScreen[1])
                      .toUtf8());
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
#endif
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// Runs the window tests without a display: Qt's offscreen platform, one application for all.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef BRIQUO_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", BRIQUO_TEST_SCALE_FACTOR);
#endif
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

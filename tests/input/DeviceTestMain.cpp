#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

// The device adapters need a Qt application, and no display: the offscreen platform serves.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

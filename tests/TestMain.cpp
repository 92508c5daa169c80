#include <gtest/gtest.h>

#include <QApplication>

// Widget tests need an application object; a test binary may bring its own main.
__attribute__((weak)) int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

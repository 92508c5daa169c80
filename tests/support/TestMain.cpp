#include <gtest/gtest.h>

#include <QApplication>

// Widget tests need an application object; a test binary may bring its own main.
__attribute__((weak)) int main(int argc, char** argv) {
    // Headless even when started by hand or while ctest lists the cases.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
#ifdef PAIRLET_TEST_DATA_DIR
    if (qEnvironmentVariableIsEmpty("PAIRLET_DATA_DIR")) qputenv("PAIRLET_DATA_DIR", PAIRLET_TEST_DATA_DIR);
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

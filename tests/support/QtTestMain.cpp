// main() of the test programs that need a QApplication. Without a display chosen by
// the caller, the tests run on Qt's offscreen platform, and always in a private home.
#include <QApplication>

#include <gtest/gtest.h>

#include "PrivateHome.h"

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    const broadsider::testing::PrivateHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

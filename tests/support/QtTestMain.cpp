// main() of the test programs that need a QApplication. Without a display chosen by
// the caller, the tests run on Qt's offscreen platform, on one screen of 1280 x 1024 (a
// plain desktop's, where the main window opens at its design size), and always in a
// private home.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "PrivateHome.h"

namespace {

// Offscreen's own screen, 800 x 800 with a frame of 2 pixels round each window, is too
// small for the main window at its design size.
QByteArray PlainDesktop(const QTemporaryDir& folder) {
    QFile screens(folder.filePath(QStringLiteral("screens.json")));
    if (!screens.open(QIODevice::WriteOnly)) return "offscreen";
    screens.write(R"({"screens": [{"name": "plain", "x": 0, "y": 0, "width": 1280, "height": 1024,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return "offscreen:configfile=" + QFile::encodeName(screens.fileName());
}

}  // namespace

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    const broadsider::testing::PrivateHome home;
    const QTemporaryDir platformFolder;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", PlainDesktop(platformFolder));
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

// main() of the tests that need a real X server: starts a private Xvfb with an 800 x 600
// screen and runs the tests against it on Qt's xcb platform, in a private home. Without
// Xvfb every test skips, saying why.
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

#include "PrivateHome.h"
#include "X11Tests.h"
#include "XvfbServer.h"

namespace broadsider::testing {

QString gNoXServer;

}  // namespace broadsider::testing

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const broadsider::testing::PrivateHome home;

    broadsider::testing::XvfbServer server(broadsider::testing::SmallScreenWidth,
                                           broadsider::testing::SmallScreenHeight);
    if (!server.IsRunning()) {
        broadsider::testing::gNoXServer = server.WhyNotRunning();
        return RUN_ALL_TESTS();
    }
    qputenv("DISPLAY", server.Display().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

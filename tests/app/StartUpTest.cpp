#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/AppIdentity.h"
#include "app/StartUp.h"

namespace broadsider::testing {
namespace {

// The icon's pictures travel inside the executable; a picture left out of the build
// would leave the windows and the task bar with a blank icon at that size.
TEST(StartUpTest, ApplicationIconHasAPictureInEverySize) {
    const QIcon icon = ApplicationIcon();
    for (const int side : {16, 32, 48, 64, 128, 256}) {
        const QPixmap picture = icon.pixmap(QSize(side, side), 1.0);
        ASSERT_FALSE(picture.isNull()) << side;
        EXPECT_EQ(picture.size(), QSize(side, side));
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/icons/broadsider-%1.png").arg(side))) << side;
    }
}

// Sizes between those drawn are shrunk from the next larger picture; nothing is enlarged.
TEST(StartUpTest, ApplicationIconFitsOtherSizesWithoutEnlarging) {
    const struct {
        QSize asked;
        QSize given;
    } cases[] = {
        {{24, 24}, {24, 24}},
        {{8, 8}, {8, 8}},
        {{40, 20}, {20, 20}},
        {{512, 512}, {256, 256}},
    };
    const QIcon icon = ApplicationIcon();
    for (const auto& c : cases) {
        EXPECT_EQ(icon.actualSize(c.asked), c.given) << c.asked.width() << "x" << c.asked.height();
        EXPECT_EQ(icon.pixmap(c.asked, 1.0).size(), c.given) << c.asked.width() << "x" << c.asked.height();
    }
}

// The window icon comes once the first screen is up, and then in every size.
TEST(StartUpTest, WindowIconIsSetAfterTheFirstPaint) {
    QWidget window;
    SetWindowIconAfterFirstPaint(window);
    QCoreApplication::processEvents();
    EXPECT_TRUE(QApplication::windowIcon().isNull());

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 5000));
    EXPECT_EQ(window.windowIcon().availableSizes().size(), 6);
    QApplication::setWindowIcon(QIcon());
}

// The version numbers come from the build; they must stay those the program has always
// carried, in every form the toolkit and the About window read.
TEST(StartUpTest, IdentityCarriesVersionOnePointOne) {
    const AppIdentity& identity = BroadsiderIdentity;
    const struct {
        const char* what;
        int actual, expected;
    } numbers[] = {{"major", identity.MajorVersion, 1},
                   {"minor", identity.MinorVersion, 1},
                   {"patch", identity.BugVersion, 0},
                   {"non-release", identity.NonReleaseVersion, 0}};
    for (const auto& number : numbers) EXPECT_EQ(number.actual, number.expected) << number.what;
    EXPECT_STREQ(identity.VersionText, "1.1.0.0");
    EXPECT_EQ(identity.Stage, ReleaseStage::Final);

    PublishIdentity(identity);
    EXPECT_EQ(QCoreApplication::applicationVersion(), "1.1.0.0");
    EXPECT_EQ(QCoreApplication::organizationName(), "Vantor Software");
    EXPECT_EQ(QCoreApplication::applicationName(), "Vantor Broadsider");
}

}  // namespace
}  // namespace broadsider::testing

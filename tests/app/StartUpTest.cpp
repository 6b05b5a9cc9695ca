#include <QFile>
#include <QIcon>
#include <QPixmap>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace broadsider::testing

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include "ui/dialogs/ProgramResources.h"

namespace broadsider::testing {
namespace {

const QString Prefix = QStringLiteral(BROADSIDER_TEST_INSTALL_PREFIX);
const QString BinDir = Prefix + "/" BROADSIDER_TEST_INSTALL_BINDIR;
const QString DataDir = Prefix + "/" BROADSIDER_TEST_INSTALL_DATADIR;
const QString AppId = QStringLiteral("example.vantor_software.Broadsider");

TEST(InstalledTreeTest, HoldsTheProgramItsPictureAndTheDesktopFiles) {
    QStringList files = {
        DataDir + "/broadsider/resources/DonatePayPal.png",
        DataDir + "/applications/" + AppId + ".desktop",
        DataDir + "/metainfo/" + AppId + ".metainfo.xml",
    };
    for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"})
        files << DataDir + "/icons/hicolor/" + size + "/apps/" + AppId + ".png";
    for (const QString& file : files) EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();

    const QFileInfo program(BinDir + "/broadsider");
    EXPECT_TRUE(program.isFile() && program.isExecutable());
}

TEST(InstalledTreeTest, ProgramFindsItsPictureInTheBuildTreeAndAfterInstall) {
    const struct {
        const char* where;
        QString executableFolder;
    } cases[] = {{"build tree", QStringLiteral(BROADSIDER_TEST_BUILD_EXECUTABLE_DIR)}, {"installed", BinDir}};
    for (const auto& c : cases) {
        const QImage picture(ResourcesFolderFor(c.executableFolder) + "/DonatePayPal.png");
        EXPECT_FALSE(picture.isNull()) << c.where;
    }
}

}  // namespace
}  // namespace broadsider::testing

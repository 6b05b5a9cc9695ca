/*
 * Checks an install tree made for the tests. The files under its prefix must match the list every
 * install should hold, and the program must be executable. The resource lookup must find the
 * donation picture both beside the build's executable and in the installed games folder.
 */
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include "InstalledFiles.h"
#include "tests/ui/QtPrinters.h"
#include "ui/dialogs/ProgramResources.h"

namespace broadsider::testing {
namespace {

const QString Prefix = QStringLiteral(BROADSIDER_TEST_INSTALL_PREFIX);
const QString ProgramFolder = Prefix + "/games";

QStringList FilesUnder(const QString& folder) {
    QStringList files;
    // The iterator returns whole paths, so the prefix and the slash after it are cut off to
    // compare relative paths; hidden files are included so a stray dotfile also breaks the match.
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next().mid(folder.size() + 1);
    files.sort();
    return files;
}

TEST(InstalledTreeTest, HoldsTheProgramItsPictureTheDesktopFilesAndTheManualPage) {
    EXPECT_EQ(FilesUnder(Prefix), InstalledFiles());
    const QFileInfo program(ProgramFolder + "/broadsider");
    EXPECT_TRUE(program.isFile() && program.isExecutable());
}

TEST(InstalledTreeTest, ProgramFindsItsPictureInTheBuildTreeAndAfterInstall) {
    const struct {
        const char* where;
        QString executableFolder;
    } cases[] = {{"build tree", QStringLiteral(BROADSIDER_TEST_BUILD_EXECUTABLE_DIR)}, {"installed", ProgramFolder}};
    for (const auto& c : cases) {
        const QImage picture(ResourcesFolderFor(c.executableFolder) + "/DonatePayPal.png");
        EXPECT_FALSE(picture.isNull()) << c.where;
    }
}

}  // namespace
}  // namespace broadsider::testing

/*
 * Opens the About window through the shell fixture and checks what it shows. Its OK button only
 * hides it, so the next showing reuses the same window. The link and the picture ask for their
 * addresses through the fixture's urls.opened list, and the licence button opens a single licence
 * window. Further tests build the window straight from a picture to see how it is stretched or
 * left empty, check that PictureFrom reads only plain files of bounded size, and check how a
 * program name is taken from a file name.
 */
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/stat.h>

#include "ShellFixture.h"
#include "ui/dialogs/MakerSettings.h"
#include "ui/dialogs/ProgramName.h"
#include "ui/dialogs/ProgramResources.h"
#include "ui/dialogs/winAbout.h"
#include "ui/dialogs/winLicense.h"

namespace broadsider::testing {
namespace {

class AboutWindowTest : public ShellFixture {
protected:
    static QLabel& Label(QWidget& window, const char* name) { return *window.findChild<QLabel*>(name); }
    static QPushButton& Button(QWidget& window, const char* name) { return *window.findChild<QPushButton*>(name); }

    // Each test opens the window this way, waiting until it is exposed so that clicks and geometry
    // checks act on a window that has been shown.
    winAbout& OpenAbout() {
        ShowAboutWindow();
        winAbout* window = CurrentAboutWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }
};

TEST_F(AboutWindowTest, ShowsProgramNameVersionAndCredits) {
    winAbout& window = OpenAbout();
    EXPECT_EQ(Label(window, "lblProgramName").text(), "app_tests");  // this test program's own file name
    EXPECT_EQ(Label(window, "lblVersionNumber").text(), "1.1.0");
    EXPECT_TRUE(Label(window, "lblCopywrite").text().contains("Vantor Software"));
    EXPECT_EQ(Label(window, "lblLink").text(), MakerSettings::WebSite);
}

TEST_F(AboutWindowTest, OkHidesTheWindowAndTheNextShowingBringsBackTheSameOne) {
    winAbout& window = OpenAbout();
    Label(window, "lblVersionNumber").setText("marked");  // the opening steps would overwrite this

    QTest::mouseClick(&Button(window, "Button1"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // Hiding must neither delete nor replace the window: the same object is still the current one.
    ASSERT_EQ(CurrentAboutWindow(), &window);

    EXPECT_EQ(&OpenAbout(), &window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Label(window, "lblVersionNumber").text(), "marked");
}

TEST_F(AboutWindowTest, LinkAndPictureAskToOpenTheirAddressesAndLeaveTheWindowOpen) {
    const struct {
        const char* control;
        const char* address;
    } cases[] = {{"lblLink", MakerSettings::WebSite}, {"imgDonate", MakerSettings::DonationPage}};
    winAbout& window = OpenAbout();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // Cleared for each case, so the size check sees only the address this one click asked for.
        urls.opened.clear();
        QTest::mouseClick(&Label(window, c.control), Qt::LeftButton);
        ASSERT_EQ(urls.opened.size(), 1u);
        EXPECT_EQ(urls.opened.front(), QUrl(c.address));
        EXPECT_TRUE(window.isVisible());
    }
}

TEST_F(AboutWindowTest, LicenseButtonOpensOneLicenceWindowAndKeepsAboutOpen) {
    winAbout& window = OpenAbout();
    // Two presses: the count below must still find one licence window, so a second press does not
    // open another.
    for (int press = 0; press < 2; ++press) QTest::mouseClick(&Button(window, "btnLicense"), Qt::LeftButton);

    EXPECT_TRUE(window.isVisible());
    ASSERT_NE(CurrentLicenseWindow(), nullptr);
    EXPECT_TRUE(CurrentLicenseWindow()->isVisible());
    int licenceWindows = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) licenceWindows += qobject_cast<winLicense*>(top) != nullptr;
    EXPECT_EQ(licenceWindows, 1);
}

TEST_F(AboutWindowTest, ButtonsShowTheirWholeCaptionAboutTheirDesignedCentre) {
    const struct {
        const char* name;
        int designedCentre;  // left + width / 2 as laid out
        int designedWidth;
    } buttons[] = {{"Button1", 81 + 40, 80}, {"btnLicense", 52 + 65, 130}};
    winAbout& window = OpenAbout();
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        const QPushButton& button = Button(window, b.name);
        // A button may grow to fit its caption but never shrink below its designed width.
        EXPECT_GE(button.width(), std::max(b.designedWidth, button.sizeHint().width()));
        // Within one pixel, since halving an odd width rounds down.
        EXPECT_NEAR(button.x() + button.width() / 2, b.designedCentre, 1);
    }
}

// Left half red, right half blue: stretching shows in which columns and rows each lands.
QImage TwoColourPicture() {
    // Columns 0 to 19 are red and 20 to 39 blue.
    QImage picture(40, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 20; x < picture.width(); ++x) picture.setPixelColor(x, y, Qt::blue);
    return picture;
}

TEST_F(AboutWindowTest, PictureIsStretchedToTheWholeView) {
    winAbout window(TwoColourPicture());
    const QPixmap shown = Label(window, "imgDonate").pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(190, 105));

    const QImage pixels = shown.toImage();
    const qreal ratio = shown.devicePixelRatio();
    // Points are given in view units and scaled to the pixmap's device pixels, so the checks hold
    // on high-density screens too.
    auto at = [&](int x, int y) { return pixels.pixelColor(QPoint(x, y) * ratio); };
    EXPECT_EQ(at(5, 2), QColor(Qt::red));  // top-left corner: the picture's full height is used
    // The middle of a view 190 wide is 95, so column 90 lands in the red half and column 100 in
    // the blue one.
    EXPECT_EQ(at(90, 100), QColor(Qt::red));
    EXPECT_EQ(at(100, 2), QColor(Qt::blue));  // the halves meet at the middle: the aspect ratio is not kept
    EXPECT_EQ(at(185, 100), QColor(Qt::blue));
}

TEST_F(AboutWindowTest, MissingOrCorruptPictureLeavesTheViewEmpty) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString corrupt = folder.filePath("DonatePayPal.png");
    QFile file(corrupt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Content that does not make a whole picture; the view must still end up empty.
    file.write("\x89PNG\r\n\x1a\n this is not the rest of a picture");
    file.close();

    // A missing file and the corrupt one both give a null QImage, and the window must cope with
    // either.
    for (const QString& path : {folder.filePath("missing.png"), corrupt}) {
        SCOPED_TRACE(path.toStdString());
        winAbout window{QImage(path)};
        EXPECT_TRUE(Label(window, "imgDonate").pixmap().isNull());
        EXPECT_EQ(Label(window, "lblVersionNumber").text(), "1.1.0");  // nothing else changes
    }
}

// Only a plain file of a picture's size is read: a pipe in the picture's place would keep
// the About window waiting in open(), a device would be read without end, and a small
// file may still hold a picture too large to decode.
TEST(PictureFromTest, ReadsOnlyAPlainFileOfAPicturesSize) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pipe = folder.filePath("pipe.png");
    // mkfifo answers 0 once it has made the named pipe; opening it for reading would block until a
    // writer appears.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString tooLong = folder.filePath("too-long.png");
    QFile file(tooLong);
    // One byte past the limit, so the size check alone must refuse it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(MostPictureBytes + 1));
    file.close();
    const QString tooLarge = folder.filePath("too-large.png");
    // A plain grey 6000 by 6000 image saves as a small file yet would take far more memory to
    // decode.
    QImage largePixels(6'000, 6'000, QImage::Format_Grayscale8);
    largePixels.fill(Qt::gray);
    ASSERT_TRUE(largePixels.save(tooLarge));
    const QString picture = folder.filePath("picture.png");
    ASSERT_TRUE(TwoColourPicture().save(picture));

    const struct {
        const char* name;
        QString path;
        bool read;
    } cases[] = {
        {"pipe", pipe, false},
        {"device", "/dev/zero", false},
        {"folder", folder.path(), false},
        {"file longer than a picture", tooLong, false},
        {"picture too large to decode", tooLarge, false},
        {"missing", folder.filePath("missing.png"), false},
        {"picture", picture, true},
    };
    for (const auto& c : cases) EXPECT_EQ(!PictureFrom(c.path).isNull(), c.read) << c.name;
    // The picture read back matches the one saved, once converted to the format PictureFrom chose.
    EXPECT_EQ(PictureFrom(picture), TwoColourPicture().convertToFormat(PictureFrom(picture).format()));
}

TEST(ProgramNameTest, DropsOnlyARealExtension) {
    const struct {
        const char* fileName;
        const char* programName;
    } cases[] = {
        {"broadsider", "broadsider"},  // Linux executables have no extension
        {"Broadsider.exe", "Broadsider"},
        {"Vantor Broadsider.exe", "Vantor Broadsider"},
        {"run.sh", "run.sh"},  // a two-letter ending is not cut
        {"game.x86_64", "game.x86_64"},
        {".exe", ".exe"},  // nothing would be left
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ProgramNameFromFileName(c.fileName), c.programName) << c.fileName;
}

}  // namespace
}  // namespace broadsider::testing

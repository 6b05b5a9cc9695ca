#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

#include <gtest/gtest.h>

#include "CaseNames.h"

#include "ui/widgets/CustomButton.h"

namespace broadsider {
namespace {

QImage Render(CustomButton& button, qreal devicePixelRatio) {
    QImage image(button.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    button.render(&image);
    return image;
}

QColor PixelAt(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

struct LookCase {
    const char* name;
    ButtonColors colors;
    bool enabled;
    QColor face;
    QColor border;
};

class ButtonLook : public ::testing::TestWithParam<LookCase> {};

// The face, in from the left edge at mid-height, away from the caption; the border,
// the top row of device pixels at mid-width.
TEST_P(ButtonLook, FaceAndBorderHaveTheColoursOfItsSetAndState) {
    const LookCase& look = GetParam();
    CustomButton button(QStringLiteral("New Game"), look.colors);
    button.resize(120, 30);
    button.setEnabled(look.enabled);
    const QImage image = Render(button, 1);
    EXPECT_EQ(PixelAt(image, 3, 15), look.face);
    EXPECT_EQ(PixelAt(image, 60, 0), look.border);
    EXPECT_EQ(PixelAt(image, 60, 29), look.border);
    EXPECT_EQ(PixelAt(image, 0, 15), look.border);
}

INSTANTIATE_TEST_SUITE_P(
    ColourSets, ButtonLook,
    ::testing::Values(
        LookCase{"Cyan", ButtonColors::Cyan(), true, QColor(128, 255, 255), QColor(0, 0, 255)},
        LookCase{"CyanDisabled", ButtonColors::Cyan(), false, QColor(176, 176, 176), QColor(158, 158, 158)},
        LookCase{"Yellow", ButtonColors::Yellow(), true, QColor(255, 255, 128), QColor(183, 183, 0)},
        LookCase{"YellowDisabled", ButtonColors::Yellow(), false, QColor(176, 176, 176), QColor(0, 0, 0)}),
    testing::CaseNames());

TEST(CustomButton, CornersAreRoundedIntoTheBackground) {
    CustomButton button(QStringLiteral("About"), ButtonColors::Yellow());
    button.resize(110, 30);
    const QImage image = Render(button, 1);
    EXPECT_GT(qGray(image.pixel(0, 0)), 200);  // at most a trace of antialiasing
    EXPECT_GT(qGray(image.pixel(109, 29)), 200);
}

class SharpBorder : public ::testing::TestWithParam<qreal> {};

// Whatever the scale, the border's outer device pixels carry the full border colour
// and the pixel inside the border the full face colour: no blurred half-pixel lines.
TEST_P(SharpBorder, BorderCoversWholeDevicePixels) {
    const qreal ratio = GetParam();
    CustomButton button(QStringLiteral("Reset Ships"), ButtonColors::Cyan());
    button.resize(110, 30);
    const QImage image = Render(button, ratio);
    const int middle = image.width() / 2;
    const int borderPixels = std::max(1, qRound(ratio));
    const int bottom = qFloor(30 * ratio) - 1;  // the last device row wholly inside the button
    for (int i = 0; i < borderPixels; ++i) {
        EXPECT_EQ(PixelAt(image, middle, i), QColor(0, 0, 255)) << "top row " << i;
        EXPECT_EQ(PixelAt(image, middle, bottom - i), QColor(0, 0, 255)) << "bottom row " << bottom - i;
    }
    EXPECT_EQ(PixelAt(image, middle, borderPixels), QColor(128, 255, 255));
    EXPECT_EQ(PixelAt(image, middle, bottom - borderPixels), QColor(128, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(DevicePixelRatios, SharpBorder, ::testing::Values(1.0, 1.25, 1.5, 2.0, 3.0));

TEST(CustomButton, CaptionIsBoldTwelvePointAndFitsInsideTheButton) {
    CustomButton button(QStringLiteral("Rotate Ship (R)"), ButtonColors::Cyan());
    button.resize(120, 30);
    EXPECT_EQ(button.font().pointSize(), 12);
    EXPECT_TRUE(button.font().bold());

    // The black caption keeps clear of the border: no letter is cut off.
    const QImage image = Render(button, 1);
    const auto black = [](QRgb pixel) { return qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100; };
    int darkLeft = image.width();
    int darkRight = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (black(image.pixel(x, y))) {
                darkLeft = std::min(darkLeft, x);
                darkRight = std::max(darkRight, x);
            }
        }
    }
    ASSERT_GE(darkRight, 0) << "no caption drawn";
    EXPECT_GE(darkLeft, 3);
    EXPECT_LE(darkRight, image.width() - 4);
}

// A shown window holding a widget that takes the focus and, after it in the Tab order,
// a button.
class ButtonAfterAFocusedWidget : public ::testing::Test {
protected:
    void SetUp() override {
        focused->setFocusPolicy(Qt::StrongFocus);
        button->setGeometry(0, 40, 120, 30);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        focused->setFocus();
    }

    QWidget window;
    QWidget* focused = new QWidget(&window);
    CustomButton* button = new CustomButton(QStringLiteral("New Game"), ButtonColors::Cyan(), &window);
};

// The keyboard reaches a button by Tab only: a click leaves the focus where it was.
TEST_F(ButtonAfterAFocusedWidget, AClickEmitsPressedOnceAndLeavesTheFocusWhereItWas) {
    QSignalSpy pressed(button, &CustomButton::Pressed);

    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(60, 15));

    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
    EXPECT_FALSE(button->hasFocus());
    EXPECT_TRUE(focused->hasFocus());
}

// Reached by Tab, a button shows a frame in the system focus colour and is pressed by
// Space, Return or Enter.
TEST_F(ButtonAfterAFocusedWidget, TheKeyboardFocusShowsAndItsKeysPress) {
    const QColor focus = button->palette().color(QPalette::Highlight);
    const auto showsFocusColour = [&] {
        const QImage image = Render(*button, 1);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == focus) return true;
        return false;
    };
    EXPECT_FALSE(showsFocusColour());

    QTest::keyClick(focused, Qt::Key_Tab);
    ASSERT_TRUE(button->hasFocus());
    EXPECT_TRUE(showsFocusColour());
    QSignalSpy pressed(button, &CustomButton::Pressed);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(button, key);
    EXPECT_EQ(pressed.count(), 3);
}

TEST(CustomButton, ADisabledButtonIgnoresClicks) {
    CustomButton button(QStringLiteral("Reset Ships"), ButtonColors::Cyan());
    button.resize(110, 30);
    button.setEnabled(false);
    QSignalSpy pressed(&button, &CustomButton::Pressed);
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(55, 15));
    EXPECT_EQ(pressed.count(), 0);
}

}  // namespace
}  // namespace broadsider

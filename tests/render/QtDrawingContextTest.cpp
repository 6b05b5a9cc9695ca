#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "ui/render/QtDrawingContext.h"

namespace broadsider::testing {
namespace {

constexpr Color kBlack{0, 0, 0, 0};

// A white canvas of logical size width x height at the given device pixel ratio.
QImage WhiteCanvas(int width, int height, double ratio = 1) {
    QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

bool IsWhite(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

// The device pixel columns of row y that are not white.
std::vector<int> InkedColumns(const QImage& image, int y) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (!IsWhite(image, x, y)) columns.push_back(x);
    return columns;
}

TEST(QtDrawingContext, OurAlphaCountsTransparency) {
    const struct {
        uint8_t alpha;
        QRgb expected;
    } cases[] = {
        {0, qRgb(200, 0, 0)},        // opaque
        {255, qRgb(255, 255, 255)},  // fully transparent: the white shows
    };
    for (const auto& testCase : cases) {
        QImage image = WhiteCanvas(10, 10);
        {
            QPainter painter(&image);
            QtDrawingContext g(painter);
            g.SetColor({200, 0, 0, testCase.alpha});
            g.FillRectangle(2, 2, 5, 5);
        }
        EXPECT_EQ(image.pixel(4, 4), testCase.expected) << "alpha " << int{testCase.alpha};
    }

    QImage image = WhiteCanvas(10, 10);
    {
        QPainter painter(&image);
        QtDrawingContext g(painter);
        g.SetColor({0, 0, 0, 150});  // the exhaust puff's alpha: 105 of 255 opaque
        g.FillRectangle(0, 0, 10, 10);
    }
    EXPECT_NEAR(qRed(image.pixel(5, 5)), 255 - 105, 2);
}

// A filled rectangle covers exactly its pixels; its outline hugs it from outside with
// the pen's width, so a cell filled one pixel short of its step shares one grid line
// with its neighbour.
TEST(QtDrawingContext, OutlinesHugTheRectangleFromOutsideWithThePenWidth) {
    const struct {
        double pen;
        std::vector<int> inked;
    } cases[] = {
        {1, {9, 10, 11, 12, 13, 14, 15}},         // line at 9 and 15, the fill 10..14
        {2, {8, 9, 10, 11, 12, 13, 14, 15, 16}},  // lines 8-9 and 15-16
    };
    for (const auto& testCase : cases) {
        QImage image = WhiteCanvas(30, 30);
        {
            QPainter painter(&image);
            QtDrawingContext g(painter);
            g.SetColor({0, 0, 255, 0});
            g.FillRectangle(10, 10, 5, 5);
            g.SetColor(kBlack);
            g.SetPenSize(testCase.pen);
            g.DrawRectangle(10, 10, 5, 5);
        }
        EXPECT_EQ(InkedColumns(image, 12), testCase.inked) << "pen " << testCase.pen;
        EXPECT_EQ(image.pixel(12, 12), qRgb(0, 0, 255)) << "the outline stays off the fill, pen " << testCase.pen;
        EXPECT_EQ(image.pixel(static_cast<int>(10 - testCase.pen), 12), qRgb(0, 0, 0));
    }
}

// A row of cells of 41 logical pixels, filled 40 wide and outlined: at every device
// pixel ratio each grid line is solid black of one and the same device thickness, and
// no pixel of the board is a blend.
TEST(QtDrawingContext, GridLinesAreSharpAndEvenAtEveryPixelRatio) {
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        QImage image = WhiteCanvas(300, 60, ratio);
        {
            QPainter painter(&image);
            QtDrawingContext g(painter);
            for (int col = 0; col < 6; ++col) {
                g.SetColor({173, 216, 230, 0});
                g.FillRectangle(30 + col * 41, 10, 40, 40);
                g.SetColor(kBlack);
                g.DrawRectangle(30 + col * 41, 10, 40, 40);
            }
        }
        const int y = qRound(30 * ratio);
        std::vector<int> lineWidths;
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ASSERT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(173, 216, 230) || pixel == qRgb(255, 255, 255))
                << "blended pixel at " << x << " for ratio " << ratio;
            if (pixel == qRgb(0, 0, 0)) {
                ++run;
            } else if (run > 0) {
                lineWidths.push_back(run);
                run = 0;
            }
        }
        ASSERT_EQ(lineWidths.size(), 7u) << "ratio " << ratio;
        for (const int width : lineWidths) EXPECT_EQ(width, lineWidths.front()) << "ratio " << ratio;
        EXPECT_EQ(lineWidths.front(), static_cast<int>(std::ceil(ratio))) << "ratio " << ratio;
    }
}

// Ovals fill the box they are inscribed in, smoothly; lines run between their end
// points with the pen's width.
TEST(QtDrawingContext, OvalsAndLinesKeepTheirGeometry) {
    for (const double ratio : {1.0, 2.0}) {
        QImage image = WhiteCanvas(60, 40, ratio);
        {
            QPainter painter(&image);
            QtDrawingContext g(painter);
            g.SetColor(kBlack);
            g.FillOval(10, 10, 20, 20);
            g.SetPenSize(2);
            g.DrawLine(40, 20, 55, 20);
        }
        const auto device = [ratio](double logical) { return static_cast<int>(logical * ratio); };
        double ink = 0;
        for (int y = 0; y < device(40); ++y)
            for (int x = 0; x < device(35); ++x) ink += 1 - qRed(image.pixel(x, y)) / 255.0;
        EXPECT_NEAR(ink / (ratio * ratio), 3.14159 * 10 * 10, 3) << "ratio " << ratio;
        EXPECT_TRUE(IsWhite(image, device(11), device(11))) << "the box's corner stays clear, ratio " << ratio;
        EXPECT_FALSE(IsWhite(image, device(20), device(10.5))) << "the oval touches the box's top, ratio " << ratio;

        EXPECT_EQ(image.pixel(device(47), device(19.5)), qRgb(0, 0, 0)) << "ratio " << ratio;
        EXPECT_EQ(image.pixel(device(47), device(20.5)), qRgb(0, 0, 0)) << "ratio " << ratio;
        EXPECT_TRUE(IsWhite(image, device(47), device(21.5))) << "ratio " << ratio;
        EXPECT_TRUE(IsWhite(image, device(56.5), device(20))) << "the line ends at its end point, ratio " << ratio;
    }
}

// The text stands on its baseline, in a size that follows the points set.
TEST(QtDrawingContext, TextStandsOnItsBaselineAtTheSetSize) {
    const auto inkedRows = [](double points) {
        QImage image = WhiteCanvas(100, 100);
        {
            QPainter painter(&image);
            QtDrawingContext g(painter);
            g.SetColor(kBlack);
            g.SetFontSize(points);
            g.DrawText("H", 20, 60);
        }
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (InkedColumns(image, y).empty()) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        return std::make_pair(top, bottom);
    };
    const auto [top12, bottom12] = inkedRows(12);
    const auto [top24, bottom24] = inkedRows(24);
    EXPECT_EQ(bottom12, 59);  // the last row of ink is the one just above the baseline
    EXPECT_EQ(bottom24, 59);
    EXPECT_NEAR(60 - top24, 2 * (60 - top12), 2);
}

// What the board hands in never reaches the paint engine as nonsense, and the caller's
// painter is left as it was found.
TEST(QtDrawingContext, RefusesNonsenseAndRestoresThePainter) {
    QImage image = WhiteCanvas(20, 20);
    QPainter painter(&image);
    painter.setPen(QColor(1, 2, 3));
    painter.setRenderHint(QPainter::Antialiasing, false);
    {
        QtDrawingContext g(painter);
        g.SetColor(kBlack);
        g.SetPenSize(-4);
        g.SetPenSize(std::nan(""));
        g.SetFontSize(0);
        g.FillRectangle(1e300, 0, 5, 5);
        g.FillOval(std::nan(""), 0, 5, 5);
        g.DrawLine(0, 0, 1e300, std::numeric_limits<double>::infinity());
        g.FillRectangle(5, 5, -3, 4);
        g.DrawRectangle(2, 2, 10, 10);  // pen still 1
    }
    EXPECT_EQ(painter.pen().color(), QColor(1, 2, 3));
    EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
    painter.end();
    EXPECT_EQ(InkedColumns(image, 6), (std::vector<int>{1, 12}));
}

}  // namespace
}  // namespace broadsider::testing

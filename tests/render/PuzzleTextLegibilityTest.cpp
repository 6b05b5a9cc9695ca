// The puzzle's title and column clues, painted in the fonts the board really uses, at
// the device pixel ratios of common screens: no clue's ink touches the title's.
#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <string>

#include "engine/BroadsiderGame.h"
#include "engine/FleetTable.h"
#include "engine/Random.h"
#include "ui/render/BoardPainter.h"
#include "ui/render/QtDrawingContext.h"

namespace broadsider::testing {
namespace {

// Passes one of the board's texts, counted in painting order, on to a real context and
// drops everything else, so that each text's ink can be found on its own.
class OneTextOnly : public DrawingContext {
public:
    OneTextOnly(DrawingContext& real, int wanted) : mReal(real), mWanted(wanted) {}

    void SetColor(Color color) override { mReal.SetColor(color); }
    void SetPenSize(double size) override { mReal.SetPenSize(size); }
    void SetFontSize(double points) override { mReal.SetFontSize(points); }
    void FillRectangle(double, double, double, double) override {}
    void DrawRectangle(double, double, double, double) override {}
    void FillOval(double, double, double, double) override {}
    void DrawLine(double, double, double, double) override {}
    void DrawText(const std::string& text, double x, double y) override {
        if (mSeen++ == mWanted) mReal.DrawText(text, x, y);
    }

private:
    DrawingContext& mReal;
    int mWanted;
    int mSeen = 0;
};

// The device pixels that text number `index` of the painted board inks in the band above
// the grid, where the title and the column clues lie.
QRect InkOfText(const BroadsiderGame& puzzle, int index, double ratio) {
    constexpr int BandHeight = 60;
    QImage image(qRound(550 * ratio), qRound(BandHeight * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QtDrawingContext real(painter);
        OneTextOnly g(real, index);
        PaintGameBoard(g, &puzzle, 550, 500, -1, -1);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(PuzzleTextLegibility, ColumnCluesStayClearOfTheTitle) {
    SeededRandom random(8);
    for (const BoardFleets& board : FleetTable()) {
        const int64_t side = board.side;
        const BroadsiderGame puzzle(side, side, GameMode::Puzzle, random);
        for (const double ratio : {1.0, 1.5, 2.0}) {
            const QRect title = InkOfText(puzzle, 0, ratio);
            ASSERT_FALSE(title.isEmpty());
            // Texts: the title, then one clue per row, then one per column.
            for (int64_t col = 0; col < side; ++col) {
                const QRect clue = InkOfText(puzzle, static_cast<int>(1 + side + col), ratio);
                ASSERT_FALSE(clue.isEmpty()) << "column " << col;
                EXPECT_FALSE(clue.intersects(title))
                    << side << "x" << side << " at ratio " << ratio << ": column " << col << "'s clue inks "
                    << clue.top() << ".." << clue.bottom() << ", the title down to " << title.bottom();
            }
        }
    }
}

}  // namespace
}  // namespace broadsider::testing

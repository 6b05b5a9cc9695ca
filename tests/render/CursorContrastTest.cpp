// The keyboard cursor stands out from every cell content it can be drawn on, painted in
// real pixels at the device pixel ratios of common screens.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "ScriptedRandom.h"
#include "engine/BroadsiderGame.h"
#include "ui/render/BoardPainter.h"
#include "ContrastRatio.h"
#include "ui/render/QtDrawingContext.h"

namespace broadsider::testing {
namespace {

QImage Paint(const BroadsiderGame& game, double ratio, int64_t cursorRow, int64_t cursorCol, int64_t previewRow = -1,
             int64_t previewCol = -1) {
    QImage image(qRound(500 * ratio), qRound(500 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtDrawingContext g(painter);
    PaintGameBoard(g, &game, 500, 500, previewRow, previewCol, cursorRow, cursorCol);
    return image;
}

// A 6x6 duel placing its second ship, the first on (0,0)-(0,1), and a hit and a miss
// left on the record from before a reset: water, a hull, the preview, both markers.
std::unique_ptr<BroadsiderGame> BoardOfEveryContent(ScriptedRandom& random) {
    random.ExpectPlacement(6, 6, 0, 4, Orientation::Vertical).ExpectPlacement(6, 6, 3, 5, Orientation::Vertical);
    auto game = std::make_unique<BroadsiderGame>(6, 6, GameMode::VersusComputer, random);
    game->PlacePlayerShip(2, 0);
    game->PlacePlayerShip(5, 0);
    game->HumanAttack(0, 4);  // hit
    game->HumanAttack(0, 0);  // miss
    game->ResetShipPlacement();
    game->PlacePlayerShip(3, 0);
    return game;
}

// Each band of the frame is one solid colour where it crosses the cell, and one of the
// two stands out from what lies under it by at least 3:1.
TEST(CursorContrast, TheFrameStandsOutOnEveryCellContent) {
    ScriptedRandom random;
    const auto game = BoardOfEveryContent(random);
    const struct {
        const char* content;
        int64_t row, col;
    } cells[] = {{"water", 5, 5}, {"miss", 0, 0}, {"hit", 0, 4}, {"hull", 3, 0}, {"hull end", 3, 1}, {"preview", 4, 3}};
    for (const double ratio : {1.0, 1.5, 2.0}) {
        for (const auto& cell : cells) {
            SCOPED_TRACE(std::string(cell.content) + " at ratio " + std::to_string(ratio));
            const QImage under = Paint(*game, ratio, -1, -1, 4, 3);
            const QImage over = Paint(*game, ratio, cell.row, cell.col, 4, 3);
            // Down the middle of the cell's left side: the outer band 2..4 pixels in, the
            // inner band 4..6.
            const double y = 30 + cell.row * 62 + 31;
            const double left = 30 + cell.col * 62;
            const auto pixel = [&](const QImage& image, double logicalX) {
                return image.pixel(static_cast<int>(std::floor(logicalX * ratio)), static_cast<int>(y * ratio));
            };
            const QRgb outer = pixel(over, left + 3);
            const QRgb inner = pixel(over, left + 5);
            EXPECT_EQ(outer, qRgb(0, 0, 0));
            EXPECT_EQ(inner, qRgb(255, 255, 255));
            for (const double x : {left + 3, left + 5}) {
                const QRgb background = pixel(under, x);
                EXPECT_GE(std::max(Contrast(outer, background), Contrast(inner, background)), 3.0);
            }
        }
    }
}

}  // namespace
}  // namespace broadsider::testing

/*
 * Renders a scene laid out like the main window: each board's paint function runs on a canvas that
 * is translated and clipped to its place, through a Qt drawing context.
 */
#include "GalleryRendering.h"

#include <QPainter>

#include "ui/render/BoardPainter.h"
#include "ui/render/QtDrawingContext.h"

namespace broadsider {

namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 530;
constexpr int kCanvasHeight = 500;

// Paints one canvas with its top-left corner at (left, top), clipped to its size, as
// the window's paint handlers would.
template <typename Paint>
void PaintCanvas(QPainter& painter, int left, int top, int width, int height, Paint paint) {
    // save and restore undo the translation and the clip, so the next canvas starts again from the
    // window's origin.
    painter.save();
    painter.translate(left, top);
    painter.setClipRect(0, 0, width, height);
    {
        QtDrawingContext g(painter);
        paint(g, width, height);
    }
    painter.restore();
}

}  // namespace

QImage RenderScene(const GalleryScene& scene, double devicePixelRatio) {
    // The pixel size scales with the ratio, so 1.5 gives 1200 x 795, while the ratio set on the
    // image keeps painting in 800 x 530 window units.
    QImage image(qRound(kWindowWidth * devicePixelRatio), qRound(kWindowHeight * devicePixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);

    const BroadsiderGame& game = *scene.game;
    const bool duel = game.PlayMode() == GameMode::VersusComputer;
    QPainter painter(&image);
    PaintCanvas(painter, 20, 20, duel ? 500 : 550, kCanvasHeight, [&](DrawingContext& g, int width, int height) {
        PaintGameBoard(g, &game, width, height, scene.mouseRow, scene.mouseCol);
    });
    if (duel) {
        PaintCanvas(painter, 540, 20, 240, 300,
                    [&](DrawingContext& g, int width, int height) { PaintComputerBoard(g, &game, width, height); });
    }
    return image;
}

}  // namespace broadsider

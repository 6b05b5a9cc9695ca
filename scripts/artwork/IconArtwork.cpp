/*
 * Draws the application icon on a 256-unit design square that is scaled to the requested side.
 * Sea, the optional grid, ship, hit burst and splash are painted in that order, so each later
 * shape covers the earlier ones.
 */
#include "IconArtwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace broadsider::artwork {

namespace {

// Everything is drawn on a 256-unit square and scaled to the requested side.
constexpr qreal Design = 256.0;

void DrawSea(QPainter& painter) {
    QLinearGradient water(0, 0, 0, Design);
    water.setColorAt(0.0, QColor(28, 70, 128));
    water.setColorAt(1.0, QColor(10, 30, 66));
    painter.setPen(Qt::NoPen);
    painter.setBrush(water);
    // The sea is inset 8 units from every edge; the rest of the square stays transparent.
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
}

void DrawGrid(QPainter& painter) {
    painter.setPen(QPen(QColor(96, 150, 214, 150), 4));
    for (int line = 1; line < 4; ++line) {
        // Lines at 68, 128 and 188 split the 8 to 248 sea into four 60-unit bands, and they stop
        // 12 units short of its edges, inside the rounded corners.
        const qreal at = 8 + line * 60.0;
        painter.drawLine(QPointF(at, 20), QPointF(at, 236));
        painter.drawLine(QPointF(20, at), QPointF(236, at));
    }
}

void DrawShip(QPainter& painter) {
    QPainterPath hull;
    hull.moveTo(34, 112);
    hull.lineTo(176, 112);
    hull.cubicTo(206, 112, 226, 124, 236, 138);  // the bow narrows to a point
    hull.cubicTo(226, 152, 206, 164, 176, 164);
    hull.lineTo(40, 164);
    hull.quadTo(30, 164, 30, 150);
    hull.lineTo(30, 124);
    hull.quadTo(30, 112, 34, 112);
    QLinearGradient steel(0, 112, 0, 164);
    steel.setColorAt(0.0, QColor(214, 220, 228));
    steel.setColorAt(1.0, QColor(132, 142, 156));
    painter.setPen(QPen(QColor(40, 46, 56), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(steel);
    painter.drawPath(hull);

    // The hull's pen is still set, so it also outlines the bridge and the turret.
    painter.setBrush(QColor(92, 102, 118));
    painter.drawRoundedRect(QRectF(64, 92, 64, 24), 6, 6);    // bridge
    painter.drawRoundedRect(QRectF(140, 100, 22, 14), 4, 4);  // gun turret
}

void DrawHit(QPainter& painter) {
    const QPointF centre(96, 138);
    QPainterPath burst;
    constexpr int points = 10;
    // Twenty vertices, 18 degrees apart, alternate between radius 46 and radius 24, which gives a
    // ten-pointed star; i = 0 puts the first tip at angle 0.
    for (int i = 0; i < points * 2; ++i) {
        const qreal radius = (i % 2 == 0) ? 46 : 24;
        const qreal angle = qDegreesToRadians(i * 180.0 / points);
        const QPointF tip = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        if (i == 0)
            burst.moveTo(tip);
        else
            burst.lineTo(tip);
    }
    burst.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 170, 40));
    painter.drawPath(burst);
    // The pen is still off, so the red core drawn over the star has no outline.
    painter.setBrush(QColor(222, 36, 30));
    painter.drawEllipse(centre, 20, 20);
}

void DrawSplash(QPainter& painter) {
    painter.setPen(QPen(Qt::white, 8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(188, 58), 20, 20);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(188, 58), 7, 7);
}

}  // namespace

QImage DrawIcon(int side) {
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling first lets every helper work in design units; at side 64, one unit is a quarter
    // pixel.
    painter.scale(side / Design, side / Design);
    DrawSea(painter);
    if (side >= 32) DrawGrid(painter);  // too fine to read on the smallest icon
    DrawShip(painter);
    DrawHit(painter);
    DrawSplash(painter);
    return icon;
}

}  // namespace broadsider::artwork

/*
 * Paints the donation button picture on a transparent 380 x 210 image: a gold rounded face, a red
 * heart on its left and the words to its right. Antialiasing is on, and each helper draws over
 * what the one before it left.
 */
#include "DonationArtwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "app/ProgramIdentity.h"

namespace broadsider::artwork {

namespace {

// Twice the size the About window shows, so that it stays sharp when stretched on a
// high-resolution screen.
constexpr QSize PictureSize(380, 210);

QFont Typeface(int pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void DrawFace(QPainter& painter) {
    // Insetting by 6 pixels on each side keeps the 6-pixel outline, which is centred on the edge,
    // 3 pixels inside the image.
    const QRectF face(6, 6, PictureSize.width() - 12, PictureSize.height() - 12);
    QLinearGradient gold(0, face.top(), 0, face.bottom());
    gold.setColorAt(0.0, QColor(255, 214, 102));
    gold.setColorAt(1.0, QColor(240, 166, 36));
    painter.setPen(QPen(QColor(150, 96, 10), 6));
    painter.setBrush(gold);
    painter.drawRoundedRect(face, 38, 38);
}

void DrawHeart(QPainter& painter) {
    // The outline runs from the bottom point at (80, 150) up each side to the notch at (80, 72);
    // every control point is mirrored about x = 80, so the heart is symmetric.
    QPainterPath heart;
    heart.moveTo(80, 150);
    heart.cubicTo(20, 110, 28, 56, 62, 56);
    heart.cubicTo(72, 56, 78, 62, 80, 72);
    heart.cubicTo(82, 62, 88, 56, 98, 56);
    heart.cubicTo(132, 56, 140, 110, 80, 150);
    painter.setPen(QPen(QColor(120, 14, 24), 4));
    painter.setBrush(QColor(214, 40, 52));
    painter.drawPath(heart);
}

void DrawWords(QPainter& painter) {
    painter.setPen(QColor(40, 24, 8));
    painter.setFont(Typeface(48, true));
    painter.drawText(QRectF(138, 34, 230, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Donate"));
    painter.setFont(Typeface(20, false));
    // The second line wraps within its 220-pixel box when the organisation name is long.
    painter.drawText(QRectF(140, 112, 220, 60), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("Support %1").arg(QString::fromUtf8(ProgramIdentity::Organisation)));
}

}  // namespace

QImage DrawDonationPicture() {
    QImage picture(PictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawFace(painter);
    DrawHeart(painter);
    DrawWords(painter);
    return picture;
}

}  // namespace broadsider::artwork

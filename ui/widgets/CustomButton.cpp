#include "CustomButton.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace broadsider {

namespace {

constexpr qreal CaptionMargin = 4;        // free space between the caption and the border, each side
constexpr qreal SmallestCaptionPoints = 7;
constexpr qreal FocusFrameWidth = 2;

// The largest rectangle within `logical` whose edges fall on whole device pixels.
QRectF SnappedToDevicePixels(const QRectF& logical, const QTransform& toDevice) {
    const QRectF device = toDevice.mapRect(logical);
    const QRectF snapped(QPointF(std::ceil(device.left()), std::ceil(device.top())),
                         QPointF(std::floor(device.right()), std::floor(device.bottom())));
    return toDevice.inverted().mapRect(snapped);
}

}  // namespace

CustomButton::CustomButton(const QString& caption, const ButtonColors& colors, QWidget* parent)
    : QAbstractButton(parent), mColors(colors) {
    setText(caption);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);   // repaint on entering and leaving, for the hover face
    QFont captionFont = font();
    captionFont.setPointSize(CaptionPointSize);
    captionFont.setBold(true);
    setFont(captionFont);
    connect(this, &QAbstractButton::clicked, this, &CustomButton::Pressed);
}

QSize CustomButton::sizeHint() const {
    const QSizeF caption = QFontMetricsF(font()).size(Qt::TextSingleLine, text());
    return QSize(qCeil(caption.width() + 2 * (CaptionMargin + CornerArc)), qCeil(caption.height() + 2 * CaptionMargin));
}

CustomButton::Look CustomButton::CurrentLook() const {
    if (!isEnabled()) return {mColors.disabledFace, mColors.disabledBorder, mColors.disabledCaption};
    if (isDown()) return {mColors.pressedFace, mColors.border, mColors.caption};
    if (underMouse()) return {mColors.hoverFace, mColors.border, mColors.caption};
    return {mColors.face, mColors.border, mColors.caption};
}

// The caption keeps its 12 points whenever it fits; a caption too wide for the button
// (the system font may be wider than the one the layout was made for) is drawn smaller
// instead of being cut off. The result is kept until the caption, font or width change.
const QFont& CustomButton::CaptionFontFitting(qreal width) {
    if (mFitted.width == width && mFitted.caption == text() && mFitted.designed == font()) return mFitted.font;
    QFont fitted = font();
    const qreal naturalWidth = QFontMetricsF(fitted).horizontalAdvance(text());
    if (naturalWidth > width) {
        // Text grows about in step with its point size, so start from that estimate.
        qreal points = std::max(SmallestCaptionPoints, std::floor(2 * fitted.pointSizeF() * width / naturalWidth) / 2);
        fitted.setPointSizeF(points);
        while (points > SmallestCaptionPoints && QFontMetricsF(fitted).horizontalAdvance(text()) > width) {
            points -= 0.5;
            fitted.setPointSizeF(points);
        }
    }
    mFitted = {width, text(), font(), fitted};
    return mFitted.font;
}

void CustomButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Look look = CurrentLook();

    // The border is a whole number of device pixels wide and runs along whole device
    // pixels, so it stays one sharp line at any device pixel ratio and window position.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.m22();   // device pixels per logical pixel
    const qreal borderWidth = std::max<qreal>(1, std::round(ratio)) / ratio;
    const QRectF outline = SnappedToDevicePixels(QRectF(rect()), toDevice);
    const QRectF frame = outline.adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
    const qreal radius = CornerArc / 2;
    painter.setPen(QPen(look.border, borderWidth));
    painter.setBrush(look.face);
    painter.drawRoundedRect(frame, radius, radius);

    // A pressed caption sinks by one pixel: the faces of both colour sets are one colour.
    QRectF captionArea = frame.adjusted(CaptionMargin, 0, -CaptionMargin, 0);
    if (isDown()) captionArea.translate(0, 1);
    painter.setFont(CaptionFontFitting(captionArea.width()));
    painter.setPen(look.caption);
    painter.drawText(captionArea, Qt::AlignCenter | Qt::TextSingleLine, text());

    if (hasFocus()) {
        const qreal inset = borderWidth + FocusFrameWidth / 2 + 1;
        painter.setPen(QPen(palette().color(QPalette::Highlight), FocusFrameWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(outline.adjusted(inset, inset, -inset, -inset), radius, radius);
    }
}

// Space presses a button as in any Qt button; Return and Enter do too, so that a player
// who reached it with Tab can use either.
void CustomButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace broadsider

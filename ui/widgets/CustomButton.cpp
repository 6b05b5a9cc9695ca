#include "CustomButton.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

#include "FittedFont.h"

namespace broadsider {

namespace {

constexpr qreal CaptionMargin = 4;  // free space between the caption and the border, each side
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
    setAttribute(Qt::WA_Hover);  // repaint on entering and leaving, for the hover face
    QFont captionFont = font();
    captionFont.setBold(true);
    setFont(captionFont);
    SetScale(DesignScale());
    connect(this, &QAbstractButton::clicked, this, &CustomButton::Pressed);
}

void CustomButton::SetScale(DesignScale scale) {
    mScale = scale;
    QFont captionFont = font();
    captionFont.setPointSizeF(scale.Points(CaptionPointSize));
    setFont(captionFont);
    update();
}

QSize CustomButton::sizeHint() const {
    const QSizeF caption = QFontMetricsF(font()).size(Qt::TextSingleLine, text());
    const qreal margin = mScale.Factor() * CaptionMargin;
    const qreal arc = mScale.Factor() * CornerArc;
    return QSize(qCeil(caption.width() + 2 * (margin + arc)), qCeil(caption.height() + 2 * margin));
}

CustomButton::Look CustomButton::CurrentLook() const {
    if (!isEnabled()) return {mColors.disabledFace, mColors.disabledBorder, mColors.disabledCaption};
    if (isDown()) return {mColors.pressedFace, mColors.border, mColors.caption};
    if (underMouse()) return {mColors.hoverFace, mColors.border, mColors.caption};
    return {mColors.face, mColors.border, mColors.caption};
}

// The caption keeps its 12 points (at the window's scale) whenever it fits; a caption too
// wide for the button (the system font may be wider than the one the layout was made
// for) is drawn smaller instead of being cut off. The result is kept until the caption,
// font or width change.
const QFont& CustomButton::CaptionFontFitting(qreal width) {
    if (mFitted.width == width && mFitted.caption == text() && mFitted.designed == font()) return mFitted.font;
    const QSizeF room(width, std::numeric_limits<qreal>::max());
    mFitted = {width, text(), font(), FittedFont(font(), {text()}, room)};
    return mFitted.font;
}

void CustomButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Look look = CurrentLook();

    // The border is a whole number of device pixels wide and runs along whole device
    // pixels, so it stays one sharp line at any device pixel ratio and window position.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.m22();  // device pixels per logical pixel
    const qreal borderWidth = std::max<qreal>(1, std::round(ratio)) / ratio;
    const QRectF outline = SnappedToDevicePixels(QRectF(rect()), toDevice);
    const QRectF frame = outline.adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
    const qreal radius = mScale.Factor() * CornerArc / 2;
    painter.setPen(QPen(look.border, borderWidth));
    painter.setBrush(look.face);
    painter.drawRoundedRect(frame, radius, radius);

    // A pressed caption sinks by one pixel: the faces of both colour sets are one colour.
    const qreal margin = mScale.Factor() * CaptionMargin;
    QRectF captionArea = frame.adjusted(margin, 0, -margin, 0);
    if (isDown()) captionArea.translate(0, static_cast<qreal>(mScale.PixelsAtLeastOne(1)));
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

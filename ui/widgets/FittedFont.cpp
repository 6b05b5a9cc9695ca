#include "FittedFont.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace broadsider {

bool TextsFit(const QFont& font, const QStringList& texts, const QSizeF& room) {
    const QFontMetricsF metrics(font);
    if (metrics.height() > room.height()) return false;
    return std::all_of(texts.begin(), texts.end(),
                       [&](const QString& text) { return metrics.horizontalAdvance(text) <= room.width(); });
}

QFont FittedFont(const QFont& wanted, const QStringList& texts, const QSizeF& room) {
    if (wanted.pointSizeF() <= 0 || room.isEmpty() || TextsFit(wanted, texts, room)) return wanted;
    QFont fitted = wanted;
    // Text grows about in step with its point size, so start from the estimate the
    // widest text and the line height give, then step down until it fits.
    qreal widest = 0;
    const QFontMetricsF metrics(wanted);
    for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    const qreal share = std::min(widest > 0 ? room.width() / widest : 1.0, room.height() / metrics.height());
    qreal points = std::max(SmallestFittedPoints, std::floor(2 * wanted.pointSizeF() * share) / 2);
    fitted.setPointSizeF(points);
    while (points > SmallestFittedPoints && !TextsFit(fitted, texts, room)) {
        points = std::max(SmallestFittedPoints, points - 0.5);
        fitted.setPointSizeF(points);
    }
    return fitted;
}

}  // namespace broadsider

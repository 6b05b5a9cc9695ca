#pragma once

#include <QFont>
#include <QSizeF>
#include <QStringList>

namespace broadsider {

// The smallest text a control is given to make its text fit: still readable.
inline constexpr qreal SmallestFittedPoints = 6;

// The font for texts that must each fit on one line within `room`: the font wanted,
// when they fit in it, or else the largest smaller size in half points down to
// SmallestFittedPoints that makes them fit in width and line height. A font sized in
// pixels, or room of no size, is handed back as it is.
QFont FittedFont(const QFont& wanted, const QStringList& texts, const QSizeF& room);

// Whether every text fits on one line within `room` in `font`.
bool TextsFit(const QFont& font, const QStringList& texts, const QSizeF& room);

}  // namespace broadsider

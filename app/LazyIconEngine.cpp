#include "LazyIconEngine.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <utility>

namespace broadsider {

LazyIconEngine::LazyIconEngine(QString pathPattern, QList<int> sides)
    : mPathPattern(std::move(pathPattern)), mSides(std::move(sides)) {}

QIconEngine* LazyIconEngine::clone() const { return new LazyIconEngine(*this); }

QString LazyIconEngine::key() const { return QStringLiteral("broadsider.lazy"); }

bool LazyIconEngine::isNull() { return mSides.isEmpty(); }

// The icon stands for a window and looks the same in every mode and state.
QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) {
    QList<QSize> sizes;
    for (const int side : mSides) sizes.append(QSize(side, side));
    return sizes;
}

int LazyIconEngine::PictureSideFor(const QSize& size) const {
    const int wanted = std::max(size.width(), size.height());
    const auto fitting = std::find_if(mSides.cbegin(), mSides.cend(), [wanted](int side) { return side >= wanted; });
    return fitting != mSides.cend() ? *fitting : mSides.back();
}

// A picture is shrunk to fit the size asked for, never enlarged.
QSize LazyIconEngine::actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) {
    if (mSides.isEmpty() || size.isEmpty()) return {};
    const int side = PictureSideFor(size);
    return QSize(side, side).scaled(size.boundedTo(QSize(side, side)), Qt::KeepAspectRatio);
}

QPixmap LazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    const QSize shown = actualSize(size, mode, state);
    if (shown.isEmpty()) return {};
    // Converted in place: a second copy of the largest picture would only add to the
    // program's peak memory.
    QPixmap picture = QPixmap::fromImage(QImage(mPathPattern.arg(PictureSideFor(size))));
    if (picture.isNull() || picture.size() == shown) return picture;
    return picture.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void LazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const QPixmap picture = pixmap(rect.size(), mode, state);
    QRect target(QPoint(), picture.size());
    target.moveCenter(rect.center());
    painter->drawPixmap(target, picture);
}

}  // namespace broadsider

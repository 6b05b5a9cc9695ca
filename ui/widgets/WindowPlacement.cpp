#include "WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <utility>

#include "ScaledLayout.h"

namespace broadsider {

namespace {

// Watches a window for its first showing, sizes and places it, and goes.
class FirstShowPlacer : public QObject {
public:
    FirstShowPlacer(QWidget& window, OpeningSize openingSize) : QObject(&window), mOpeningSize(std::move(openingSize)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto& window = static_cast<QWidget&>(*watched);
            const QScreen* screen = window.screen();
            const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
            if (mOpeningSize) {
                const QRect frame = window.frameGeometry();
                const QRect inner = window.geometry();
                const QMargins reported(inner.left() - frame.left(), inner.top() - frame.top(),
                                        frame.right() - inner.right(), frame.bottom() - inner.bottom());
                window.resize(mOpeningSize(available, ExpectedFrame(reported)));
            }
            if (screen != nullptr) window.move(FramePositionOnScreen(window.frameGeometry().size(), available));
            window.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    OpeningSize mOpeningSize;
};

// Where a frame of the given length starts on a stretch of the screen from `first` to
// `last`: centred, but not before `first`. Reckoned in 64 bits, so that no size (a
// window far larger than any screen, an invalid size, a rectangle at the ends of int's
// range) overflows, and then kept within int.
int StartOnScreen(qint64 first, qint64 last, qint64 length) {
    constexpr qint64 lowest = std::numeric_limits<int>::min();
    constexpr qint64 highest = std::numeric_limits<int>::max();
    const qint64 centred = first + (last - first + 1 - length) / 2;
    return static_cast<int>(std::clamp(std::max(centred, first), lowest, highest));
}

// The room left on a stretch of the screen from `first` to `last`, in 64 bits: a screen
// rectangle as wide as all of int has no width that int can hold.
qint64 Room(qint64 first, qint64 last, qint64 frameBefore, qint64 frameAfter, qint64 fixed) {
    return last - first + 1 - frameBefore - frameAfter - fixed;
}

}  // namespace

QPoint FramePositionOnScreen(const QSize& frame, const QRect& available) {
    return {StartOnScreen(available.left(), available.right(), frame.width()),
            StartOnScreen(available.top(), available.bottom(), frame.height())};
}

QMargins ExpectedFrame(const QMargins& reported) {
    return reported.isNull() ? QMargins(0, TitleBarAllowance, 0, 0) : reported;
}

bool FitsWithin(const QSize& window, const QMargins& frame, const QRect& available) {
    return window.isValid() &&
           qint64{window.width()} <= Room(available.left(), available.right(), frame.left(), frame.right(), 0) &&
           qint64{window.height()} <= Room(available.top(), available.bottom(), frame.top(), frame.bottom(), 0);
}

double FittingScale(const QSize& design, const QSize& fixed, const QMargins& frame, const QRect& available,
                    double smallest) {
    if (available.isEmpty() || design.isEmpty()) return 1;
    const qint64 roomAcross = Room(available.left(), available.right(), frame.left(), frame.right(), fixed.width());
    const qint64 roomDown = Room(available.top(), available.bottom(), frame.top(), frame.bottom(), fixed.height());
    const double across = static_cast<double>(roomAcross) / design.width();
    const double down = static_cast<double>(roomDown) / design.height();
    return std::max(std::min({1.0, across, down}), smallest);
}

OpeningSize DesignSizeOrSmaller(const QSize& design) {
    // A window a quarter of its design's size still shows its buttons.
    constexpr double Smallest = 0.25;
    return [design](const QRect& available, const QMargins& frame) {
        return ScaledSize(design, FittingScale(design, {}, frame, available, Smallest));
    };
}

void PlaceOnScreenWhenFirstShown(QWidget& window, OpeningSize openingSize) {
    new FirstShowPlacer(window, std::move(openingSize));
}

}  // namespace broadsider

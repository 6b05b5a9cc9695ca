#include "WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace broadsider {

namespace {

// Watches a window for its first showing, places it, and goes.
class FirstShowPlacer : public QObject {
public:
    explicit FirstShowPlacer(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto& window = static_cast<QWidget&>(*watched);
            if (const QScreen* screen = window.screen())
                window.move(FramePositionOnScreen(window.frameGeometry().size(), screen->availableGeometry()));
            window.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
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

}  // namespace

QPoint FramePositionOnScreen(const QSize& frame, const QRect& available) {
    return {StartOnScreen(available.left(), available.right(), frame.width()),
            StartOnScreen(available.top(), available.bottom(), frame.height())};
}

void PlaceOnScreenWhenFirstShown(QWidget& window) { new FirstShowPlacer(window); }

}  // namespace broadsider

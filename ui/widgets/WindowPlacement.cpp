#include "WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

}  // namespace

QPoint FramePositionOnScreen(const QSize& frame, const QRect& available) {
    const int centredLeft = available.left() + (available.width() - frame.width()) / 2;
    const int centredTop = available.top() + (available.height() - frame.height()) / 2;
    return {std::max(centredLeft, available.left()), std::max(centredTop, available.top())};
}

void PlaceOnScreenWhenFirstShown(QWidget& window) { new FirstShowPlacer(window); }

}  // namespace broadsider

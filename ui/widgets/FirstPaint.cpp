#include "FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace broadsider {

namespace {

// Watches one window for its first paint event and then runs what waits for it. One
// watcher per window keeps the actions in the order they were given.
class FirstPaintWatcher : public QObject {
    Q_OBJECT

public:
    explicit FirstPaintWatcher(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    static FirstPaintWatcher& Of(QWidget& window) {
        auto* watcher = window.findChild<FirstPaintWatcher*>(QString(), Qt::FindDirectChildrenOnly);
        return watcher != nullptr ? *watcher : *new FirstPaintWatcher(window);
    }

    void Add(std::function<void()> action) { mActions.push_back(std::move(action)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The window's own paint event comes first; its children paint after it in
            // the same pass, so the actions wait for the next round of the event loop.
            QTimer::singleShot(0, this, &FirstPaintWatcher::RunActions);
        }
        return false;
    }

private:
    void RunActions() {
        const std::vector<std::function<void()>> actions = std::move(mActions);
        // Off the window at once, so that an action given from now on waits for the
        // window's next paint.
        setParent(nullptr);
        deleteLater();
        for (const auto& action : actions) action();
    }

    std::vector<std::function<void()>> mActions;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> action) {
    FirstPaintWatcher::Of(window).Add(std::move(action));
}

}  // namespace broadsider

#include "FirstPaint.moc"

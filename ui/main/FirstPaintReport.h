#pragma once

#include <QObject>

class QWidget;

namespace broadsider {

// Measures start-up: once the watched window has been painted for the first time, logs
// how long after the start of the process that was and how much processor time the
// process had used by then. The category is broadsider.startup, info level, quiet
// unless switched on with QT_LOGGING_RULES="broadsider.startup.info=true"; quiet, it
// costs nothing.
class FirstPaintReport : public QObject {
    Q_OBJECT

public:
    static void Watch(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FirstPaintReport(QWidget& window);
    void Report();
};

}  // namespace broadsider

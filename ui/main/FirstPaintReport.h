#pragma once

#include <QObject>

class QWidget;

namespace broadsider {

// Measures start-up: once the watched window has been painted for the first time, logs
// how long after the start of the process that was, under the category
// broadsider.startup (info level, quiet unless switched on with
// QT_LOGGING_RULES="broadsider.startup.info=true"). Costs nothing when quiet.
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

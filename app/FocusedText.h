#pragma once

#include <QObject>
#include <QPointer>

class QTextEdit;
class QWidget;

namespace broadsider {

// The text control the Edit menu acts on. The menu bar belongs to the main window, so
// opening one of its menus moves the application's focus there; a text control that
// took the keyboard focus last and still holds the focus within its own window stays
// the one the commands are meant for.
class FocusedText : public QObject {
    Q_OBJECT

public:
    explicit FocusedText(QObject* parent = nullptr);

    // The text control, or null when none is focused.
    QTextEdit* Current() const;

signals:
    void Changed();

private:
    void FocusChanged(QWidget* previous, QWidget* now);
    void Follow(QTextEdit* text);

    // Held as the object it is, not as a text control: see Current.
    QPointer<QObject> mLastFocused;
};

}  // namespace broadsider

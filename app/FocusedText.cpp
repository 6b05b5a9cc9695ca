#include "FocusedText.h"

#include <QApplication>
#include <QClipboard>
#include <QTextEdit>

namespace broadsider {

FocusedText::FocusedText(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, &FocusedText::FocusChanged);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &FocusedText::Changed);
}

// A text control that is being destroyed reports the focus it loses from QWidget's
// destructor, when its QTextEdit part is already gone. qobject_cast asks the object's own
// metaObject(), which during destruction answers for the part still alive: a
// half-destroyed text control is then no text control, and nothing of it is touched.
QTextEdit* FocusedText::Current() const {
    auto* text = qobject_cast<QTextEdit*>(mLastFocused.data());
    if (text == nullptr || !text->isVisible() || text->window()->focusWidget() != text) return nullptr;
    return text;
}

void FocusedText::FocusChanged(QWidget*, QWidget* now) {
    auto* text = qobject_cast<QTextEdit*>(now);
    if (text != nullptr && text != mLastFocused) Follow(text);
    emit Changed();
}

// What the Edit items can do changes with the text's selection and undo history.
void FocusedText::Follow(QTextEdit* text) {
    if (mLastFocused != nullptr) disconnect(mLastFocused, nullptr, this, nullptr);
    mLastFocused = text;
    connect(text, &QTextEdit::selectionChanged, this, &FocusedText::Changed);
    connect(text, &QTextEdit::undoAvailable, this, &FocusedText::Changed);
    connect(text, &QTextEdit::textChanged, this, &FocusedText::Changed);
}

}  // namespace broadsider

#include "FocusedText.h"

#include <QApplication>
#include <QClipboard>
#include <QTextEdit>

namespace broadsider {

FocusedText::FocusedText(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, &FocusedText::FocusChanged);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &FocusedText::Changed);
}

QTextEdit* FocusedText::Current() const {
    QTextEdit* text = mLastFocused;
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

#include "PasteGuardedTextEdit.h"

#include <QMimeData>

namespace broadsider {

namespace {

bool HoldsSomething(const QMimeData* source) { return source != nullptr && !source->formats().isEmpty(); }

}  // namespace

PasteGuardedTextEdit::PasteGuardedTextEdit(QWidget* parent) : QTextEdit(parent) {}

bool PasteGuardedTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return HoldsSomething(source) && QTextEdit::canInsertFromMimeData(source);
}

void PasteGuardedTextEdit::insertFromMimeData(const QMimeData* source) {
    if (HoldsSomething(source)) QTextEdit::insertFromMimeData(source);
}

}  // namespace broadsider

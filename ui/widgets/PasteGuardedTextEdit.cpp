#include "PasteGuardedTextEdit.h"

#include <QDropEvent>
#include <QImage>
#include <QMimeData>

namespace broadsider {

namespace {

bool HoldsSomething(const QMimeData* source) { return source != nullptr && !source->formats().isEmpty(); }

QImage BlankPicture() {
    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    return picture;
}

}  // namespace

PasteGuardedTextEdit::PasteGuardedTextEdit(QWidget* parent) : QTextEdit(parent) {}

bool PasteGuardedTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return HoldsSomething(source) && QTextEdit::canInsertFromMimeData(source);
}

void PasteGuardedTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!HoldsSomething(source)) return;
    const TextForm form = acceptRichText() ? TextForm::Styled : TextForm::Plain;
    QTextCursor cursor = textCursor();
    const std::variant<QTextDocumentFragment, PasteLimit> paste = PreparePaste(*source, form, cursor, mOrigin);
    if (const PasteLimit* limit = std::get_if<PasteLimit>(&paste)) {
        emit PasteRefused(*limit);
        return;
    }
    cursor.insertFragment(std::get<QTextDocumentFragment>(paste));
    setTextCursor(cursor);
    ensureCursorVisible();
}

// Qt takes the dragged text out before it inserts the drop.
void PasteGuardedTextEdit::dropEvent(QDropEvent* event) {
    const bool movedWithin = event->source() == viewport() && event->dropAction() == Qt::MoveAction;
    mOrigin = movedWithin ? PasteOrigin::MovedWithin : PasteOrigin::Outside;
    QTextEdit::dropEvent(event);
    mOrigin = PasteOrigin::Outside;
}

// Where no one answers a request for a picture with one, Qt reads the file the picture
// names itself. Pastes bring no pictures; should one ever be asked for, it is blank.
QVariant PasteGuardedTextEdit::loadResource(int, const QUrl&) { return BlankPicture(); }

}  // namespace broadsider

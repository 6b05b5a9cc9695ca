#pragma once

#include <QTextEdit>

#include "PastePreparation.h"

namespace broadsider {

// A text edit that takes a paste or a drop only when it is safe and small enough to show
// at once. Qt 6.4 on X11 hands an empty clipboard over as data with no formats at all (as
// right after login, when no program owns the clipboard), and QTextEdit crashes on it; here
// such a paste, by middle click, Ctrl+V or the Edit menu, does nothing. Pasted markup never
// makes it read a file (see PreparePaste), and a paste too large to lay out promptly is
// refused: the text stays as it was and PasteRefused tells the window.
class PasteGuardedTextEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit PasteGuardedTextEdit(QWidget* parent = nullptr);

signals:
    void PasteRefused(PasteLimit limit);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;
    QVariant loadResource(int type, const QUrl& name) override;

private:
    PasteOrigin mOrigin = PasteOrigin::Outside;
};

}  // namespace broadsider

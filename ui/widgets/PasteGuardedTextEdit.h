#pragma once

#include <QTextEdit>

namespace broadsider {

// A text edit that takes a paste or a drop only when there is something to take. Qt 6.4
// on X11 hands an empty clipboard over as data with no formats at all (as right after
// login, when no program owns the clipboard), and QTextEdit crashes on it; here such a
// paste, by middle click, Ctrl+V or the Edit menu, does nothing.
class PasteGuardedTextEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit PasteGuardedTextEdit(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace broadsider

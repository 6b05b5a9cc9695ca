#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;

namespace broadsider {

// The licence agreement in an editable, scrollable text area. Each window composes the
// text afresh when it is built; OK, or Escape, closes and destroys it. A paste too large
// to show at once leaves the text as it was, and a short note beside OK says so until
// the text next changes.
class winLicense : public QWidget {
    Q_OBJECT

public:
    explicit winLicense(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void Event_Opening();
    void btnOK_Pressed();
    void ShowPasteRefusedNote();

    QTextEdit* txtLicense = nullptr;
    QLabel* lblPasteNote = nullptr;
    QPushButton* btnOK = nullptr;
};

}  // namespace broadsider

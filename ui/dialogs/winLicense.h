#pragma once

#include <QWidget>

class QPushButton;
class QTextEdit;

namespace broadsider {

// The licence agreement in an editable, scrollable text area. Each window composes the
// text afresh when it is built; OK, or Escape, closes and destroys it.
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

    QTextEdit* txtLicense = nullptr;
    QPushButton* btnOK = nullptr;
};

}  // namespace broadsider

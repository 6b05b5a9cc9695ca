#pragma once

#include <QLabel>

namespace broadsider {

// A multi-line label of plain text that shows only the lines that fit in it whole: where
// the text runs longer than the label, the last line is dropped rather than cut through.
// Its text stays whole for every reader of text(), screen readers included.
class WholeLinesLabel : public QLabel {
    Q_OBJECT

public:
    explicit WholeLinesLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace broadsider

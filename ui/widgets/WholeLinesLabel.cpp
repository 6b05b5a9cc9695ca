#include "WholeLinesLabel.h"

#include <QPainter>
#include <QTextLayout>

namespace broadsider {

WholeLinesLabel::WholeLinesLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Lays the text out line by line from the top, wrapping at the label's width, and draws
// the lines whose whole height lies within the label.
void WholeLinesLabel::paintEvent(QPaintEvent* /*event*/) {
    const QRectF area = contentsRect();
    QString lines = text();
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font(), this);
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    int wholeLines = 0;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
        if (y > area.height()) break;
        ++wholeLines;
    }
    layout.endLayout();

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    for (int i = 0; i < wholeLines; ++i) layout.lineAt(i).draw(&painter, area.topLeft());
}

}  // namespace broadsider

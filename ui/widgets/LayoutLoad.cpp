#include "LayoutLoad.h"

#include <QHash>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

namespace broadsider {

namespace {

// Tables nested deeper than this weigh as much as this: the measure then lies far past any
// limit, and stays within 64 bits.
constexpr qint64 DeepestWeighedTable = 20;

qint64 UnbrokenRunSquares(const QString& text) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qint64 squares = 0;
    qsizetype runStart = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
        const qint64 run = at - runStart;
        squares += run * run;
        runStart = at;
    }
    return squares;
}

class LayoutMeasure {
public:
    LayoutLoad Measure(const QTextDocument& document) {
        Visit(*document.rootFrame(), 0);
        for (const qint64 items : std::as_const(mListItems)) mLoad.listItemSquares += items * items;
        return mLoad;
    }

private:
    void Visit(const QTextFrame& frame, qint64 tablesAround) {
        for (auto part = frame.begin(); !part.atEnd(); ++part) {
            if (const QTextFrame* inner = part.currentFrame()) {
                const auto* table = qobject_cast<const QTextTable*>(inner);
                if (table != nullptr) CountTable(*table, tablesAround + 1);
                Visit(*inner, tablesAround + (table != nullptr ? 1 : 0));
            } else {
                CountBlock(part.currentBlock(), tablesAround);
            }
        }
    }

    void CountTable(const QTextTable& table, qint64 nesting) {
        mLoad.tableCells += qint64(table.rows()) * table.columns();
        mLoad.tableNesting = std::max(mLoad.tableNesting, nesting);
    }

    void CountBlock(const QTextBlock& block, qint64 tablesAround) {
        const qint64 weight = qint64(1) << std::min(tablesAround, DeepestWeighedTable);
        mLoad.characters += weight * block.length();
        mLoad.unbrokenRunSquares += weight * UnbrokenRunSquares(block.text());
        if (const QTextList* list = block.textList()) ++mListItems[list];
    }

    LayoutLoad mLoad;
    QHash<const QTextList*, qint64> mListItems;
};

}  // namespace

LayoutLoad MeasureLayout(const QTextDocument& document) { return LayoutMeasure().Measure(document); }

}  // namespace broadsider

#pragma once

#include <QList>
#include <QStringView>

namespace broadsider {

// A stretch of a text: where it starts and how many characters it holds.
struct TextStretch {
    qsizetype start;
    qsizetype length;
};

// How much work a piece of HTML asks of Qt's HTML parser and importer, estimated from
// above without building anything. Qt 6.4's parser (QTextHtmlParser) walks all of an
// element's ancestors for every element it reads, so its work grows with the sum of all
// the elements' depths; its importer builds every cell of a table and numbers every item
// of a list by searching the list. The scan divides the markup into tags exactly as that
// parser does and follows its rules for where an element goes, so no element can hide
// from it, and it never places an element higher than the parser would.
struct MarkupLoad {
    qint64 elements = 0;  // each costs the importer a block or more
    qint64 pictures = 0;
    qint64 elementDepths = 0;        // the sum over all elements of the number of open elements around each
    qint64 tableCells = 0;           // rows times columns, summed over the tables
    qint64 tableNesting = 0;         // the deepest table within tables (1: a table in no other)
    qint64 listItemSquares = 0;      // the sum over the lists of the square of their number of items
    QList<TextStretch> styleSheets;  // the text of each style element, which the parser reads as CSS
    bool tangled = false;            // a paragraph whose place among tables or lists the scan cannot tell
};

// Reads the whole markup, unless the element depths grow past mostElementDepths: then it
// stops there, so that refusing a hostile paste costs no more than reading one at the limit.
MarkupLoad MeasureMarkup(QStringView markup, qint64 mostElementDepths);

}  // namespace broadsider

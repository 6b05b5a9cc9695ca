#pragma once

#include <QtGlobal>

class QTextDocument;

namespace broadsider {

// How much work laying out a document asks of Qt's text layout, counted without laying it
// out. Measured on Qt 6.4 (bench/ui/bench_paste.cpp): the layout's work grows with the
// characters; with the square of each stretch of text that has no place to break a line
// (a word longer than the line is wrapped anywhere by trying every shorter piece); with
// the square of the items of each list (each item's number is found by searching its
// list); with the cells of the tables; and it doubles with every table around a block
// (each table lays out its cells twice, once to measure them).
struct LayoutLoad {
    qint64 characters = 0;           // each block's length, doubled for every table around it
    qint64 unbrokenRunSquares = 0;   // the squares of the unbreakable stretches, weighted the same way
    qint64 listItemSquares = 0;      // the squares of the lists' numbers of items
    qint64 tableCells = 0;           // rows times columns, summed over the tables
    qint64 tableNesting = 0;         // the deepest table within tables (1: a table in no other)
};

LayoutLoad MeasureLayout(const QTextDocument& document);

}  // namespace broadsider

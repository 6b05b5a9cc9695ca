#pragma once

#include <QtGlobal>

class QTextDocument;

namespace broadsider {

// How much work laying out a document asks of Qt's text layout, counted without laying it
// out. As measured on Qt 6.4, the layout's work grows with the
// characters; with the square of each stretch of text that has no place to break a line
// (a word longer than the line is wrapped anywhere by trying every shorter piece); with
// the square of the items of each list (each item's number is found by searching its
// list); with the cells of the tables; with every table around a block, which doubles it
// (each table lays out its cells twice, once to measure them); and with every glyph from a
// colour font. A document some ten million pixels tall (huge fonts, margins or line
// heights) stalls it for good, near the end of its fixed-point coordinates. Each distinct format costs every new one a
// comparison when the formats' hashes collide (as for different font families), and
// each font family a lookup.
struct LayoutLoad {
    qint64 characters = 0;          // each block's length, doubled for every table around it
    qint64 unbrokenRunSquares = 0;  // the squares of the unbreakable stretches, weighted the same way
    qint64 listItemSquares = 0;     // the squares of the lists' numbers of items
    qint64 tableCells = 0;          // rows times columns, summed over the tables
    qint64 tableNesting = 0;        // the deepest table within tables (1: a table in no other)
    qint64 colourGlyphs = 0;        // weighted as the characters
    qint64 pixelsTall = 0;          // at most, were every character on a line of its own
    qint64 formats = 0;
    qint64 fontFamilies = 0;
};

// Measures the whole document, unless it holds more than mostFontFamilies font families:
// then it leaves out the colour glyphs, which it would have to look up in every one of them.
LayoutLoad MeasureLayout(const QTextDocument& document, qint64 mostFontFamilies);

}  // namespace broadsider

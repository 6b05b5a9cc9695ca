/*
 * Estimates how much work Qt's layout would do on a QTextDocument by walking its frames, tables
 * and blocks once. MeasureLayout builds a LayoutMeasure. Its constructor counts the formats and
 * the distinct resolved font families, and decides whether colour glyphs are counted. Measure then
 * visits the root frame recursively: per block it adds weighted characters, unbreakable runs and
 * colour glyphs; per table it adds cells and nesting; throughout it builds an upper bound on
 * height. Totals are never reset, so a second Measure call would add the document's counts again.
 */
#include "LayoutLoad.h"

#include <QHash>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>

#include "ColourGlyphs.h"

namespace broadsider {

namespace {

// Tables nested deeper than this weigh as much as this: the measure then lies far past any
// limit, and stays within 64 bits.
constexpr qint64 DeepestWeighedTable = 20;

// A length beyond any limit: what an infinite or undefined length counts as.
constexpr double HugeLength = 1e12;

// The most pixels a line of text takes for each point of its font's size: 96 dots per
// inch, twice over for a denser screen and for the font's own line spacing.
constexpr double LinePixelsPerPoint = 2.0 * 96.0 / 72.0;
// A pixel-sized font is allowed twice its pixel size per line, matching the factor of two in the
// point case.
constexpr double LinePixelsPerPixel = 2.0;

// Clamps to a magnitude of at most HugeLength, with NaN and infinities becoming HugeLength; for
// example -3 gives 3 and 1e15 gives 1e12.
double Length(double value) { return std::isfinite(value) ? std::min(std::abs(value), HugeLength) : HugeLength; }

// Sums the squares of the stretches between consecutive line-break opportunities; for example "ab
// cde" breaks at 3 and 6, giving runs of 3 and 3 and so 18.
qint64 UnbrokenRunSquares(const QString& text) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qint64 squares = 0;
    qsizetype runStart = 0;
    // The finder starts at 0, so the first boundary it returns lies past it; -1 at the end stops
    // the loop.
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
        const qint64 run = at - runStart;
        squares += run * run;
        runStart = at;
    }
    return squares;
}

double TallestLine(const QFont& font) {
    // pixelSize() is positive only for a pixel-sized font; otherwise 12 points gives 2 * 96 / 72 *
    // 12 = 32 pixels.
    if (font.pixelSize() > 0) return LinePixelsPerPixel * font.pixelSize();
    return LinePixelsPerPoint * Length(font.pointSizeF());
}

// A block's line height as its format sets it, from the tallest font in it.
double LineHeight(const QTextBlockFormat& format, double tallestFont) {
    const double set = Length(format.lineHeight());
    switch (format.lineHeightType()) {
    // The value is a percentage that never shrinks the line; for example 150 with a 32-pixel font
    // gives 48.
    case QTextBlockFormat::ProportionalHeight: return tallestFont * std::max(1.0, set / 100);
    case QTextBlockFormat::FixedHeight:
    // A fixed height below the font's line never lowers the bound.
    case QTextBlockFormat::MinimumHeight: return std::max(tallestFont, set);
    case QTextBlockFormat::LineDistanceHeight: return tallestFont + set;
    default: return tallestFont;
    }
}

double FrameHeight(const QTextFrameFormat& format) {
    // A percentage height counts as its raw number.
    return Length(format.topMargin()) + Length(format.bottomMargin()) + 2 * Length(format.padding()) +
           2 * Length(format.border()) + Length(format.height().rawValue());
}

// Spacing and padding per row, plus each cell's vertical paddings and borders; the cells' text is
// counted later by the blocks visited inside the table frame.
double TableHeight(const QTextTable& table) {
    const QTextTableFormat format = table.format();
    double height = table.rows() * (Length(format.cellSpacing()) + 2 * Length(format.cellPadding()));
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCellFormat cell = table.cellAt(row, column).format().toTableCellFormat();
            height += Length(cell.topPadding()) + Length(cell.bottomPadding()) + Length(cell.topBorder()) +
                      Length(cell.bottomBorder());
        }
    }
    return height;
}

class LayoutMeasure {
public:
    LayoutMeasure(const QTextDocument& document, qint64 mostFontFamilies)
        : mDocument(document), mFont(document.defaultFont()) {
        mLoad.formats = document.allFormats().size();
        mLoad.fontFamilies = CountFontFamilies();
        // Colour glyphs are left out past the family limit, since each new family's font tables
        // must be read.
        mCountColourGlyphs = mLoad.fontFamilies <= mostFontFamilies;
    }

    LayoutLoad Measure() {
        Visit(*mDocument.rootFrame(), 0);
        // Items are tallied per list during the visit and squared only here, because one list's
        // items may lie in many separate blocks.
        for (const qint64 items : std::as_const(mListItems)) mLoad.listItemSquares += items * items;
        // The double is capped before conversion so it fits in qint64.
        mLoad.pixelsTall = static_cast<qint64>(std::min(mPixelsTall, HugeLength));
        return mLoad;
    }

private:
    qint64 CountFontFamilies() const {
        QSet<QStringList> families;
        for (const QTextFormat& format : mDocument.allFormats()) {
            // Resolving against the document's default font makes formats that name no family
            // count as the default's families.
            if (format.isCharFormat()) families.insert(format.toCharFormat().font().resolve(mFont).families());
        }
        return families.size();
    }

    void Visit(const QTextFrame& frame, qint64 tablesAround) {
        mPixelsTall += FrameHeight(frame.frameFormat());
        for (auto part = frame.begin(); !part.atEnd(); ++part) {
            if (const QTextFrame* inner = part.currentFrame()) {
                const auto* table = qobject_cast<const QTextTable*>(inner);
                // A table is counted one level deeper than its surroundings, and its blocks are
                // visited at that depth; plain frames add none.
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
        mPixelsTall += TableHeight(table);
    }

    void CountBlock(const QTextBlock& block, qint64 tablesAround) {
        // Each surrounding table doubles the weight, up to 2^20; for example a block in a table
        // within a table weighs 4.
        const qint64 weight = qint64(1) << std::min(tablesAround, DeepestWeighedTable);
        mLoad.characters += weight * block.length();
        mLoad.unbrokenRunSquares += weight * UnbrokenRunSquares(block.text());
        if (const QTextList* list = block.textList()) ++mListItems[list];

        // Starting from the block's own format gives an empty block a line height too.
        double tallestFont = TallestLine(block.charFormat().font().resolve(mFont));
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            const QFont font = fragment.charFormat().font().resolve(mFont);
            tallestFont = std::max(tallestFont, TallestLine(font));
            if (mCountColourGlyphs) mLoad.colourGlyphs += weight * mColourGlyphs.In(fragment.text(), font);
        }
        const QTextBlockFormat format = block.blockFormat();
        // Bound as if every character, the block's end included, sat on a line of its own in the
        // tallest font.
        mPixelsTall += double(block.length()) * LineHeight(format, tallestFont) + Length(format.topMargin()) +
                       Length(format.bottomMargin());
    }

    const QTextDocument& mDocument;
    const QFont mFont;
    bool mCountColourGlyphs = true;
    LayoutLoad mLoad;
    double mPixelsTall = 0;
    QHash<const QTextList*, qint64> mListItems;
    ColourGlyphs mColourGlyphs;
};

}  // namespace

LayoutLoad MeasureLayout(const QTextDocument& document, qint64 mostFontFamilies) {
    return LayoutMeasure(document, mostFontFamilies).Measure();
}

}  // namespace broadsider

/*
 * Checks a measured paste against the limits in PasteLimits. Each overload keeps a table that
 * pairs a field of its load with the most that field may hold and the limit to report, and
 * FirstPassed walks that table in order and answers with the first limit passed.
 */
#include "PasteLimits.h"

namespace broadsider {

namespace {

template <typename Load>
struct Bound {
    // A member pointer, so that one table can name any qint64 count of the load.
    qint64 Load::*measure;
    qint64 most;
    PasteLimit limit;
};

template <typename Load, std::size_t Count>
std::optional<PasteLimit> FirstPassed(const Load& load, const Bound<Load> (&bounds)[Count]) {
    // Only a value above most passes the limit; a value equal to it is still allowed. Table order
    // decides which limit is reported: markup with 1,200 elements and 600 table cells reports
    // Elements.
    for (const Bound<Load>& bound : bounds)
        if (load.*bound.measure > bound.most) return bound.limit;
    return std::nullopt;
}

}  // namespace

std::optional<PasteLimit> LimitPassedBy(const MarkupLoad& markup) {
    using namespace PasteLimits;
    static const Bound<MarkupLoad> bounds[] = {
        {&MarkupLoad::elements, MostElements, PasteLimit::Elements},
        {&MarkupLoad::elementDepths, MostElementDepths, PasteLimit::ElementNesting},
        {&MarkupLoad::tableNesting, MostTableNesting, PasteLimit::TableNesting},
        {&MarkupLoad::tableCells, MostTableCells, PasteLimit::TableCells},
        {&MarkupLoad::listItemSquares, MostListItemSquares, PasteLimit::ListItems},
    };
    // Tangled markup is refused before any count is weighed.
    if (markup.tangled) return PasteLimit::TangledMarkup;
    return FirstPassed(markup, bounds);
}

std::optional<PasteLimit> LimitPassedBy(const LayoutLoad& layout) {
    using namespace PasteLimits;
    static const Bound<LayoutLoad> bounds[] = {
        {&LayoutLoad::tableNesting, MostTableNesting, PasteLimit::TableNesting},
        {&LayoutLoad::tableCells, MostTableCells, PasteLimit::TableCells},
        {&LayoutLoad::listItemSquares, MostListItemSquares, PasteLimit::ListItems},
        {&LayoutLoad::characters, MostLayoutCharacters, PasteLimit::LayoutCharacters},
        {&LayoutLoad::unbrokenRunSquares, MostUnbrokenRunSquares, PasteLimit::UnbrokenRuns},
        {&LayoutLoad::fontFamilies, MostFontFamilies, PasteLimit::FontFamilies},
        {&LayoutLoad::colourGlyphs, MostColourGlyphs, PasteLimit::ColourGlyphs},
        {&LayoutLoad::pixelsTall, MostPixelsTall, PasteLimit::Height},
        {&LayoutLoad::formats, MostFormats, PasteLimit::Formats},
    };
    return FirstPassed(layout, bounds);
}

}  // namespace broadsider

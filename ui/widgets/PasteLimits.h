#pragma once

#include <optional>

#include "LayoutLoad.h"
#include "MarkupLoad.h"

namespace broadsider {

// The kinds of work a paste is limited in, each one that Qt's text engine does in a time
// that grows faster than the paste itself.
enum class PasteLimit {
    MarkupCharacters,  // the markup as it comes, before anything is read from it
    Elements,          // each a block or more for the importer to build
    ElementNesting,    // the HTML parser's walks over the ancestors of every element
    TangledMarkup,     // markup whose tables or lists the scan cannot place for certain
    TableCells,
    TableNesting,
    ListItems,
    LayoutCharacters,  // the document after the paste, each table around a block doubling it
    UnbrokenRuns,      // stretches of text with no place to break a line
    ColourGlyphs,      // emoji and other glyphs drawn from colour fonts
    Height,            // of the document after the paste, at most
    Formats,           // distinct formats in the document after the paste
    FontFamilies,
};

// The limits, chosen by measuring pastes on Qt 6.4 so that the window answers within a
// fraction of a second after any paste, refused or accepted; bench/ui/bench_paste.cpp
// times the worst pastes they still accept.
namespace PasteLimits {
inline constexpr qint64 MostMarkupCharacters = 200'000;
inline constexpr qint64 MostElements = 1'000;
inline constexpr qint64 MostElementDepths = 400'000;
inline constexpr qint64 MostTableCells = 500;
inline constexpr qint64 MostTableNesting = 3;
inline constexpr qint64 MostListItemSquares = 250'000;  // one list of 500 items
inline constexpr qint64 MostLayoutCharacters = 32'768;
inline constexpr qint64 MostUnbrokenRunSquares = 1'000'000;  // one word of 1,000 characters
inline constexpr qint64 MostColourGlyphs = 100;
inline constexpr qint64 MostPixelsTall = 2'000'000;  // 13 million stalled the layout
inline constexpr qint64 MostFormats = 2'000;
inline constexpr qint64 MostFontFamilies = 32;
}  // namespace PasteLimits

// The first limit the markup goes past, before it is parsed.
std::optional<PasteLimit> LimitPassedBy(const MarkupLoad& markup);

// The first limit the document goes past, as it would be after the paste.
std::optional<PasteLimit> LimitPassedBy(const LayoutLoad& layout);

}  // namespace broadsider

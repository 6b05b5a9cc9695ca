#include "ColourGlyphs.h"

#include <QFont>
#include <QStringList>

namespace broadsider {

namespace {

// Where the emoji and other pictographs of Unicode lie: arrows, technical symbols,
// shapes, dingbats and the rest up to U+2BFF, and the planes of pictographs from U+1F000.
bool IsPictograph(char32_t character) {
    return (character >= 0x2190 && character <= 0x2BFF) || (character >= 0x1F000 && character <= 0x1FAFF) ||
           character == 0x3030 || character == 0x303D || character == 0x3297 || character == 0x3299;
}

// The tables that hold colour glyphs: bitmaps (CBDT, sbix), layers (COLR) or SVG. Reading
// one copies it whole, megabytes for an emoji font, so each family is looked at once.
bool IsColourFont(const QRawFont& font) {
    static QHash<QString, bool> colourFamilies;
    const QString family = font.familyName();
    const auto known = colourFamilies.constFind(family);
    if (known != colourFamilies.constEnd()) return *known;
    bool colour = false;
    for (const char* table : {"CBDT", "sbix", "COLR", "SVG "}) colour |= !font.fontTable(table).isEmpty();
    colourFamilies.insert(family, colour);
    return colour;
}

}  // namespace

qint64 ColourGlyphs::In(QStringView text, const QFont& font) {
    const Face& face = FaceOf(font);
    qint64 count = 0;
    for (const char32_t character : text.toUcs4()) {
        if (face.colour || (IsPictograph(character) && !face.font.supportsCharacter(character))) ++count;
    }
    return count;
}

// Which glyphs a font has does not change with its size or weight.
const ColourGlyphs::Face& ColourGlyphs::FaceOf(const QFont& font) {
    const QString families = font.family() + QLatin1Char(',') + font.families().join(QLatin1Char(','));
    auto face = mFaces.constFind(families);
    if (face == mFaces.constEnd()) {
        QFont plain(font.family());
        plain.setFamilies(font.families());
        const QRawFont raw = QRawFont::fromFont(plain);
        face = mFaces.insert(families, {raw, IsColourFont(raw)});
    }
    return *face;
}

}  // namespace broadsider

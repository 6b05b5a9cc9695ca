#pragma once

#include <QHash>
#include <QRawFont>
#include <QStringView>

class QFont;

namespace broadsider {

// Counts the characters Qt would draw from a colour bitmap font, such as the emoji of
// Noto Color Emoji. Qt 6.4 decodes such a glyph's picture each time it lays the glyph out
// (to learn its width), some thousand times the work of a letter. A character counts when
// its font is a colour font, or when it is a pictograph its font lacks: Qt then takes it
// from another font that has it, which for a pictograph may well be an emoji font.
class ColourGlyphs {
public:
    qint64 In(QStringView text, const QFont& font);

private:
    struct Face {
        QRawFont font;
        bool colour;
    };
    const Face& FaceOf(const QFont& font);

    QHash<QString, Face> mFaces;  // by the families asked for
};

}  // namespace broadsider

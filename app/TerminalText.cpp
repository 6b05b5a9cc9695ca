/*
 * Escaped and Quoted both go through Show. Show walks the value one code point at a time, keeps
 * characters that print as themselves and swaps the rest for escapes from Escape. Once the next
 * piece would pass MostShownCharacters, it appends one ellipsis and stops adding text. It still
 * counts every code point, so Quoted can state the value's full length.
 */
#include "TerminalText.h"

#include <QChar>
#include <QList>

namespace broadsider {

namespace {

// The backslash is escaped too, so every backslash in the output begins an escape.
bool ShowsAsItself(char32_t character) {
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return false;
    default: return character != U'\\';
    }
}

QString Escape(char32_t character) {
    switch (character) {
    case U'\\': return QStringLiteral("\\\\");
    case U'\n': return QStringLiteral("\\n");
    case U'\r': return QStringLiteral("\\r");
    case U'\t': return QStringLiteral("\\t");
    default: break;
    }
    if (character < 0x100) return QStringLiteral("\\x%1").arg(uint(character), 2, 16, QLatin1Char('0'));
    if (character < 0x10000) return QStringLiteral("\\u%1").arg(uint(character), 4, 16, QLatin1Char('0'));
    return QStringLiteral("\\U%1").arg(uint(character), 8, 16, QLatin1Char('0'));
}

struct Shown {
    QString text;
    // This counts code points, so a surrogate pair counts as one.
    qsizetype characters;  // in the whole value
    bool cut;
};

Shown Show(QStringView text) {
    Shown shown{QString(), 0, false};
    qsizetype shownCharacters = 0;
    for (const char32_t character : text.toUcs4()) {
        ++shown.characters;
        if (shown.cut) continue;
        const QString piece = ShowsAsItself(character) ? QString::fromUcs4(&character, 1) : Escape(character);
        // With 58 characters shown, a four-character \x1b would reach 62, so the ellipsis goes in
        // its place. The ellipsis itself is not counted against the limit, and once cut, later
        // pieces are skipped even if they would fit.
        if (shownCharacters + piece.size() > MostShownCharacters) {
            shown.text += QChar(0x2026);
            shown.cut = true;
            continue;
        }
        shown.text += piece;
        shownCharacters += piece.size();
    }
    return shown;
}

}  // namespace

QString Escaped(QStringView text) { return Show(text).text; }

QString Quoted(QStringView value) {
    const Shown shown = Show(value);
    const QString quoted = QLatin1Char('\'') + shown.text + QLatin1Char('\'');
    return shown.cut ? quoted + QStringLiteral(" (%1 characters)").arg(shown.characters) : quoted;
}

}  // namespace broadsider

#include "MarkupLoad.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace broadsider {

namespace {

bool IsOneOf(const QString& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == QLatin1String(n); });
}

// Qt's element table: the elements it lays out as blocks, unless a style says otherwise.
bool IsBlockElement(const QString& name) {
    return IsOneOf(name, {"blockquote", "body", "caption", "center", "dd", "div", "dl",  "dt", "h1", "h2", "h3", "h4",
                          "h5",         "h6",   "hr",      "li",     "ol", "p",   "pre", "qt", "td", "th", "ul"});
}

bool IsChildless(const QString& name) { return IsOneOf(name, {"br", "hr", "img", "meta"}); }

// Where the parser lets an element go: a cell only into a row, a row only into a table or
// a table section, and so on; elsewhere it climbs to the nearest ancestor that fits.
bool FitsInto(const QString& name, const QString& parent) {
    if (IsOneOf(name, {"dd", "dt"})) return IsOneOf(parent, {"dl", "dt"});
    if (name == QLatin1String("tr")) return IsOneOf(parent, {"table", "thead", "tbody", "tfoot"});
    if (IsOneOf(name, {"td", "th"})) return parent == QLatin1String("tr");
    if (IsOneOf(name, {"thead", "tbody", "tfoot", "caption"})) return parent == QLatin1String("table");
    if (IsOneOf(name, {"body", "qt"})) return parent != QLatin1String("head");
    return true;
}

// Tables and lists, whose cells and items are counted.
bool IsStructure(const QString& name) { return IsOneOf(name, {"table", "thead", "tbody", "tfoot", "tr", "ul", "ol"}); }

// Whether the parser lays an element out as a block. A style attribute may change that
// with a display property, which the scan does not read: such an element may be either.
enum class Display { Block, Inline, Unsure };

struct OpenElement {
    QString name;
    Display display;
};

struct OpenTable {
    qint64 rows = 0;
    qint64 rowWidth = 0;
    qint64 widestRow = 0;
    qint64 spanningWidth = 0;  // columns that cells spanning several rows push into the rows below
};

// The attributes of a tag that change the shape of what the parser builds.
struct TagAttributes {
    qint64 columnSpan = 1;
    qint64 rowSpan = 1;
    bool styleMayChangeDisplay = false;
};

// Spans beyond this are counted as this: far past any limit, and small enough that the
// products of the counts stay within 64 bits.
constexpr qint64 HugeSpan = qint64(1) << 20;

// The span the parser reads from a colspan or rowspan value; a huge one when the value
// holds an entity, which the parser decodes first.
qint64 Span(const QString& value) {
    if (value.contains(QLatin1Char('&'))) return HugeSpan;
    bool ok = false;
    const qint64 span = value.toInt(&ok);
    return ok ? std::clamp<qint64>(span, 1, HugeSpan) : 1;
}

bool MayChangeDisplay(const QString& style) {
    return style.contains(QLatin1String("display"), Qt::CaseInsensitive) || style.contains(QLatin1Char('\\')) ||
           style.contains(QLatin1Char('&'));
}

// Reads markup the way QTextHtmlParser does (parseTag, parseWord, parseAttributes,
// resolveParent in Qt 6.4) and keeps the stack of open elements it would keep.
class MarkupReader {
public:
    MarkupReader(QStringView markup, qint64 mostElementDepths) : mText(markup), mMostDepths(mostElementDepths) {}

    MarkupLoad Read() {
        while (mPos < mText.size() && mLoad.elementDepths <= mMostDepths) {
            if (mText[mPos++] == QLatin1Char('<')) ReadTag();
        }
        while (!mOpen.empty()) Close();
        return mLoad;
    }

private:
    bool At(QChar c, qsizetype ahead = 0) const { return mPos + ahead < mText.size() && mText[mPos + ahead] == c; }

    void SkipSpace() {
        while (mPos < mText.size() && mText[mPos].isSpace() && mText[mPos] != QChar::ParagraphSeparator) ++mPos;
    }

    // A word, quoted or not, as the parser reads it; entities are left as they are.
    QString Word() {
        QString word;
        if (At(QLatin1Char('"'))) {
            ++mPos;
            while (mPos < mText.size()) {
                const QChar c = mText[mPos++];
                if (c == QLatin1Char('"')) break;
                word += c;
            }
        } else if (At(QLatin1Char('\''))) {
            ++mPos;
            while (mPos < mText.size()) {
                const QChar c = mText[mPos++];
                if (c == QLatin1Char('\'') && mText[mPos - 2] != QLatin1Char('\\')) break;
                word += c;
            }
        } else {
            while (mPos < mText.size()) {
                const QChar c = mText[mPos++];
                if (c == QLatin1Char('>') || (c == QLatin1Char('/') && At(QLatin1Char('>'))) || c == QLatin1Char('<') ||
                    c == QLatin1Char('=') || c.isSpace()) {
                    --mPos;
                    break;
                }
                word += c;
            }
        }
        return word;
    }

    TagAttributes Attributes() {
        TagAttributes attributes;
        while (mPos < mText.size()) {
            SkipSpace();
            if (At(QLatin1Char('>')) || At(QLatin1Char('/'))) break;
            const QString key = Word().toLower();
            if (key.isEmpty()) break;
            SkipSpace();
            if (!At(QLatin1Char('='))) continue;
            ++mPos;
            SkipSpace();
            const QString value = Word();
            if (key == QLatin1String("colspan")) attributes.columnSpan = Span(value);
            if (key == QLatin1String("rowspan")) attributes.rowSpan = Span(value);
            if (key == QLatin1String("style") && MayChangeDisplay(value)) attributes.styleMayChangeDisplay = true;
        }
        return attributes;
    }

    void ReadTag() {
        SkipSpace();
        if (At(QLatin1Char('!'))) return SkipDeclaration();
        if (At(QLatin1Char('/'))) return ReadEndTag();

        const QString name = Word().toLower();
        TagAttributes attributes;
        if (mPos < mText.size() && mText[mPos].isSpace()) attributes = Attributes();
        bool closedAtOnce = false;
        while (mPos < mText.size() && mText[mPos] != QLatin1Char('>'))
            closedAtOnce |= mText[mPos++] == QLatin1Char('/');
        ++mPos;
        Open(name, attributes, closedAtOnce || IsChildless(name));
    }

    // A comment runs to "-->", any other declaration to ">".
    void SkipDeclaration() {
        ++mPos;
        if (At(QLatin1Char('-')) && At(QLatin1Char('-'), 1)) {
            const qsizetype end = mText.indexOf(QLatin1String("-->"), mPos + 2);
            mPos = end >= 0 ? end + 3 : mText.size();
            return;
        }
        while (mPos < mText.size() && mText[mPos++] != QLatin1Char('>')) {
        }
    }

    // An end tag closes the nearest open element of its name and all inside it; one with
    // no such element open is ignored.
    void ReadEndTag() {
        ++mPos;
        const QString name = Word().toLower().trimmed();
        while (mPos < mText.size() && mText[mPos++] != QLatin1Char('>')) {
        }
        if (mOpenNames.value(name) == 0) return;
        auto nearest = mOpen.rbegin();
        while (nearest->name != name) ++nearest;
        CloseDownTo(static_cast<qsizetype>(mOpen.rend() - nearest) - 1);
    }

    // Closes the open element at this place in the stack and all inside it.
    void CloseDownTo(qsizetype place) {
        while (static_cast<qsizetype>(mOpen.size()) > place) Close();
    }

    void Open(const QString& name, const TagAttributes& attributes, bool closedAtOnce) {
        AddMissingTable(name);
        if (name == QLatin1String("p")) CloseForParagraph();
        if (name == QLatin1String("li") && !mOpen.empty() && mOpen.back().name == name) Close();
        while (!mOpen.empty() && !FitsInto(name, mOpen.back().name)) Close();

        ++mLoad.elements;
        if (name == QLatin1String("img")) ++mLoad.pictures;
        mLoad.elementDepths += static_cast<qint64>(mOpen.size()) + 1;
        CountInTableOrList(name, attributes);
        if (closedAtOnce) return;
        const bool block = IsBlockElement(name);
        Push(name, attributes.styleMayChangeDisplay ? Display::Unsure : block ? Display::Block : Display::Inline);
        if (name == QLatin1String("style")) NoteStyleSheet();
    }

    // The parser puts a cell outside any row into a new table and row of its own, and a
    // row outside any table into a new table.
    void AddMissingTable(const QString& name) {
        if (name == QLatin1String("td") && mOpenNames.value(QStringLiteral("tr")) == 0) {
            Push(QStringLiteral("table"), Display::Inline);
            CountRow();
            Push(QStringLiteral("tr"), Display::Inline);
        }
        if (name == QLatin1String("tr") && mOpenNames.value(QStringLiteral("table")) == 0)
            Push(QStringLiteral("table"), Display::Inline);
    }

    // A new paragraph closes everything up to and with the nearest element the parser
    // takes for a block, when that is a paragraph, and otherwise a paragraph right around
    // it. Where a style may have made an element a block or not, the parser may close
    // more than is certain; the scan closes only what is certain, which only ever counts
    // deeper, unless a table or a list would stay open by that, whose cells and items
    // would then be counted in the wrong place: such markup is tangled.
    void CloseForParagraph() {
        if (mOpenNames.value(QStringLiteral("p")) == 0) return;
        const auto top = static_cast<qsizetype>(mOpen.size()) - 1;
        qsizetype certain = mOpen[top].name == QLatin1String("p") ? top : -1;
        qsizetype deepest = certain;
        bool unsure = false;
        for (qsizetype i = top; i >= 0; --i) {
            const OpenElement& element = mOpen[static_cast<std::size_t>(i)];
            const bool paragraph = element.name == QLatin1String("p");
            if (element.display == Display::Unsure) {
                unsure = true;
                if (paragraph) deepest = i;
            }
            if (element.display != Display::Block) continue;
            if (paragraph) {
                deepest = i;
                if (!unsure) certain = i;
            }
            break;
        }
        const qsizetype keptFrom = certain >= 0 ? certain : top + 1;
        for (qsizetype i = deepest; deepest >= 0 && i < keptFrom; ++i)
            mLoad.tangled |= IsStructure(mOpen[static_cast<std::size_t>(i)].name);
        if (certain >= 0) CloseDownTo(certain);
    }

    void CountRow() {
        if (mTables.empty()) return;
        ++mTables.back().rows;
        mTables.back().rowWidth = 0;
    }

    void CountInTableOrList(const QString& name, const TagAttributes& attributes) {
        if (name == QLatin1String("tr")) CountRow();
        const bool inRow = !mOpen.empty() && mOpen.back().name == QLatin1String("tr");
        if (IsOneOf(name, {"td", "th"}) && inRow && !mTables.empty()) {
            OpenTable& table = mTables.back();
            table.rowWidth += attributes.columnSpan;
            table.widestRow = std::max(table.widestRow, table.rowWidth);
            if (attributes.rowSpan > 1) table.spanningWidth += attributes.columnSpan;
        }
        if (name == QLatin1String("li") && !mListItems.empty()) ++mListItems.back();
    }

    // The parser reads the text right after a style element's tag as a style sheet.
    void NoteStyleSheet() {
        const qsizetype end = mText.indexOf(QLatin1Char('<'), mPos);
        const qsizetype length = (end < 0 ? mText.size() : end) - mPos;
        if (length > 0) mLoad.styleSheets.append({mPos, length});
    }

    void Push(const QString& name, Display display) {
        mOpen.push_back({name, display});
        ++mOpenNames[name];
        if (name == QLatin1String("table")) {
            mTables.emplace_back();
            mLoad.tableNesting = std::max(mLoad.tableNesting, static_cast<qint64>(mTables.size()));
        }
        if (IsOneOf(name, {"ul", "ol"})) mListItems.push_back(0);
    }

    void Close() {
        const QString name = mOpen.back().name;
        mOpen.pop_back();
        --mOpenNames[name];
        if (name == QLatin1String("table")) {
            const OpenTable& table = mTables.back();
            mLoad.tableCells += table.rows * (table.widestRow + table.spanningWidth);
            mTables.pop_back();
        }
        if (IsOneOf(name, {"ul", "ol"})) {
            mLoad.listItemSquares += mListItems.back() * mListItems.back();
            mListItems.pop_back();
        }
    }

    QStringView mText;
    qint64 mMostDepths;
    qsizetype mPos = 0;
    MarkupLoad mLoad;
    std::vector<OpenElement> mOpen;
    QHash<QString, int> mOpenNames;
    std::vector<OpenTable> mTables;
    std::vector<qint64> mListItems;
};

}  // namespace

MarkupLoad MeasureMarkup(QStringView markup, qint64 mostElementDepths) {
    return MarkupReader(markup, mostElementDepths).Read();
}

}  // namespace broadsider

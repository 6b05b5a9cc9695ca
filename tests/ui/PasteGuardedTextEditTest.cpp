/*
 * Tests the guarded text edit's paste and drop paths. An empty clipboard pastes nothing. Pasted or
 * dropped markup that names a file on disk must not read it, which an inotify watch on a temporary
 * picture confirms, and the resource hook must not be asked for it. Oversized pastes must be
 * refused with the specific limit they pass, leaving text, cursor and undo history untouched.
 * Pastes within the limits must arrive and measure inside every layout limit. Inline styles must
 * survive while style sheets are dropped.
 */
#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>

#include <sys/inotify.h>
#include <unistd.h>

#include "CaseNames.h"
#include "ClipboardData.h"
#include "QtPrinters.h"
#include "ui/widgets/LayoutLoad.h"
#include "ui/widgets/PasteGuardedTextEdit.h"

namespace broadsider {
namespace {

using testing::CaseNames;
using testing::Html;
using testing::PlainText;

// Opens the paste path of the text edit to the test and counts the resources its
// document asks it for.
class PastingTextEdit : public PasteGuardedTextEdit {
public:
    using PasteGuardedTextEdit::canInsertFromMimeData;
    using PasteGuardedTextEdit::insertFromMimeData;

    // Incremented by the loadResource override below; the naming tests require it to stay zero.
    int resourceRequests = 0;

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        ++resourceRequests;
        // Forwards to the base so behaviour is unchanged; the override only counts.
        return PasteGuardedTextEdit::loadResource(type, name);
    }
};

QString Repeated(const QString& piece, int times) { return piece.repeated(times); }

// An empty clipboard comes as no data or as data without formats: nothing is pasted and
// the text stays. Real text is still pasted.
TEST(PasteGuardedTextEdit, PastesOnlyWhatTheClipboardHolds) {
    const std::unique_ptr<QMimeData> withText = PlainText(QStringLiteral(" and more"));
    // Together with the null pointer case, covers both ways a clipboard can be empty.
    const QMimeData withoutFormats;
    const struct {
        const char* source;
        const QMimeData* data;
        bool pastes;
    } cases[] = {{"no data", nullptr, false}, {"no formats", &withoutFormats, false}, {"text", withText.get(), true}};
    for (const auto& c : cases) {
        PastingTextEdit text;
        text.setPlainText(QStringLiteral("agreement"));
        // With the cursor at the end, a paste appends: "agreement" becomes "agreement and more".
        text.moveCursor(QTextCursor::End);
        EXPECT_EQ(text.canInsertFromMimeData(c.data), c.pastes) << c.source;
        text.insertFromMimeData(c.data);
        EXPECT_EQ(text.toPlainText(), c.pastes ? QStringLiteral("agreement and more") : QStringLiteral("agreement"))
            << c.source;
    }
}

// ---- Pasted markup reads no file -------------------------------------------------

// Whether a file was opened or read since the watch began, from the kernel's own record
// (inotify), whoever did it.
class FileReadWatch {
public:
    // Non-blocking, so SawARead can drain the queue without waiting. If inotify_init1 fails, the
    // queue is -1, the watch fails too, and IsWatching reports false.
    explicit FileReadWatch(const QString& path) : mQueue(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        mWatch = inotify_add_watch(mQueue, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS);
    }
    // Closing the inotify descriptor also drops its watch.
    ~FileReadWatch() { close(mQueue); }
    FileReadWatch(const FileReadWatch&) = delete;
    FileReadWatch& operator=(const FileReadWatch&) = delete;

    bool IsWatching() const { return mQueue >= 0 && mWatch >= 0; }

    // Drains every pending event until read stops returning data. Any open or access counts, and
    // later calls see only newer events.
    bool SawARead() const {
        alignas(inotify_event) char events[4096];
        bool read = false;
        while (::read(mQueue, events, sizeof events) > 0) read = true;
        return read;
    }

private:
    int mQueue;
    int mWatch = -1;
};

// A real picture in a folder of its own, which markup can name.
class PictureOnDisk : public ::testing::Test {
protected:
    // Writes a real 4×4 picture, so that a read of it would show up on the watch.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(path));
    }

    // Shows the text, lays it out and paints it, as the window would after a paste.
    static void ShowAndPaint(QTextEdit& text) {
        text.resize(400, 300);
        text.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&text));
        // Grabbing forces a paint, the point where a text edit may load the images its document
        // names.
        text.grab();
    }

    QTemporaryDir folder;
    // Built from folder, which is declared first and so is constructed before this member.
    const QString path = folder.filePath(QStringLiteral("picture.png"));
};

// The watch sees Qt's own text edit read the picture a pasted image names.
TEST_F(PictureOnDisk, QtsOwnTextEditReadsTheFileAPastedPictureNames) {
    // A control case: an unguarded QTextEdit does read the file, proving that the watch can see a
    // read. Without it, the no-read tests could pass for nothing.
    struct QtTextEdit : QTextEdit {
        using QTextEdit::insertFromMimeData;
    } text;
    const FileReadWatch watch(path);
    ASSERT_TRUE(watch.IsWatching());
    text.insertFromMimeData(Html(QStringLiteral("<img src=\"%1\">").arg(path)).get());
    ShowAndPaint(text);
    EXPECT_TRUE(watch.SawARead());
}

struct NamingCase {
    const char* name;
    const char* markup;  // %1 is the picture's path
};

// Each case names the picture through a different route markup offers: image, file URL, linked or
// imported sheet, or a background on a style, table, cell or page.
const NamingCase NamingCases[] = {
    {"Picture", R"(before<img src="%1">after)"},
    {"PictureWithASize", R"(before<img src="%1" width=50 height=50>after)"},
    {"PictureByFileAddress", R"(before<img src="file://%1">after)"},
    {"LinkedStyleSheet", R"(before<link rel="stylesheet" type="text/css" href="%1">after)"},
    {"ImportedStyleSheet", R"(<style>@import url(%1);</style>before after)"},
    {"BackgroundInAStyle", R"m(<p style="background-image: url(%1)">before after</p>)m"},
    {"TableBackground", R"(<table background="%1"><tr><td>before after</td></tr></table>)"},
    {"CellBackground", R"(<table><tr><td background="%1">before after</td></tr></table>)"},
    {"PageBackground", R"(<body background="%1">before after</body>)"},
};

class PastedMarkup : public PictureOnDisk, public ::testing::WithParamInterface<NamingCase> {};

// Whatever the markup names, the text area reads nothing and asks for nothing, and the
// text of the paste arrives.
TEST_P(PastedMarkup, ReadsNoFileItNames) {
    PastingTextEdit text;
    const FileReadWatch watch(path);
    ASSERT_TRUE(watch.IsWatching());
    text.insertFromMimeData(Html(QString::fromUtf8(GetParam().markup).arg(path)).get());
    ShowAndPaint(text);
    EXPECT_FALSE(watch.SawARead());
    EXPECT_EQ(text.resourceRequests, 0);
    EXPECT_TRUE(text.toPlainText().contains(QStringLiteral("before"))) << text.toPlainText().toStdString();
    // An object replacement character would mean an image object was inserted for the named file.
    EXPECT_FALSE(text.toPlainText().contains(QChar::ObjectReplacementCharacter));
}

INSTANTIATE_TEST_SUITE_P(Names, PastedMarkup, ::testing::ValuesIn(NamingCases), CaseNames{});

// A drop from another program is held to the same rules as a paste.
TEST_F(PictureOnDisk, DropsReadNoFileAndAreRefusedWhenTooLarge) {
    PastingTextEdit text;
    text.setPlainText(QStringLiteral("agreement"));
    ShowAndPaint(text);
    QSignalSpy refused(&text, &PasteGuardedTextEdit::PasteRefused);
    // Sends enter, move and drop in order to the viewport, as a real drag does, then paints.
    const auto drop = [&](const QMimeData& data) {
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QDropEvent release(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        for (QEvent* event : std::initializer_list<QEvent*>{&enter, &move, &release})
            QApplication::sendEvent(text.viewport(), event);
        text.grab();
    };

    const FileReadWatch watch(path);
    ASSERT_TRUE(watch.IsWatching());
    drop(*Html(QStringLiteral("dropped<img src=\"%1\">").arg(path)));
    EXPECT_FALSE(watch.SawARead());
    EXPECT_TRUE(text.toPlainText().contains(QStringLiteral("dropped")));
    EXPECT_TRUE(refused.isEmpty());

    const QString before = text.toPlainText();
    // A 50,000-character plain drop must be refused once and leave the text exactly as before.
    drop(*PlainText(QString(50'000, QLatin1Char('x'))));
    EXPECT_EQ(text.toPlainText(), before);
    EXPECT_EQ(refused.size(), 1);
}

// ---- Pastes too large to lay out promptly ------------------------------------------

enum class Source { Html, PlainText };

struct RefusedCase {
    const char* name;
    Source source;
    QString content;
    PasteLimit limit;
};

// Eight characters per repeat, so 4,200 repeats make 33,600 characters and are refused, while
// 3,800 make 30,400 and are accepted; the layout character limit lies between.
const QString Words = QStringLiteral("abcdefg ");

QString FontFamilies(int count) {
    QString html;
    for (int family = 0; family < count; ++family)
        html += QStringLiteral("<span style=\"font-family:f%1\">x</span> ").arg(family);
    return html;
}

// Many cases pair with an accepted case to bracket a limit. Nesting of 900 is refused and 800
// accepted; one word of 1,100 characters is refused and 900 accepted. Four 2×2 tables repeated 130
// times give 520 cells, refused, while one 20×20 table of 400 is accepted. Tables four deep are
// refused and three accepted. A list of 600 items is refused and 500 accepted; two lists of 400
// give 800 and are refused.
const RefusedCase RefusedCases[] = {
    {"TwoMegabytesOnOneLine", Source::PlainText, QString(2'000'000, QLatin1Char('a')), PasteLimit::LayoutCharacters},
    {"TextPastTheDocumentSize", Source::PlainText, Repeated(Words, 4'200), PasteLimit::LayoutCharacters},
    {"OversizeMarkup", Source::Html, "<p>" + Repeated(Words, 25'001), PasteLimit::MarkupCharacters},
    {"ManyElements", Source::Html, Repeated(QStringLiteral("<span>x</span> "), 1'001), PasteLimit::Elements},
    {"TextBuiltPastTheDocumentSize", Source::Html, "<p>" + Repeated(Words, 4'200), PasteLimit::LayoutCharacters},
    {"ALongWord", Source::PlainText, QString(1'100, QLatin1Char('w')), PasteLimit::UnbrokenRuns},
    {"NestedBoldTags", Source::Html, Repeated(QStringLiteral("<b>"), 50'000) + 'x', PasteLimit::ElementNesting},
    {"NestingJustPastTheLimit", Source::Html, Repeated(QStringLiteral("<i>"), 900) + 'x', PasteLimit::ElementNesting},
    {"RepeatedTables", Source::Html,
     Repeated(QStringLiteral("<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>"), 130),
     PasteLimit::TableCells},
    {"RepeatedWideTables", Source::Html,
     Repeated("<table><tr>" + Repeated(QStringLiteral("<td>c</td>"), 20) + "</tr></table>", 30),
     PasteLimit::TableCells},
    {"RowsUnderAWideCell", Source::Html,
     "<table>" + Repeated(QStringLiteral("<tr><td colspan=20000>x</td></tr>"), 100) + "</table>",
     PasteLimit::TableCells},
    {"CellsWithoutATable", Source::Html, Repeated(QStringLiteral("<td>x</td>"), 600), PasteLimit::TableCells},
    {"RowsClosedAroundCells", Source::Html, Repeated(QStringLiteral("<td>x</td></tr>"), 10), PasteLimit::TableNesting},
    {"TablesInTables", Source::Html, Repeated(QStringLiteral("<table><tr><td>"), 4) + 'x', PasteLimit::TableNesting},
    {"LongList", Source::Html, "<ol>" + Repeated(QStringLiteral("<li>x</li>"), 600) + "</ol>", PasteLimit::ListItems},
    {"TwoLongLists", Source::Html, Repeated("<ul>" + Repeated(QStringLiteral("<li>x</li>"), 400) + "</ul>", 2),
     PasteLimit::ListItems},
    {"ManyEmoji", Source::PlainText, Repeated(QString::fromUtf8("\U0001F4C4 "), 200), PasteLimit::ColourGlyphs},
    {"HugeFont", Source::Html, "<p style=\"font-size:500pt\">" + Repeated(Words, 200) + "</p>", PasteLimit::Height},
    {"HugeMargins", Source::Html, Repeated(QStringLiteral("<p style=\"margin-top:100000px\">x</p>"), 30),
     PasteLimit::Height},
    {"ManyFontFamilies", Source::Html, FontFamilies(40), PasteLimit::FontFamilies},
    {"ParagraphInATableOfUnsureShape", Source::Html,
     QStringLiteral(R"(<p><span style="display:block"><table><tr><p>x)"), PasteLimit::TangledMarkup},
};

class PasteTooLarge : public ::testing::TestWithParam<RefusedCase> {};

// The paste is refused with its limit, and the text, its cursor and its undo history stay
// as they were.
TEST_P(PasteTooLarge, IsRefusedAndChangesNothing) {
    const RefusedCase& c = GetParam();
    PastingTextEdit text;
    text.setPlainText(QStringLiteral("agreement"));
    text.moveCursor(QTextCursor::End);
    QSignalSpy refused(&text, &PasteGuardedTextEdit::PasteRefused);
    const std::unique_ptr<QMimeData> data = c.source == Source::Html ? Html(c.content) : PlainText(c.content);

    text.insertFromMimeData(data.get());

    EXPECT_EQ(text.toPlainText(), QStringLiteral("agreement"));
    // Nine is the length of "agreement", so the cursor has not moved.
    EXPECT_EQ(text.textCursor().position(), 9);
    // A fresh setPlainText leaves no undo history, so any undo step here would come from the
    // refused paste.
    EXPECT_FALSE(text.document()->isUndoAvailable());
    ASSERT_EQ(refused.size(), 1);
    // The signal's first argument carries the limit that was passed.
    EXPECT_EQ(refused.front().front().value<PasteLimit>(), c.limit);
}

INSTANTIATE_TEST_SUITE_P(Pastes, PasteTooLarge, ::testing::ValuesIn(RefusedCases), CaseNames{});

// ---- Pastes within the limits -----------------------------------------------------

struct AcceptedCase {
    const char* name;
    Source source;
    QString content;
    const char* text;  // what the plain text of the paste begins with
};

const AcceptedCase AcceptedCases[] = {
    {"ALongWordWithinTheLimit", Source::PlainText, QString(900, QLatin1Char('w')), "www"},
    {"TextUpToTheDocumentSize", Source::PlainText, Repeated(Words, 3'800), "abcdefg"},
    {"DeepNesting", Source::Html, Repeated(QStringLiteral("<i>"), 800) + "deep", "deep"},
    {"ATableOfFourHundredCells", Source::Html,
     "<table>" + Repeated("<tr>" + Repeated(QStringLiteral("<td>c</td>"), 20) + "</tr>", 20) + "</table>", "c"},
    {"ThreeTablesDeep", Source::Html, Repeated(QStringLiteral("<table><tr><td>"), 3) + "inner", "inner"},
    {"AListOfFiveHundred", Source::Html, "<ul>" + Repeated(QStringLiteral("<li>item</li>"), 500) + "</ul>", "item"},
    {"StyledParagraphs", Source::Html, Repeated(QStringLiteral("<p style=\"color:#800\"><b>bold</b> text</p>"), 200),
     "bold text"},
};

class PasteWithinLimits : public ::testing::TestWithParam<AcceptedCase> {};

// The paste arrives, and the document it makes is within every limit of the layout's work.
TEST_P(PasteWithinLimits, ArrivesWithinTheLayoutLimits) {
    const AcceptedCase& c = GetParam();
    PastingTextEdit text;
    QSignalSpy refused(&text, &PasteGuardedTextEdit::PasteRefused);
    const std::unique_ptr<QMimeData> data = c.source == Source::Html ? Html(c.content) : PlainText(c.content);

    text.insertFromMimeData(data.get());

    EXPECT_TRUE(refused.isEmpty());
    EXPECT_TRUE(text.toPlainText().trimmed().startsWith(QString::fromUtf8(c.text)))
        << text.toPlainText().left(80).toStdString();
    // Measures the resulting document; a nullopt from LimitPassedBy means it passes no limit.
    const LayoutLoad load = MeasureLayout(*text.document(), PasteLimits::MostFontFamilies);
    EXPECT_EQ(LimitPassedBy(load), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Pastes, PasteWithinLimits, ::testing::ValuesIn(AcceptedCases), CaseNames{});

// Styled text keeps its inline styles; style sheets, which cost the parser most, are left
// out; a styled paste in the middle of a line stays on that line.
TEST(PasteGuardedTextEdit, KeepsInlineStylesAndLeavesStyleSheetsOut) {
    PastingTextEdit text;
    text.setPlainText(QStringLiteral("one  two"));
    QTextCursor middle = text.textCursor();
    // Position 4 lies between the two spaces of "one  two", so the paste lands mid-line.
    middle.setPosition(4);
    text.setTextCursor(middle);
    text.insertFromMimeData(
        Html(QStringLiteral("<style>b { color: red }</style><b>bold</b><span style=\"color:#0000ff\">blue</span>"))
            .get());

    EXPECT_EQ(text.toPlainText(), QStringLiteral("one boldblue two"));
    const auto formatAt = [&](int position) {
        QTextCursor at(text.document());
        at.setPosition(position);
        return at.charFormat();
    };
    // charFormat reads the character before the cursor: position 6 reads inside "bold" (characters
    // 4 to 7) and position 10 inside "blue" (8 to 11).
    EXPECT_EQ(formatAt(6).fontWeight(), QFont::Bold);
    // Not red shows that the style sheet's rule for b was never applied.
    EXPECT_NE(formatAt(6).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(formatAt(10).foreground().color(), QColor(Qt::blue));
}

}  // namespace
}  // namespace broadsider

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <limits>

#include "CaseNames.h"
#include "ui/widgets/LayoutLoad.h"
#include "ui/widgets/MarkupLoad.h"

namespace broadsider {
namespace {

using testing::CaseNames;

constexpr qint64 Unlimited = std::numeric_limits<qint64>::max();

struct ShapeCase {
    const char* name;
    const char* markup;
    qint64 elementDepths;
    qint64 tableCells;
    qint64 tableNesting;
    qint64 listItemSquares;
};

// The scan places elements where Qt's parser does.
const ShapeCase ShapeCases[] = {
    {"NestedUnclosed", "<b><i><u>x", 1 + 2 + 3, 0, 0, 0},
    {"EndTagClosesTheElementsInside", "<b><i>x</b><u>y", 1 + 2 + 1, 0, 0, 0},
    {"EndTagWithoutItsElementIsIgnored", "<b>x</i><u>y", 1 + 2, 0, 0, 0},
    {"CommentHidesTags", "<!-- <b><b><b> -->x<i>y", 1, 0, 0, 0},
    {"QuotedAttributeHoldsBrackets", R"(<span title="a > <b><b>">x<i>y)", 1 + 2, 0, 0, 0},
    {"SelfClosedAndChildlessTags", "<b/><br><img src=x><i>y", 1 + 1 + 1 + 1, 0, 0, 0},
    {"ParagraphsAndItemsDoNotNest", "<p>a<p>b<ul><li>c<li>d</ul>", 1 + 1 + 2 + 3 + 3, 0, 0, 4},
    {"CellWithoutARowGetsATable", "<td>x<td>y", 3 + 3, 2, 1, 0},
    {"RowsAndSpans", "<table><tr><td colspan=3>a<tr><td>b<td rowspan=2>c</table>", 1 + 2 + 3 + 2 + 3 + 3, 2 * (3 + 1),
     1, 0},
    {"TableInACell", "<table><tr><td><table><tr><td>x</table></table>", 1 + 2 + 3 + 4 + 5 + 6, 1 + 1, 2, 0},
};

class MarkupShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MarkupShape, FollowsTheParsersRules) {
    const ShapeCase& c = GetParam();
    const MarkupLoad load = MeasureMarkup(QString::fromUtf8(c.markup), Unlimited);
    EXPECT_EQ(load.elementDepths, c.elementDepths);
    EXPECT_EQ(load.tableCells, c.tableCells);
    EXPECT_EQ(load.tableNesting, c.tableNesting);
    EXPECT_EQ(load.listItemSquares, c.listItemSquares);
    EXPECT_FALSE(load.tangled);
}

INSTANTIATE_TEST_SUITE_P(Markup, MarkupShape, ::testing::ValuesIn(ShapeCases), CaseNames{});

struct MarkupCase {
    const char* name;
    QString markup;
};

QString Repeated(const char* piece, int times) { return QString::fromUtf8(piece).repeated(times); }

// Markup that Qt's parser shapes in its own ways: broken tables, stray end tags,
// paragraphs among tables and lists.
const MarkupCase HostileMarkup[] = {
    {"RowsClosedAroundCells", Repeated("<td>x</td></tr>", 6)},
    {"RowsWithoutATable", Repeated("<tr><td>x", 5) + Repeated("</tr><td>y", 5)},
    {"WideRowOverManyRows", "<table><tr>" + Repeated("<td>w", 30) + Repeated("<tr><td>x", 20) + "</table>"},
    {"SpansPushingColumns", "<table>" + Repeated("<tr><td rowspan=4 colspan=3>a<td>b", 8) + "</table>"},
    {"SectionsOutsideATable", Repeated("<tbody><tr><td>x<thead><tr><td>y", 4)},
    {"ParagraphInARow", "<p><table><tr><p>x<td>y<tr><td>z</table>"},
    {"ParagraphsClosingTables", Repeated("<p><b><table><tr><td>x<p>y", 4)},
    {"ListsInItems", "<ul><li>a<ul><li>b<li>c</ul><li>d" + Repeated("<li>e", 10) + "</ul>"},
    {"ItemsWithoutAList", Repeated("<li>x", 12) + "<ol>" + Repeated("<li>y", 7)},
    {"ListsInCells", "<table><tr><td><ol><li>a<li>b<td><ol><li>c</table>" + Repeated("<li>d", 5)},
    {"CellsInAnInlineElement", "<table><tr><b><td>a<i><td>b</b><td>c</table>"},
};

class MarkupAgainstQt : public ::testing::TestWithParam<MarkupCase> {};

// Never less than what Qt builds from the same markup: the cells and nesting of its
// tables and the items of its lists.
TEST_P(MarkupAgainstQt, CountsNoLessThanQtBuilds) {
    const QString& markup = GetParam().markup;
    const MarkupLoad scanned = MeasureMarkup(markup, Unlimited);
    QTextDocument built;
    QTextCursor(&built).insertFragment(QTextDocumentFragment::fromHtml(markup));
    const LayoutLoad qt = MeasureLayout(built, Unlimited);
    EXPECT_GE(scanned.tableCells, qt.tableCells);
    EXPECT_GE(scanned.tableNesting, qt.tableNesting);
    EXPECT_GE(scanned.listItemSquares, qt.listItemSquares);
}

INSTANTIATE_TEST_SUITE_P(Markup, MarkupAgainstQt, ::testing::ValuesIn(HostileMarkup), CaseNames{});

// A style element's text is what the parser would read as a style sheet: up to the next tag.
TEST(MarkupLoadTest, FindsTheStyleSheets) {
    const QString markup = QStringLiteral("<p>a<style type=\"text/css\">b { color: red }</style><STYLE>i{}</STYLE>");
    const MarkupLoad load = MeasureMarkup(markup, Unlimited);
    ASSERT_EQ(load.styleSheets.size(), 2);
    EXPECT_EQ(markup.mid(load.styleSheets[0].start, load.styleSheets[0].length), "b { color: red }");
    EXPECT_EQ(markup.mid(load.styleSheets[1].start, load.styleSheets[1].length), "i{}");
}

// Past its limit the scan stops reading: a hostile paste costs no more to refuse than one at the limit.
TEST(MarkupLoadTest, StopsOnceTheDepthsPassTheLimit) {
    const QString markup = Repeated("<b>", 100'000);
    const MarkupLoad load = MeasureMarkup(markup, 1'000);
    EXPECT_GT(load.elementDepths, 1'000);
    EXPECT_LE(load.elementDepths, 1'000 + 50);
}

}  // namespace
}  // namespace broadsider

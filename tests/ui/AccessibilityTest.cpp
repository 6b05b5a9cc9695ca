// The boards as a screen reader reads them, through Qt's accessibility interfaces.
#include <QAccessible>
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <vector>

#include "DuelFixture.h"
#include "QtPrinters.h"
#include "ui/main/ScreenReader.h"

namespace broadsider {
namespace {

using testing::DuelFixture;

struct Heard {
    QAccessible::Event type;
    QAccessibleInterface* about;
    QString name;
};

std::vector<Heard> gHeard;

void Listen(QAccessibleEvent* event) {
    QAccessibleInterface* about = event->accessibleInterface();
    gHeard.push_back({event->type(), about, about != nullptr ? about->text(QAccessible::Name) : QString()});
}

// The duel of DuelFixture as a screen reader that is listening meets it.
class Accessibility : public DuelFixture {
protected:
    void SetUp() override {
        DuelFixture::SetUp();
        gHeard.clear();
        ScreenReader::SetListener(Listen);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { ScreenReader::SetListener(nullptr); }

    QAccessibleInterface& Board(const char* name = "GameCanvas") const {
        return *QAccessible::queryAccessibleInterface(&driver->Widget(name));
    }
    QAccessibleTableInterface& Table(const char* name = "GameCanvas") const { return *Board(name).tableInterface(); }
    QString CellName(int row, int col, const char* board = "GameCanvas") const {
        return Table(board).cellAt(row, col)->text(QAccessible::Name);
    }
    bool HeardOf(QAccessible::Event type, QAccessibleInterface* about) const {
        for (const Heard& heard : gHeard)
            if (heard.type == type && heard.about == about) return true;
        return false;
    }
    void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
};

TEST_F(Accessibility, TheBoardIsATableNamedByItsTitleWithACellPerSquare) {
    QAccessibleInterface& board = Board();
    EXPECT_EQ(board.role(), QAccessible::Table);
    EXPECT_EQ(board.text(QAccessible::Name), QStringLiteral("Place Your Ships"));
    EXPECT_EQ(Table().rowCount(), 8);
    EXPECT_EQ(Table().columnCount(), 8);
    ASSERT_EQ(board.childCount(), 64);
    QAccessibleInterface* last = board.child(63);
    EXPECT_EQ(last->role(), QAccessible::Cell);
    EXPECT_EQ(last->text(QAccessible::Name), QStringLiteral("H8: untouched"));
    EXPECT_EQ(last->tableCellInterface()->rowIndex(), 7);
    EXPECT_EQ(last, Table().cellAt(7, 7)) << "a cell is handed back the same every time";
    EXPECT_EQ(board.indexOfChild(last), 63);
    EXPECT_TRUE(board.rect().contains(last->rect()));
    EXPECT_EQ(board.childAt(last->rect().center().x(), last->rect().center().y()), last);

    QAccessibleInterface& small = Board("ComputerCanvas");
    EXPECT_EQ(small.text(QAccessible::Name), QStringLiteral("Computer Attacks on You"));
    EXPECT_EQ(small.tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("A1: untouched"));
}

// Each cell says what the board shows there, in every phase.
TEST_F(Accessibility, CellsNameWhatTheBoardShows) {
    PlaceHumanFleet();   // through placement: (4,2)-(4,4) is the human's cruiser
    driver->ClickCell(0, 0);   // a hit on the computer's submarine
    driver->ClickCell(7, 7);   // a miss; the computer's first shot hits the cruiser at (4,4)
    Tick(15);
    EXPECT_EQ(CellName(0, 0), QStringLiteral("A1: hit"));
    EXPECT_EQ(CellName(7, 7), QStringLiteral("H8: miss"));
    EXPECT_EQ(CellName(4, 2), QStringLiteral("C5: untouched")) << "in play the own fleet is not shown";
    EXPECT_EQ(CellName(4, 4, "ComputerCanvas"), QStringLiteral("E5: hit"));

    driver->PressButton("SolveButton");
    EXPECT_EQ(CellName(0, 1), QStringLiteral("B1: ship")) << "revealed";
    EXPECT_EQ(CellName(0, 0), QStringLiteral("A1: hit"));

    driver->PressButton("NewGameButton");
    driver->ClickCell(2, 3);
    EXPECT_EQ(CellName(2, 3), QStringLiteral("D3: ship")) << "placed";
    EXPECT_EQ(CellName(2, 4), QStringLiteral("E3: ship"));
}

TEST_F(Accessibility, APuzzlesRowsAndColumnsAreDescribedByTheirClues) {
    EXPECT_EQ(Table().rowDescription(0), QString()) << "a duel has no clues";
    random.ExpectPlacement(6, 6, 0, 0, Orientation::Horizontal)
        .ExpectPlacement(6, 6, 2, 0, Orientation::Horizontal)
        .ExpectPlacement(6, 6, 4, 0, Orientation::Horizontal);
    driver->ChooseAndStart(0, 0);
    EXPECT_EQ(Board().text(QAccessible::Name), QStringLiteral("Broadsider Puzzle"));
    ASSERT_EQ(Table().rowCount(), 6);
    const QStringList rows = {"clue 2", "clue 0", "clue 2", "clue 0", "clue 3", "clue 0"};
    const QStringList columns = {"clue 3", "clue 3", "clue 1", "clue 0", "clue 0", "clue 0"};
    for (int line = 0; line < 6; ++line) {
        EXPECT_EQ(Table().rowDescription(line), rows[line]) << "row " << line;
        EXPECT_EQ(Table().columnDescription(line), columns[line]) << "column " << line;
    }
    driver->PressButton("SolveButton");
    EXPECT_EQ(CellName(4, 2), QStringLiteral("C5: ship"));
    EXPECT_EQ(CellName(5, 5), QStringLiteral("F6: miss"));
}

TEST_F(Accessibility, TheFocusedCellFollowsTheCursor) {
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    QAccessibleInterface* cursor = Table().cellAt(1, 1);
    EXPECT_EQ(Board().focusChild(), cursor);
    EXPECT_TRUE(cursor->state().focused);
    EXPECT_FALSE(Table().cellAt(0, 1)->state().focused);
    EXPECT_TRUE(HeardOf(QAccessible::Focus, Table().cellAt(0, 1)));
    EXPECT_TRUE(HeardOf(QAccessible::Focus, cursor));

    Press(Qt::Key_Tab);   // the board loses the keyboard: no cell is focused
    EXPECT_EQ(Board().focusChild(), nullptr);
    EXPECT_FALSE(cursor->state().focused);
}

// After a move the changed cells are named anew and the status line is spoken.
TEST_F(Accessibility, AShotIsHeardOnItsCellAndOnTheStatusLine) {
    PlaceHumanFleet();
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(&driver->Label("StatusLabel"));
    gHeard.clear();
    driver->ClickCell(0, 0);
    EXPECT_TRUE(HeardOf(QAccessible::NameChanged, Table().cellAt(0, 0)));
    EXPECT_FALSE(HeardOf(QAccessible::NameChanged, Table().cellAt(0, 1))) << "only changed cells";
    EXPECT_TRUE(HeardOf(QAccessible::NameChanged, status));

    driver->ClickCell(7, 7);
    gHeard.clear();
    Tick(15);   // the computer fires at (4,4)
    EXPECT_TRUE(HeardOf(QAccessible::NameChanged, Table("ComputerCanvas").cellAt(4, 4)));
    EXPECT_TRUE(HeardOf(QAccessible::NameChanged, status));
    EXPECT_EQ(std::count_if(gHeard.begin(), gHeard.end(), [](const Heard& h) { return h.about != nullptr &&
                                                                                      h.name == "E5: hit"; }),
              1);
}

TEST_F(Accessibility, ABoardOfAnotherSizeIsANewTable) {
    QAccessibleInterface* before = Table().cellAt(7, 7);
    ASSERT_NE(before, nullptr);
    driver->ChooseAndStart(2, 1);
    EXPECT_EQ(Table().rowCount(), 10);
    EXPECT_EQ(Board().childCount(), 100);
    EXPECT_EQ(CellName(9, 9), QStringLiteral("J10: untouched"));
    driver->ChooseAndStart(0, 1);
    EXPECT_EQ(Board().childCount(), 36);
    EXPECT_EQ(Table().cellAt(6, 6), nullptr);
}

}  // namespace
}  // namespace broadsider

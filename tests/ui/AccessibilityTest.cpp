// The boards as a screen reader reads them, through Qt's accessibility interfaces.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <vector>

#include "DuelFixture.h"
#include "QtPrinters.h"
#include "engine/FleetTable.h"
#include "ui/main/BoardWords.h"
#include "ui/main/GameChoices.h"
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

    // The board's rows, columns and children all say side x side, and its last child is the
    // corner cell.
    void ExpectTableOfSide(const char* board, int side) const {
        SCOPED_TRACE(board);
        const int cells = side * side;
        EXPECT_EQ(Table(board).rowCount(), side);
        EXPECT_EQ(Table(board).columnCount(), side);
        ASSERT_EQ(Board(board).childCount(), cells);
        QAccessibleInterface* corner = Board(board).child(cells - 1);
        ASSERT_NE(corner, nullptr);
        EXPECT_EQ(corner, Table(board).cellAt(side - 1, side - 1));
        EXPECT_TRUE(corner->text(QAccessible::Name).startsWith(CellCoordinate(side - 1, side - 1) + ':'));
        EXPECT_EQ(Board(board).indexOfChild(corner), cells - 1);
        EXPECT_EQ(Board(board).child(cells), nullptr);
    }
};

constexpr const char* BothBoards[] = {"GameCanvas", "ComputerCanvas"};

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
    PlaceHumanFleet();        // through placement: (4,2)-(4,4) is the human's cruiser
    driver->ClickCell(0, 0);  // a hit on the computer's submarine
    driver->ClickCell(7, 7);  // a miss; the computer's first shot hits the cruiser at (4,4)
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

// With Show My Fleet on, the small board names the player's ships not yet hit and tells
// which cell the computer fired at last; without it, only the shots.
TEST_F(Accessibility, WithMyFleetShownTheSmallBoardNamesShipsAndTheLastShot) {
    PlaceHumanFleet();        // the cruiser at (4,2)-(4,4)
    driver->ClickCell(7, 7);  // a miss
    Tick(15);                 // the computer hits (4,4) ...
    Tick(15);                 // ... and misses below it
    EXPECT_EQ(CellName(4, 2, "ComputerCanvas"), QStringLiteral("C5: untouched"));
    EXPECT_EQ(CellName(5, 4, "ComputerCanvas"), QStringLiteral("E6: miss"));

    gHeard.clear();
    window->findChild<QAction*>(QStringLiteral("ShowMyFleetAction"))->trigger();
    EXPECT_EQ(CellName(4, 2, "ComputerCanvas"), QStringLiteral("C5: ship"));
    EXPECT_EQ(CellName(4, 4, "ComputerCanvas"), QStringLiteral("E5: hit"));
    EXPECT_EQ(CellName(5, 4, "ComputerCanvas"), QStringLiteral("E6: miss, last shot"));
    EXPECT_EQ(CellName(7, 0, "ComputerCanvas"), QStringLiteral("A8: untouched"));
    EXPECT_TRUE(HeardOf(QAccessible::NameChanged, Table("ComputerCanvas").cellAt(4, 2)));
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
    for (const int line : {-1, 6, INT_MAX}) {
        EXPECT_EQ(Table().rowDescription(line), QString()) << "no row " << line;
        EXPECT_EQ(Table().columnDescription(line), QString()) << "no column " << line;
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

    Press(Qt::Key_Tab);  // the board loses the keyboard: no cell is focused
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
    Tick(15);  // the computer fires at (4,4)
    EXPECT_TRUE(HeardOf(QAccessible::NameChanged, Table("ComputerCanvas").cellAt(4, 4)));
    EXPECT_TRUE(HeardOf(QAccessible::NameChanged, status));
    EXPECT_EQ(std::count_if(gHeard.begin(), gHeard.end(),
                            [](const Heard& h) { return h.about != nullptr && h.name == "E5: hit"; }),
              1);
}

// Both boards are tables of the game at every moment, shown or hidden: the small board,
// hidden in a puzzle and told of no change, still follows every New Game.
TEST_F(Accessibility, BothBoardsFollowEveryNewGameShownOrHidden) {
    const std::vector<BoardFleets>& sizes = FleetTable();
    for (std::size_t from = 0; from < sizes.size(); ++from) {
        for (std::size_t to = 0; to < sizes.size(); ++to) {
            for (int mode = 0; mode < static_cast<int>(std::size(GameModeChoices)); ++mode) {
                SCOPED_TRACE(QStringLiteral("a duel on %1, then %2 on %3")
                                 .arg(sizes[from].difficulty, GameModeChoices[mode].caption, sizes[to].difficulty)
                                 .toStdString());
                driver->ChooseAndStart(static_cast<int>(from), GameModeRow(GameKind::Duel));
                for (const char* board : BothBoards) ExpectTableOfSide(board, static_cast<int>(sizes[from].side));
                driver->ChooseAndStart(static_cast<int>(to), mode);
                for (const char* board : BothBoards) ExpectTableOfSide(board, static_cast<int>(sizes[to].side));
            }
        }
    }
}

// Qt's bridge uses whatever cellAt hands back: off the board that is a stand-in that
// names no cell, is no child, and answers extents of 1 and not selected.
TEST_F(Accessibility, ACellOffTheBoardIsAHarmlessStandIn) {
    const Cell offTheBoard[] = {{-1, 0}, {0, -1}, {8, 0}, {0, 8}, {8, 8}, {INT_MAX, INT_MAX}, {INT_MIN, 0}};
    for (const char* board : BothBoards) {
        for (const Cell cell : offTheBoard) {
            SCOPED_TRACE(QStringLiteral("%1 at %2, %3").arg(board).arg(cell.row).arg(cell.col).toStdString());
            QAccessibleInterface* standIn = Table(board).cellAt(static_cast<int>(cell.row), static_cast<int>(cell.col));
            ASSERT_NE(standIn, nullptr);
            ASSERT_NE(standIn->tableCellInterface(), nullptr);
            EXPECT_EQ(standIn->tableCellInterface()->rowExtent(), 1);
            EXPECT_EQ(standIn->tableCellInterface()->columnExtent(), 1);
            EXPECT_FALSE(standIn->tableCellInterface()->isSelected());
            EXPECT_FALSE(standIn->isValid());
            EXPECT_EQ(standIn->text(QAccessible::Name), QString());
            EXPECT_EQ(Board(board).indexOfChild(standIn), -1);
        }
        for (const int index : {-1, 64, INT_MAX, INT_MIN}) EXPECT_EQ(Board(board).child(index), nullptr) << index;
    }
}

// A cell's interface is its address for a screen reader: the same while the board keeps
// its size, let go once the table is asked for a cell of another size. In between, with
// no screen reader listening and so no event, the old cell says nothing.
TEST_F(Accessibility, CellsStayWhileTheSizeStaysAndAreLetGoWithIt) {
    ScreenReader::SetListener(nullptr);
    const int duel = GameModeRow(GameKind::Duel);
    QAccessibleInterface* corner = Table().cellAt(7, 7);
    const QAccessible::Id id = QAccessible::uniqueId(corner);
    driver->ChooseAndStart(1, duel);  // 8x8 again
    EXPECT_EQ(Table().cellAt(7, 7), corner);

    driver->ChooseAndStart(0, duel);  // 6x6
    ASSERT_EQ(QAccessible::accessibleInterface(id), corner) << "nobody asked the table yet";
    EXPECT_FALSE(corner->isValid());
    EXPECT_EQ(corner->text(QAccessible::Name), QString());
    EXPECT_EQ(Board().indexOfChild(corner), -1);
    EXPECT_EQ(Table().cellAt(5, 5)->text(QAccessible::Name), QStringLiteral("F6: untouched"));
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << "let go";
}

}  // namespace
}  // namespace broadsider

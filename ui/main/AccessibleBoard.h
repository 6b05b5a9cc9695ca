#pragma once

#include <QAccessibleWidget>

#include <vector>

#include "AccessibleBoardCells.h"
#include "engine/Outcomes.h"

namespace broadsider {

class BoardCanvas;

// A board as a screen reader reads it: a table named by the board's title, with one cell
// per board cell, row by row, each named by its coordinate and what the board shows
// there ("A1: untouched", "J10: hit"); in a puzzle the rows and columns are described by
// their clues. The keyboard cursor's cell is the table's focused cell.
//
// The interface is made on demand, when an assistive technology first asks for the board;
// without one nothing of this exists and the board costs nothing more. Its rows, columns,
// children and cells are read from the board's game whenever asked, whether the board is
// shown or hidden, so they always agree with each other and with the game. Apart from
// that it remembers only what it last told, so that after a change it names only the
// cells that changed.
class AccessibleBoard : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleBoard(BoardCanvas* canvas);

    // Makes boards readable: hands Qt the factory of their interfaces. Must run before a
    // screen reader first asks for a board; more calls change nothing.
    static void Install();

    // What the window calls after the board's game changed, and after the keyboard cursor
    // moved or the board took the focus: the events that keep a screen reader up to date.
    static void BoardChanged(BoardCanvas& canvas);
    static void CursorMoved(BoardCanvas& canvas);

    // QAccessibleInterface
    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int rowCount() const override;
    int columnCount() const override;
    QString rowDescription(int row) const override;
    QString columnDescription(int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // What the cells ask of their table: the board's size now, and what it shows.
    int Side() const;
    bool IsOnBoard(Cell cell) const;
    QString CellName(Cell cell) const;
    QRect CellRect(Cell cell) const;
    bool IsFocusedCell(Cell cell) const;

private:
    BoardCanvas& Canvas() const;
    Cell CellOfIndex(int index) const;
    QAccessibleInterface* CellInterface(Cell cell) const;
    std::vector<QString> CellNames() const;
    void Refresh();

    mutable AccessibleBoardCells mCells;
    std::vector<QString> mToldNames;
    QString mToldTitle;
};

}  // namespace broadsider

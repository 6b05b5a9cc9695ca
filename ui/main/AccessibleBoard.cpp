#include "AccessibleBoard.h"

#include "AccessibleBoardCell.h"
#include "BoardCanvas.h"
#include "BoardWords.h"
#include "ScreenReader.h"
#include "engine/BroadsiderGame.h"
#include "ui/render/BoardPainter.h"

namespace broadsider {

namespace {

QAccessibleInterface* MakeBoardInterface(const QString& /*className*/, QObject* object) {
    auto* canvas = qobject_cast<BoardCanvas*>(object);
    return canvas != nullptr ? new AccessibleBoard(canvas) : nullptr;
}

// The interface of a board, made now if a screen reader is listening; null otherwise.
AccessibleBoard* ListenedBoard(BoardCanvas& canvas) {
    if (!ScreenReader::IsListening()) return nullptr;
    return dynamic_cast<AccessibleBoard*>(QAccessible::queryAccessibleInterface(&canvas));
}

void Send(QAccessibleInterface* about, QAccessible::Event event) {
    QAccessibleEvent change(about, event);
    ScreenReader::Tell(change);
}

}  // namespace

AccessibleBoard::AccessibleBoard(BoardCanvas* canvas)
    : QAccessibleWidget(canvas, QAccessible::Table), mToldNames(CellNames()), mToldTitle(text(QAccessible::Name)) {}

void AccessibleBoard::Install() {
    static const bool installed = [] {
        QAccessible::installFactory(MakeBoardInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void AccessibleBoard::BoardChanged(BoardCanvas& canvas) {
    if (AccessibleBoard* board = ListenedBoard(canvas)) board->Refresh();
}

void AccessibleBoard::CursorMoved(BoardCanvas& canvas) {
    AccessibleBoard* board = ListenedBoard(canvas);
    if (board == nullptr || !canvas.hasFocus()) return;
    if (QAccessibleInterface* cell = board->CellInterface({canvas.CursorRow(), canvas.CursorCol()}))
        Send(cell, QAccessible::Focus);
}

BoardCanvas& AccessibleBoard::Canvas() const { return *static_cast<BoardCanvas*>(widget()); }

int AccessibleBoard::Side() const {
    const BroadsiderGame* game = Canvas().Game();
    return game != nullptr ? static_cast<int>(game->GridSize()) : 0;
}

bool AccessibleBoard::IsOnBoard(Cell cell) const {
    const int side = Side();
    return cell.row >= 0 && cell.row < side && cell.col >= 0 && cell.col < side;
}

Cell AccessibleBoard::CellOfIndex(int index) const {
    const int side = Side();
    return {index / side, index % side};
}

// The cell's interface, or null for a cell off the board.
QAccessibleInterface* AccessibleBoard::CellInterface(Cell cell) const {
    if (!IsOnBoard(cell)) return nullptr;
    const int side = Side();
    return mCells.At(const_cast<AccessibleBoard&>(*this), side, static_cast<int>(cell.row * side + cell.col));
}

QString AccessibleBoard::text(QAccessible::Text kind) const {
    const BroadsiderGame* game = Canvas().Game();
    if (kind != QAccessible::Name || game == nullptr) return QAccessibleWidget::text(kind);
    return BoardTitle(*game, Canvas().Shows());
}

int AccessibleBoard::childCount() const { return Side() * Side(); }

QAccessibleInterface* AccessibleBoard::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return CellInterface(CellOfIndex(index));
}

// Only a cell of the board at its present size is a child: a cell left from another size
// is not, until the table lets it go.
int AccessibleBoard::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const AccessibleBoardCell*>(child);
    if (cell == nullptr || cell->parent() != this || !cell->isValid()) return -1;
    return cell->rowIndex() * Side() + cell->columnIndex();
}

QAccessibleInterface* AccessibleBoard::childAt(int x, int y) const {
    for (int index = 0; index < childCount(); ++index) {
        if (CellRect(CellOfIndex(index)).contains(x, y)) return child(index);
    }
    return nullptr;
}

QAccessibleInterface* AccessibleBoard::focusChild() const {
    const BoardCanvas& canvas = Canvas();
    if (!canvas.hasFocus()) return nullptr;
    return CellInterface({canvas.CursorRow(), canvas.CursorCol()});
}

void* AccessibleBoard::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Qt 6.4's AT-SPI bridge reads the table cell interface of whatever cellAt hands back,
// without a check, for GetRowExtentAt, GetColumnExtentAt, IsSelected and
// GetRowColumnExtentsAtIndex: null would crash the program on any client's request
// with a row or column off the board. So off the board it gets the stand-in cell, which
// names nothing and answers extents of 1 and not selected.
QAccessibleInterface* AccessibleBoard::cellAt(int row, int column) const {
    QAccessibleInterface* cell = CellInterface({row, column});
    return cell != nullptr ? cell : mCells.NoCell(const_cast<AccessibleBoard&>(*this));
}

int AccessibleBoard::rowCount() const { return Side(); }
int AccessibleBoard::columnCount() const { return Side(); }

QString AccessibleBoard::rowDescription(int row) const {
    const BroadsiderGame* game = Canvas().Game();
    if (game == nullptr || !IsOnBoard({row, 0})) return {};
    return RowDescription(*game, Canvas().Shows(), row);
}

QString AccessibleBoard::columnDescription(int column) const {
    const BroadsiderGame* game = Canvas().Game();
    if (game == nullptr || !IsOnBoard({0, column})) return {};
    return ColumnDescription(*game, Canvas().Shows(), column);
}

QString AccessibleBoard::CellName(Cell cell) const {
    const BroadsiderGame* game = Canvas().Game();
    return game != nullptr ? broadsider::CellName(*game, Canvas().Shows(), cell.row, cell.col, Canvas().View())
                           : QString();
}

// The cell's square on the screen, laid out as the board paints it.
QRect AccessibleBoard::CellRect(Cell cell) const {
    const BoardCanvas& canvas = Canvas();
    if (canvas.Game() == nullptr) return {};
    const BoardGeometry board = canvas.Geometry();
    const QPoint corner(static_cast<int>(board.left + cell.col * board.cell),
                        static_cast<int>(board.top + cell.row * board.cell));
    return {canvas.mapToGlobal(corner), QSize(static_cast<int>(board.cell), static_cast<int>(board.cell))};
}

bool AccessibleBoard::IsFocusedCell(Cell cell) const {
    const BoardCanvas& canvas = Canvas();
    return canvas.hasFocus() && Cell{canvas.CursorRow(), canvas.CursorCol()} == cell;
}

std::vector<QString> AccessibleBoard::CellNames() const {
    std::vector<QString> names;
    for (int index = 0; index < childCount(); ++index) names.push_back(CellName(CellOfIndex(index)));
    return names;
}

// Tells what changed since last told: a board of another size is a new table; otherwise
// the title and each cell whose name changed.
void AccessibleBoard::Refresh() {
    std::vector<QString> names = CellNames();
    const QString title = text(QAccessible::Name);
    if (names.size() != mToldNames.size()) {
        mToldNames = std::move(names);
        mToldTitle = title;
        QAccessibleTableModelChangeEvent reset(widget(), QAccessibleTableModelChangeEvent::ModelReset);
        ScreenReader::Tell(reset);
        Send(this, QAccessible::NameChanged);
        return;
    }
    if (title != mToldTitle) {
        mToldTitle = title;
        Send(this, QAccessible::NameChanged);
    }
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == mToldNames[index]) continue;
        mToldNames[index] = names[index];
        Send(child(static_cast<int>(index)), QAccessible::NameChanged);
    }
}

}  // namespace broadsider

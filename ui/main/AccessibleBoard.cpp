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
    : QAccessibleWidget(canvas, QAccessible::Table), mToldNames(CellNames()), mToldTitle(text(QAccessible::Name)) {
    mCells.assign(mToldNames.size(), 0);
}

AccessibleBoard::~AccessibleBoard() { ForgetCells(); }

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
    if (QAccessibleInterface* cell = board->cellAt(static_cast<int>(canvas.CursorRow()),
                                                   static_cast<int>(canvas.CursorCol())))
        Send(cell, QAccessible::Focus);
}

BoardCanvas& AccessibleBoard::Canvas() const { return *static_cast<BoardCanvas*>(widget()); }

int AccessibleBoard::Side() const {
    const BroadsiderGame* game = Canvas().Game();
    return game != nullptr ? static_cast<int>(game->GridSize()) : 0;
}

QString AccessibleBoard::text(QAccessible::Text kind) const {
    const BroadsiderGame* game = Canvas().Game();
    if (kind != QAccessible::Name || game == nullptr) return QAccessibleWidget::text(kind);
    return BoardTitle(*game, Canvas().Shows());
}

int AccessibleBoard::childCount() const { return static_cast<int>(mCells.size()); }

// Cells are made and registered when first asked for, and the same one is handed back
// from then on: its id is its address for the screen reader.
QAccessibleInterface* AccessibleBoard::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    QAccessible::Id& id = mCells[static_cast<std::size_t>(index)];
    if (id == 0) {
        auto* cell = new AccessibleBoardCell(const_cast<AccessibleBoard&>(*this), index / Side(), index % Side());
        id = QAccessible::registerAccessibleInterface(cell);
    }
    return QAccessible::accessibleInterface(id);
}

int AccessibleBoard::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const AccessibleBoardCell*>(child);
    if (cell == nullptr || cell->parent() != this) return -1;
    return cell->rowIndex() * Side() + cell->columnIndex();
}

QAccessibleInterface* AccessibleBoard::childAt(int x, int y) const {
    for (int index = 0; index < childCount(); ++index) {
        if (CellRect(index / Side(), index % Side()).contains(x, y)) return child(index);
    }
    return nullptr;
}

QAccessibleInterface* AccessibleBoard::focusChild() const {
    const BoardCanvas& canvas = Canvas();
    if (!canvas.hasFocus()) return nullptr;
    return cellAt(static_cast<int>(canvas.CursorRow()), static_cast<int>(canvas.CursorCol()));
}

void* AccessibleBoard::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* AccessibleBoard::cellAt(int row, int column) const {
    const int side = Side();
    if (row < 0 || row >= side || column < 0 || column >= side) return nullptr;
    return child(row * side + column);
}

int AccessibleBoard::rowCount() const { return Side(); }
int AccessibleBoard::columnCount() const { return Side(); }

QString AccessibleBoard::rowDescription(int row) const {
    const BroadsiderGame* game = Canvas().Game();
    return game != nullptr ? RowDescription(*game, Canvas().Shows(), row) : QString();
}

QString AccessibleBoard::columnDescription(int column) const {
    const BroadsiderGame* game = Canvas().Game();
    return game != nullptr ? ColumnDescription(*game, Canvas().Shows(), column) : QString();
}

QString AccessibleBoard::CellName(int row, int column) const {
    const BroadsiderGame* game = Canvas().Game();
    return game != nullptr ? broadsider::CellName(*game, Canvas().Shows(), row, column) : QString();
}

// The cell's square on the screen, laid out as the board paints it.
QRect AccessibleBoard::CellRect(int row, int column) const {
    const BoardCanvas& canvas = Canvas();
    const BroadsiderGame* game = canvas.Game();
    if (game == nullptr) return {};
    const BoardGeometry board =
        canvas.Shows() == BoardCanvas::Board::Main
            ? MainBoardGeometry(game->GridSize(), canvas.width(), canvas.height(), game->PlayMode())
            : SmallBoardGeometry(game->GridSize(), canvas.width(), canvas.height());
    const QPoint corner(static_cast<int>(board.left + column * board.cell), static_cast<int>(board.top + row * board.cell));
    return {canvas.mapToGlobal(corner), QSize(static_cast<int>(board.cell), static_cast<int>(board.cell))};
}

bool AccessibleBoard::IsFocusedCell(int row, int column) const {
    const BoardCanvas& canvas = Canvas();
    return canvas.hasFocus() && canvas.CursorRow() == row && canvas.CursorCol() == column;
}

std::vector<QString> AccessibleBoard::CellNames() const {
    const int side = Side();
    std::vector<QString> names;
    for (int index = 0; index < side * side; ++index) names.push_back(CellName(index / side, index % side));
    return names;
}

// Tells what changed since last told: a board of another size is a new table; otherwise
// the title and each cell whose name changed.
void AccessibleBoard::Refresh() {
    std::vector<QString> names = CellNames();
    const QString title = text(QAccessible::Name);
    if (names.size() != mToldNames.size()) {
        ForgetCells();
        mCells.assign(names.size(), 0);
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

void AccessibleBoard::ForgetCells() {
    for (const QAccessible::Id id : mCells) {
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
    mCells.clear();
}

}  // namespace broadsider

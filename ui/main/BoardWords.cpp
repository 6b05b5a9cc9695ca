/*
 * Puts the boards into the words a screen reader speaks. A cell's name joins its spreadsheet-style
 * coordinate with a word for what the board shows there. The main board's word comes from the same
 * cell content the painter uses. The computer's board's word comes from its shot marks and, when
 * the player's fleet is shown, from the ships and the latest shot. Titles and row and column clues
 * are read from the game.
 */
#include "BoardWords.h"

#include "engine/BroadsiderGame.h"
#include "ui/render/BoardPainter.h"

namespace broadsider {

namespace {

const char* MainBoardWord(const BroadsiderGame& game, int64_t row, int64_t col) {
    // Any content not listed here reads as untouched.
    switch (MainBoardCellContent(game, row, col)) {
    case MainCellContent::MarkedWater: return "marked water";
    case MainCellContent::Miss: return "miss";
    case MainCellContent::Ship: return "ship";
    case MainCellContent::Hit: return "hit";
    default: return "untouched";
    }
}

const char* ComputerBoardWord(const BroadsiderGame& game, int64_t row, int64_t col, OwnFleet fleet) {
    switch (game.ComputerMarkAt(row, col)) {
    case ShotMark::Miss: return "miss";
    case ShotMark::Hit: return "hit";
    // A shot mark takes precedence over a ship, so a hit ship says "hit"; an unshot ship is named
    // only when the fleet is shown.
    default: return fleet == OwnFleet::Shown && game.HasShipAt(row, col) ? "ship" : "untouched";
    }
}

bool IsLastShot(const SmallBoardView& view, int64_t row, int64_t col) {
    // The latest shot is named only while the fleet is shown.
    return view.fleet == OwnFleet::Shown && view.lastShot == Cell{row, col};
}

bool ShowsClues(const BroadsiderGame& game, BoardCanvas::Board board) {
    // Only the main board has clues, and only when it shows them.
    return board == BoardCanvas::Board::Main && MainBoardShowsClues(game);
}

}  // namespace

// Columns past Z go on as a spreadsheet's do: AA, AB, ...
QString CellCoordinate(int64_t row, int64_t col) {
    QString letters;
    // Bijective base 26: col 27 gives rest 28 and letter B, then rest 1 and letter A, so "AB"; col
    // 25 gives "Z" and col 26 gives "AA".
    for (int64_t rest = col + 1; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QLatin1Char(static_cast<char>('A' + (rest - 1) % 26)));
    // Rows count from 1, so row 9, col 0 gives "A10".
    return letters + QString::number(row + 1);
}

QString CellName(const BroadsiderGame& game, BoardCanvas::Board board, int64_t row, int64_t col,
                 const SmallBoardView& view) {
    if (board == BoardCanvas::Board::Main)
        return CellCoordinate(row, col) + QStringLiteral(": ") + QLatin1String(MainBoardWord(game, row, col));
    // Only the computer's board uses the view; the main board ignores it.
    return CellCoordinate(row, col) + QStringLiteral(": ") +
           QLatin1String(ComputerBoardWord(game, row, col, view.fleet)) +
           (IsLastShot(view, row, col) ? QStringLiteral(", last shot") : QString());
}

QString BoardTitle(const BroadsiderGame& game, BoardCanvas::Board board) {
    return board == BoardCanvas::Board::Main ? QString::fromStdString(MainBoardTitle(game))
                                             : QString::fromLatin1(ComputerBoardTitle);
}

QString RowDescription(const BroadsiderGame& game, BoardCanvas::Board board, int64_t row) {
    // Without clues the description is empty, so the row or column is left undescribed.
    return ShowsClues(game, board) ? QStringLiteral("clue %1").arg(game.GetRowClue(row)) : QString();
}

QString ColumnDescription(const BroadsiderGame& game, BoardCanvas::Board board, int64_t col) {
    return ShowsClues(game, board) ? QStringLiteral("clue %1").arg(game.GetColumnClue(col)) : QString();
}

}  // namespace broadsider

#pragma once

#include <QString>

#include <cstdint>

#include "BoardCanvas.h"

namespace broadsider {

class BroadsiderGame;

// The boards in words, as a screen reader speaks them.

// A cell's coordinate: its column's letter and its row's number from 1, "A1" to "J10".
QString CellCoordinate(int64_t row, int64_t col);

// A cell's name: its coordinate and what the board shows there, "A1: untouched". The
// main board says "untouched", "marked water", "miss", "hit" or "ship" (a ship segment
// drawn there);
// the small board of the computer's shots "untouched", "miss" or "hit", and with the
// player's fleet shown "ship" for a ship not yet hit, and ", last shot" after the
// computer's latest shot ("D4: miss, last shot").
QString CellName(const BroadsiderGame& game, BoardCanvas::Board board, int64_t row, int64_t col,
                 const SmallBoardView& view = {});

// The board's title, which names its table.
QString BoardTitle(const BroadsiderGame& game, BoardCanvas::Board board);

// What describes a row or a column of the board: its clue in a puzzle, "clue 3";
// otherwise nothing.
QString RowDescription(const BroadsiderGame& game, BoardCanvas::Board board, int64_t row);
QString ColumnDescription(const BroadsiderGame& game, BoardCanvas::Board board, int64_t col);

}  // namespace broadsider

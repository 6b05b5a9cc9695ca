#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameCodes.h"
#include "Opponents.h"
#include "LogicPuzzle.h"
#include "Outcomes.h"
#include "Random.h"
#include "ShotRecord.h"

namespace broadsider {

// The whole game in one object: board size, mode, phase and turn, both fleets, both
// shot records, the puzzle's clues and the fleet the human places.
//
// Every board is a flat row-major list, index = row * Cols() + col. Queries answer
// 0, false or the empty text outside the board; commands refuse what the rules do not
// allow and change nothing then. A board side below 1 or above MaxBoardSide gives an
// empty board (0 x 0): every query then answers neutrally and every command refuses.
//
// Placing a ship and firing come twice: as a typed outcome to branch on (PlaceNextShip,
// FireHumanShot, FireComputerShot) and as the text that reports it (PlacePlayerShip,
// HumanAttack, ComputerAttack). The integer queries of the game's codes (Mode, State,
// CurrentTurn, ShipOrientation, GetCellState, GetComputerCellState) have typed twins.
//
// A puzzle is random (its fleet laid out as the constructor draws it) or a logic puzzle
// made from a generated LogicPuzzle: the same game in the same mode, whose fleet, clues and
// uncovered givens come from the puzzle.
class BroadsiderGame {
public:
    static constexpr int64_t MaxBoardSide = ShotRecord::MaxSide;

    BroadsiderGame(int64_t rows, int64_t cols, int64_t mode);  // draws from SharedRandom()
    BroadsiderGame(int64_t rows, int64_t cols, int64_t mode, RandomSource& random);
    BroadsiderGame(int64_t rows, int64_t cols, GameMode mode, RandomSource& random);
    // A logic puzzle in play: its solution hidden, its givens uncovered in the human's
    // record (a ship as Hit, water as Miss). A puzzle whose solution does not answer it
    // (SolutionFits) gives an empty board. Givens that already show the whole fleet give
    // a game won from the start.
    BroadsiderGame(const LogicPuzzle& puzzle, RandomSource& random);

    int64_t Cols() const;
    std::string ComputerAttack();
    int64_t CurrentShipIndex() const;
    int64_t CurrentTurn() const;
    void GeneratePuzzle();
    int64_t GetCellState(int64_t row, int64_t col) const;
    int64_t GetColumnClue(int64_t col) const;
    int64_t GetComputerCellState(int64_t row, int64_t col) const;
    std::string GetCurrentShipName() const;
    int64_t GetCurrentShipSize() const;
    const std::vector<int64_t>& GetPlayerShipSizes() const;
    int64_t GetRowClue(int64_t row) const;
    std::vector<int64_t> GetShipPlacementPreview(int64_t row, int64_t col) const;
    std::string GetShipPositionAt(int64_t row, int64_t col) const;
    // The segment of the human's own fleet at the cell (the hidden fleet in a puzzle),
    // whatever Show Solution revealed there.
    std::string GetHumanFleetPositionAt(int64_t row, int64_t col) const;
    int64_t GridSize() const;
    bool HasShipAt(int64_t row, int64_t col) const;
    std::string HumanAttack(int64_t row, int64_t col);
    int64_t Mode() const;
    std::string PlacePlayerShip(int64_t row, int64_t col);
    void ResetShipPlacement();
    bool RevealCell(int64_t row, int64_t col);
    int64_t Rows() const;
    int64_t ShipOrientation() const;
    void ShowSolution();
    int64_t State() const;
    void ToggleShipOrientation();
    int64_t GetFoundShipsCount() const;
    int64_t GetTotalShipsCount() const;
    std::string GetShipNameBySize(int64_t size) const;
    int64_t GetFoundShipCountBySize(int64_t size) const;
    int64_t GetTotalShipCountBySize(int64_t size) const;

    // Typed commands: each changes the game as its text twin does and tells what happened.
    PlacementResult PlaceNextShip(int64_t row, int64_t col);
    ShotOutcome FireHumanShot(int64_t row, int64_t col);
    ComputerShot FireComputerShot();

    // Who chooses the computer's shots: Standard unless set. A value the opponent table
    // does not hold is refused (false) and changes nothing.
    bool SetComputerOpponent(Opponent opponent);
    Opponent ComputerOpponent() const;

    // Typed queries of the game's codes.
    GameMode PlayMode() const;
    GameState Phase() const;
    Turn WhoseTurn() const;
    Orientation NextShipOrientation() const;
    ShotMark MarkAt(int64_t row, int64_t col) const;          // the human's record
    ShotMark ComputerMarkAt(int64_t row, int64_t col) const;  // the computer's record

    // Logic puzzles. Every game not made from a LogicPuzzle is Random and has no givens.
    PuzzleKind Kind() const;
    bool IsGiven(int64_t row, int64_t col) const;  // uncovered from the start; false off the board
    bool SolutionShown() const;                    // Show Solution was used: the player gave up

    // The player's notes on the main board: a mark on an untouched cell of the human's
    // record, while the game is played, for water the player has worked out. A mark
    // reveals nothing and is not a shot; a cell that gets uncovered loses its mark.
    bool ToggleWaterMark(int64_t row, int64_t col);  // false, and nothing changes, where no mark can go
    bool HasWaterMark(int64_t row, int64_t col) const;

private:
    // Called at every ship start of a census scan; answers whether that ship counts.
    using CensusStep = std::function<bool(int64_t row, int64_t col, std::vector<bool>& visited)>;

    // Board model
    void SetUpBoard(int64_t rows, int64_t cols);
    int64_t GetIndex(int64_t row, int64_t col) const;
    bool IsOnBoard(int64_t row, int64_t col) const;
    bool HasCells() const;
    void InitializeShipSizes();
    std::string GetShipName(int64_t size) const;
    bool HasShipToPlace() const;
    const std::vector<bool>& FleetGrid(bool useSolution) const;
    const std::vector<bool>& SearchedFleet() const;
    bool IsShipCell(const std::vector<bool>& fleet, int64_t row, int64_t col) const;
    int64_t Draw(int64_t low, int64_t high);

    // Fleet placement
    bool CanPlacePlayerShip(int64_t row, int64_t col, int64_t size, bool horizontal) const;
    bool CanPlaceComputerShip(int64_t row, int64_t col, int64_t size, bool horizontal) const;
    void PlacePlayerShipAt(int64_t row, int64_t col, int64_t size, bool horizontal);
    void PlaceComputerShip(int64_t row, int64_t col, int64_t size, bool horizontal);
    void PlaceShipRandomly(int64_t size);
    void PlaceComputerShipRandomly(int64_t size);
    void GenerateComputerShips();
    bool RunsPastEdge(int64_t row, int64_t col, int64_t size, bool horizontal) const;
    bool HasRoomFor(const std::vector<bool>& fleet, int64_t row, int64_t col, int64_t size, bool horizontal) const;
    void SetShipCells(std::vector<bool>& fleet, int64_t row, int64_t col, int64_t size, bool horizontal);
    void PlaceRandomlyInto(std::vector<bool>& fleet, int64_t size);

    // Victory
    bool CheckPlayerWin() const;
    bool CheckComputerWin() const;
    bool EveryShipCellHit(const std::vector<bool>& fleet, const std::vector<ShotMark>& record) const;

    // Puzzle and Show Solution
    void CalculateClues();
    void GiveUpDuel();
    void RevealUnfoundShips(const std::vector<bool>& fleet);
    void UncoverGivens(const std::vector<GivenCell>& givens);

    // Ship recognition
    std::string SegmentOf(const std::vector<bool>& fleet, int64_t row, int64_t col) const;
    void GetShipCells(int64_t row, int64_t col, std::vector<int64_t>& cells, bool useSolution) const;
    bool IsCompleteShipFound(int64_t row, int64_t col, std::vector<bool>& visited) const;
    bool IsCompleteComputerShipFound(int64_t row, int64_t col, std::vector<bool>& visited) const;
    bool IsCompleteFleetShipFound(int64_t row, int64_t col, std::vector<bool>& visited, bool useSolution) const;

    // Fleet census, one variant per mode
    int64_t GetTotalShipsCountPuzzle() const;
    int64_t GetTotalShipsCountTwoPlayer() const;
    int64_t GetFoundShipsCountPuzzle() const;
    int64_t GetFoundShipsCountTwoPlayer() const;
    int64_t GetTotalShipCountBySizePuzzle(int64_t size) const;
    int64_t GetTotalShipCountBySizeTwoPlayer(int64_t size) const;
    int64_t GetFoundShipCountBySizePuzzle(int64_t size) const;
    int64_t GetFoundShipCountBySizeTwoPlayer(int64_t size) const;
    int64_t ScanFleet(bool useSolution, bool startsOnHitsOnly, const CensusStep& step) const;
    int64_t CountShips(bool useSolution, std::optional<int64_t> size) const;
    int64_t CountFoundShips(bool useSolution) const;
    int64_t CountFoundShipsOfSize(bool useSolution, int64_t size) const;
    void CollectShip(int64_t row, int64_t col, std::vector<int64_t>& cells, bool useSolution,
                     std::vector<bool>& visited) const;
    bool AllCellsHit(const std::vector<int64_t>& cells) const;

    std::vector<int64_t> mColClues;
    Opponent mOpponent = Opponent::Standard;
    int64_t mCols = 0;
    std::vector<ShotMark> mComputerGrid;  // the computer's shots at the human
    std::vector<bool> mComputerShips;     // the computer's fleet
    std::vector<bool> mGivenCells;        // a logic puzzle's givens
    int64_t mCurrentShipIndex = 0;
    Turn mCurrentTurn = Turn::Human;
    GameMode mGameMode = GameMode::Puzzle;
    GameState mGameState = GameState::Placement;
    std::vector<ShotMark> mPlayerGrid;  // the human's shots or reveals
    std::vector<int64_t> mPlayerShipSizes;
    std::vector<int64_t> mRowClues;
    int64_t mRows = 0;
    Orientation mShipOrientation = Orientation::Horizontal;
    PuzzleKind mPuzzleKind = PuzzleKind::Random;
    bool mSolutionShown = false;
    std::vector<bool> mWaterMarks;    // the player's notes on the human's record
    std::vector<bool> mSolutionGrid;  // puzzle: the hidden fleet; duel: the human's fleet

    RandomSource* mRandom;  // every draw of this game; not owned
};

// Inline: the census and the placement call these for every cell they look at.
inline int64_t BroadsiderGame::GetIndex(int64_t row, int64_t col) const { return row * mCols + col; }

inline bool BroadsiderGame::IsOnBoard(int64_t row, int64_t col) const {
    return row >= 0 && row < mRows && col >= 0 && col < mCols;
}

}  // namespace broadsider

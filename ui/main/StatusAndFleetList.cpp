// The window's texts: the status line, the placement instructions and the fleet list,
// all rebuilt from the game on every change.
#include "winMain.h"

#include <QAccessible>
#include <QLabel>

#include "AccessibleBoard.h"
#include "BoardCanvas.h"
#include "ScreenReader.h"
#include "engine/FleetTable.h"
#include "ui/widgets/CustomButton.h"

namespace broadsider {

namespace {

QString Number(int64_t value) { return QString::number(value); }

QString OrientationName(Orientation orientation) {
    return orientation == Orientation::Horizontal ? QStringLiteral("Horizontal") : QStringLiteral("Vertical");
}

}  // namespace

void winMain::UpdateDisplay() {
    ComputerCanvas->SetView(
        {mRemembered.showMyFleet ? OwnFleet::Shown : OwnFleet::Hidden, mSession.LastComputerShot()});
    GameCanvas->repaint();
    if (ComputerCanvas->isVisible()) ComputerCanvas->repaint();

    const bool placing = Game()->Phase() == GameState::Placement;
    OrientationButton->setVisible(placing);
    OrientationButton->setEnabled(placing);
    ResetPlacementButton->setVisible(placing);
    ResetPlacementButton->setEnabled(placing);
    PlacementInstructionLabel->setVisible(placing);
    ShipListLabel->setVisible(!placing);
    ScoreLabel->setVisible(!placing);

    WriteStatusTexts();
    ScoreLabel->setText(ScoreText());
    // While placing, the hidden fleet list keeps its last text.
    if (!placing) {
        ShipListLabel->setText(GetEnhancedShipListText() + QStringLiteral("\n\nFound: ") +
                               Number(Game()->GetFoundShipsCount()) + QStringLiteral("/") +
                               Number(Game()->GetTotalShipsCount()) + QStringLiteral(" ships"));
    }
    TellScreenReaders();
    ScheduleComputerTurnIfDue();
}

// A screen reader hears of every cell that changed on the boards, and the status line
// is spoken after every move without taking the focus from the board.
void winMain::TellScreenReaders() {
    if (!ScreenReader::IsListening()) return;
    AccessibleBoard::BoardChanged(*GameCanvas);
    if (ComputerCanvas->isVisible()) AccessibleBoard::BoardChanged(*ComputerCanvas);
    QAccessibleEvent status(StatusLabel, QAccessible::NameChanged);
    ScreenReader::Tell(status);
    if (ScoreLabel->isVisible() && ScoreLabel->text() != mToldScore) {
        mToldScore = ScoreLabel->text();
        QAccessibleEvent score(ScoreLabel, QAccessible::NameChanged);
        ScreenReader::Tell(score);
    }
}

// The player's own shots and misses, in puzzles and duels alike.
QString winMain::ScoreText() const {
    return QStringLiteral("Shots: %1, Misses: %2").arg(mSession.Shots()).arg(mSession.Misses());
}

// How a won puzzle went, under the result: its score, or for a logic puzzle solved
// without a miss, the praise it earns (short enough for the result's large letters).
QString winMain::PuzzleResultText() const {
    if (Game()->Kind() == PuzzleKind::Logic && mSession.Misses() == 0)
        return QStringLiteral("\nShots: %1. Perfect: no misses").arg(mSession.Shots());
    return QStringLiteral("\n") + ScoreText();
}

void winMain::WriteStatusTexts() {
    const QString found = Number(Game()->GetFoundShipsCount());
    const QString total = Number(Game()->GetTotalShipsCount());
    switch (Game()->Phase()) {
    case GameState::Placement: {
        const QString name = QString::fromStdString(Game()->GetCurrentShipName());
        const QString orientation = OrientationName(Game()->NextShipOrientation());
        StatusLabel->setText(QStringLiteral("SHIP PLACEMENT PHASE\nPlace your ") + name + QStringLiteral(" (size ") +
                             Number(Game()->GetCurrentShipSize()) + QStringLiteral(")\nCurrent orientation: ") +
                             orientation);
        PlacementInstructionLabel->setText(QStringLiteral("Click to place ") + name +
                                           QStringLiteral("\nPress R to rotate\nOrientation: ") + orientation);
        break;
    }
    case GameState::Playing:
        if (Game()->PlayMode() == GameMode::Puzzle) {
            StatusLabel->setText(QStringLiteral("Ships found: ") + found + QStringLiteral(" / ") + total +
                                 (Game()->SolutionShown()
                                      ? QStringLiteral("\nSolution shown: this puzzle counts as given up.")
                                      : QStringLiteral("\nClick cells to reveal. Use number clues as guides!")));
        } else {
            StatusLabel->setText(QStringLiteral("Player Ships: ") + found + QStringLiteral(" / ") + total +
                                 (Game()->WhoseTurn() == Turn::Human ? QStringLiteral("\nYour turn! Click to attack.")
                                                                     : QStringLiteral("\nComputer's turn...")));
        }
        break;
    case GameState::PlayerWon:
        StatusLabel->setText(QStringLiteral("Congratulations! You won the game!") +
                             (Game()->PlayMode() == GameMode::Puzzle ? PuzzleResultText() : QString()));
        SetStatusStyle(QColor(0, 128, 0), ResultPointSize);
        break;
    case GameState::ComputerWon:
        StatusLabel->setText(QStringLiteral("Computer won the game! Better luck next time."));
        SetStatusStyle(QColor(255, 0, 0), ResultPointSize);
        break;
    default: break;
    }
}

QString winMain::GetEnhancedShipListText() const {
    QString text = QStringLiteral("Ships to Find:\n");
    std::vector<QString> names;
    std::vector<int64_t> sizes;
    std::vector<int64_t> totals;
    std::vector<int64_t> founds;
    GetShipStatusArrays(names, sizes, totals, founds);
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += Number(founds[i]) + QStringLiteral("/") + Number(totals[i]) + QStringLiteral(" ") + names[i] +
                QStringLiteral(" (") + Number(sizes[i]) +
                (sizes[i] > 1 ? QStringLiteral(" cells)") : QStringLiteral(" cell)"));
        if (founds[i] == totals[i] && totals[i] >= 1) {
            text += QStringLiteral(" \u2713");  // every ship of this size found
        } else if (founds[i] > 0) {
            text += QStringLiteral(" \u25D0");  // some found
        }
        text += QStringLiteral("\n");
    }
    return text;
}

void winMain::GetShipStatusArrays(std::vector<QString>& names, std::vector<int64_t>& sizes,
                                  std::vector<int64_t>& totals, std::vector<int64_t>& founds) const {
    names.clear();
    sizes.clear();
    totals.clear();
    founds.clear();
    if (Game()->PlayMode() == GameMode::Puzzle) {
        GetPuzzleShipArrays(names, sizes, totals, founds);
    } else {
        GetTwoPlayerShipArrays(names, sizes, totals, founds);
    }
}

// The sizes listed are those of the fleet the human searches: the puzzle's hidden fleet,
// or the duel fleet that the computer sails too.
void winMain::GetPuzzleShipArrays(std::vector<QString>& names, std::vector<int64_t>& sizes,
                                  std::vector<int64_t>& totals, std::vector<int64_t>& founds) const {
    AppendShipSizes(SizesIn(FleetsForRows(Game()->GridSize()).puzzleFleet), names, sizes, totals, founds);
}

void winMain::GetTwoPlayerShipArrays(std::vector<QString>& names, std::vector<int64_t>& sizes,
                                     std::vector<int64_t>& totals, std::vector<int64_t>& founds) const {
    AppendShipSizes(SizesIn(FleetsForRows(Game()->GridSize()).duelFleet), names, sizes, totals, founds);
}

// Appends one element to each array for every candidate size that the fleet holds.
void winMain::AppendShipSizes(const std::vector<int64_t>& candidateSizes, std::vector<QString>& names,
                              std::vector<int64_t>& sizes, std::vector<int64_t>& totals,
                              std::vector<int64_t>& founds) const {
    for (const int64_t size : candidateSizes) {
        const int64_t total = Game()->GetTotalShipCountBySize(size);
        if (total <= 0) continue;
        names.push_back(GetShipNameBySize(size));
        sizes.push_back(size);
        totals.push_back(total);
        founds.push_back(Game()->GetFoundShipCountBySize(size));
    }
}

QString winMain::GetShipNameBySize(int64_t size) const { return QString::fromStdString(ShipName(size)); }

}  // namespace broadsider

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace broadsider {

class GamesFile;
class WallClock;

// The Statistics window: for each kind of game, board and opponent, the games played and
// won, the streaks, the best game and the average, read from the games file each time
// the window is shown. Reset Statistics moves the file aside, after asking. Modeless;
// Escape or Close hides it.
class winStatistics : public QDialog {
    Q_OBJECT

public:
    winStatistics(GamesFile& games, WallClock& clock, QWidget* parent = nullptr);

    // Reads the games file again and shows what it holds now.
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void btnReset_Pressed();
    bool ConfirmReset();

    GamesFile* mGames;
    WallClock* mClock;
    QTableWidget* tblStatistics = nullptr;
    QLabel* lblNote = nullptr;
    QPushButton* btnReset = nullptr;
    QPushButton* btnClose = nullptr;
    QString mResetProblem;
};

}  // namespace broadsider

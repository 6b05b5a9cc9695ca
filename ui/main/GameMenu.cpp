// The Game menu: the window's own commands, which answer their shortcuts whether or not
// a menu bar shows them, and the choice of opponent, remembered between runs.
#include "winMain.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "ui/dialogs/SecondaryWindows.h"
#include "ui/widgets/LightDesign.h"

namespace broadsider {

namespace {

QAction* AddItem(QMenu& menu, const char* name, const QString& caption) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

}  // namespace

void winMain::CreateGameMenu() {
    mGameMenu = new QMenu(tr("&Game"), this);
    mGameMenu->setObjectName(QStringLiteral("GameMenu"));
    FollowParentDesign(*mGameMenu);

    QAction* newGame = AddItem(*mGameMenu, "NewGameAction", tr("&New Game"));
    newGame->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(QKeySequence::New)});
    connect(newGame, &QAction::triggered, this, &winMain::NewGameButton_Pressed);
    connect(AddItem(*mGameMenu, "ShowSolutionAction", tr("Show &Solution")), &QAction::triggered, this,
            &winMain::SolveButton_Pressed);
    QAction* statistics = AddItem(*mGameMenu, "StatisticsAction", tr("S&tatistics\u2026"));
    statistics->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(statistics, &QAction::triggered, this, &winMain::StatisticsItem_Action);
    mGameMenu->addSeparator()->setObjectName(QStringLiteral("GameSeparator1"));

    QMenu* opponents = mGameMenu->addMenu(tr("&Opponent"));
    opponents->setObjectName(QStringLiteral("OpponentMenu"));
    FollowParentDesign(*opponents);
    opponents->menuAction()->setObjectName(QStringLiteral("GameOpponent"));
    mOpponentItems = new QActionGroup(this);
    for (const OpponentName& name : OpponentNames()) {
        QAction* item = AddItem(*opponents, name.word, QString::fromLatin1(name.caption));
        item->setCheckable(true);
        item->setData(static_cast<int>(name.opponent));
        mOpponentItems->addAction(item);
        const Opponent opponent = name.opponent;
        connect(item, &QAction::triggered, this, [this, opponent] { OpponentItem_Action(opponent); });
    }
    CheckOpponentItem();

    QAction* showMyFleet = AddItem(*mGameMenu, "ShowMyFleetAction", tr("Show My &Fleet"));
    showMyFleet->setCheckable(true);
    showMyFleet->setChecked(mRemembered.showMyFleet);
    connect(showMyFleet, &QAction::toggled, this, &winMain::ShowMyFleetItem_Action);

    // The window takes the shortcuts itself, so that they work without a menu bar too.
    addActions({newGame, statistics});
    mGamesFile.AfterEachRecord(RefreshStatisticsWindow);
}

void winMain::CheckOpponentItem() {
    for (QAction* item : mOpponentItems->actions())
        item->setChecked(item->data().toInt() == static_cast<int>(mRemembered.opponent));
}

void winMain::StatisticsItem_Action() { ShowStatisticsWindow(mGamesFile, SystemWallClock(), this); }

// The duel in play keeps its opponent; the next New Game takes the new one.
void winMain::OpponentItem_Action(Opponent opponent) {
    mRemembered.opponent = opponent;
    mSettings.Save(Setting::Opponent, mRemembered);
    CheckOpponentItem();
}

// The small board shows the player's ships under the computer's shots, or only the shots.
void winMain::ShowMyFleetItem_Action(bool shown) {
    mRemembered.showMyFleet = shown;
    mSettings.Save(Setting::ShowMyFleet, mRemembered);
    UpdateDisplay();
}

void winMain::UseOpponentForThisRun(Opponent opponent) {
    mRemembered.opponent = opponent;
    CheckOpponentItem();
}

}  // namespace broadsider

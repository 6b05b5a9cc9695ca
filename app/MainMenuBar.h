#pragma once

#include <QMenuBar>

class QMenu;

namespace broadsider {

class FocusedText;

// The File, Game, Edit and Help menus. Exit quits the application; the Game menu is the
// main window's own (new game, Show Solution, statistics, opponent); the Edit items are
// the standard editing commands for the focused text control and are greyed out while
// there is none; the Help items open the About and licence windows.
class MainMenuBar : public QMenuBar {
    Q_OBJECT

public:
    // Without a game menu the bar has only the other three.
    explicit MainMenuBar(QMenu* gameMenu = nullptr, QWidget* parent = nullptr);

private:
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildHelpMenu();
    void UpdateEditItems();

    FocusedText* mFocusedText = nullptr;
    QMenu* EditMenu = nullptr;
};

}  // namespace broadsider

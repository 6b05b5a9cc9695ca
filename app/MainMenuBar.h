#pragma once

#include <QMenuBar>

class QMenu;

namespace broadsider {

class FocusedText;

// The File, Edit and Help menus. Exit quits the application; the Edit items are the
// standard editing commands for the focused text control and are greyed out while
// there is none; the Help items open the About and licence windows.
class MainMenuBar : public QMenuBar {
    Q_OBJECT

public:
    explicit MainMenuBar(QWidget* parent = nullptr);

private:
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildHelpMenu();
    void UpdateEditItems();

    FocusedText* mFocusedText = nullptr;
    QMenu* EditMenu = nullptr;
};

}  // namespace broadsider

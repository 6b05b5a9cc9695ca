#include "MainMenuBar.h"

#include <QCoreApplication>
#include <QTextEdit>

#include <iterator>

#include "FocusedText.h"
#include "ui/dialogs/SecondaryWindows.h"
#include "ui/widgets/LightDesign.h"

namespace broadsider {

namespace {

// One standard editing command: when it applies to a text control and what it does.
struct EditCommand {
    const char* name;  // an empty name stands for a separator line
    const char* caption;
    QKeySequence::StandardKey shortcut;
    bool (*applies)(const QTextEdit& text);
    void (*perform)(QTextEdit& text);
};

bool HasSelection(const QTextEdit& text) { return text.textCursor().hasSelection(); }
bool Writable(const QTextEdit& text) { return !text.isReadOnly(); }

const EditCommand EditCommands[] = {
    {"EditUndo", QT_TR_NOOP("&Undo"), QKeySequence::Undo,
     [](const QTextEdit& text) { return Writable(text) && text.document()->isUndoAvailable(); },
     [](QTextEdit& text) { text.undo(); }},
    {"EditSeparator1", nullptr, QKeySequence::UnknownKey, nullptr, nullptr},
    {"EditCut", QT_TR_NOOP("Cu&t"), QKeySequence::Cut,
     [](const QTextEdit& text) { return Writable(text) && HasSelection(text); }, [](QTextEdit& text) { text.cut(); }},
    {"EditCopy", QT_TR_NOOP("&Copy"), QKeySequence::Copy, HasSelection, [](QTextEdit& text) { text.copy(); }},
    {"EditPaste", QT_TR_NOOP("&Paste"), QKeySequence::Paste,
     [](const QTextEdit& text) { return Writable(text) && text.canPaste(); }, [](QTextEdit& text) { text.paste(); }},
    {"EditClear", QT_TR_NOOP("&Delete"), QKeySequence::UnknownKey,
     [](const QTextEdit& text) { return Writable(text) && HasSelection(text); },
     [](QTextEdit& text) { text.textCursor().removeSelectedText(); }},
    {"EditSeparator2", nullptr, QKeySequence::UnknownKey, nullptr, nullptr},
    {"EditSelectAll", QT_TR_NOOP("Select &All"), QKeySequence::SelectAll,
     [](const QTextEdit& text) { return !text.document()->isEmpty(); }, [](QTextEdit& text) { text.selectAll(); }},
};

// The desktop's keys to quit; Ctrl+Q where the platform names none.
QList<QKeySequence> QuitKeys() {
    const QList<QKeySequence> standard = QKeySequence::keyBindings(QKeySequence::Quit);
    return standard.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)} : standard;
}

QMenu* AddMenu(QMenuBar& bar, const char* name, const QString& caption) {
    QMenu* menu = bar.addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    FollowParentDesign(*menu);  // the menus look like the bar they open from
    return menu;
}

QAction* AddItem(QMenu& menu, const char* name, const QString& caption) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

}  // namespace

MainMenuBar::MainMenuBar(QMenu* gameMenu, QWidget* parent) : QMenuBar(parent), mFocusedText(new FocusedText(this)) {
    BuildFileMenu();
    if (gameMenu != nullptr) addMenu(gameMenu);
    BuildEditMenu();
    BuildHelpMenu();
}

void MainMenuBar::BuildFileMenu() {
    QMenu* menu = AddMenu(*this, "FileMenu", tr("&File"));
    QAction* quit = AddItem(*menu, "FileQuit", tr("E&xit"));
    quit->setMenuRole(QAction::QuitRole);
    quit->setShortcuts(QuitKeys());
    quit->setShortcutContext(Qt::ApplicationShortcut);  // quits from every window
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit);
}

void MainMenuBar::BuildEditMenu() {
    EditMenu = AddMenu(*this, "EditMenu", tr("&Edit"));
    for (const EditCommand& command : EditCommands) {
        if (command.caption == nullptr) {
            EditMenu->addSeparator()->setObjectName(QLatin1String(command.name));
            continue;
        }
        QAction* item = AddItem(*EditMenu, command.name, tr(command.caption));
        item->setShortcuts(command.shortcut);
        // The text control answers these keys itself; the menu only shows them, and
        // they choose the item while the menu is open.
        item->setShortcutContext(Qt::WidgetShortcut);
        connect(item, &QAction::triggered, this, [this, &command] {
            if (QTextEdit* text = mFocusedText->Current(); text != nullptr && command.applies(*text)) {
                command.perform(*text);
            }
        });
    }
    connect(EditMenu, &QMenu::aboutToShow, this, &MainMenuBar::UpdateEditItems);
    connect(mFocusedText, &FocusedText::Changed, this, &MainMenuBar::UpdateEditItems);
    UpdateEditItems();
}

void MainMenuBar::BuildHelpMenu() {
    QMenu* menu = AddMenu(*this, "HelpMenu", tr("&Help"));
    // The bar belongs to the main window, which the two windows then stay above.
    connect(AddItem(*menu, "HelpAbout", tr("About")), &QAction::triggered, this,
            [this] { ShowAboutWindow(parentWidget()); });
    connect(AddItem(*menu, "HelpLicenseAgreement", tr("License Agreement")), &QAction::triggered, this,
            [this] { ShowLicenseWindow(parentWidget()); });
}

// Each item is enabled while it can act on the focused text control.
void MainMenuBar::UpdateEditItems() {
    const QTextEdit* text = mFocusedText->Current();
    const QList<QAction*> items = EditMenu->actions();
    for (std::size_t i = 0; i < std::size(EditCommands); ++i) {
        const EditCommand& command = EditCommands[i];
        if (command.applies == nullptr) continue;
        items[static_cast<qsizetype>(i)]->setEnabled(text != nullptr && command.applies(*text));
    }
}

}  // namespace broadsider

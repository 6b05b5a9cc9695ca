/*
 * A modeless dialog showing a table of per-group statistics read from a GamesFile. Each show
 * clears any earlier reset message and calls Refresh, which reads the file, fills the table,
 * writes the note and enables Reset only when there is something to move aside. Reset asks first,
 * moves the file aside using the wall clock, keeps any failure text for the note and refreshes.
 * The games file and clock are held by pointer, not owned, so both must stay alive while the
 * window can be shown or reset.
 */
#include "winStatistics.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "SecondaryWindowFrame.h"
#include "StatisticsTexts.h"
#include "session/Clocks.h"
#include "session/GamesFile.h"
#include "ui/widgets/LightDesign.h"
#include "ui/widgets/WindowPlacement.h"

namespace broadsider {

namespace {

constexpr QSize DesignedSize(780, 340);

// With autoDefault off, a focused button does not take over Enter, which stays with Close.
QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

// The row count follows the statistics, so a shorter read drops old rows. Columns from 2 on hold
// numbers and are right-aligned; game and board stay left.
void Fill(QTableWidget& table, const std::vector<GameStatistics>& statistics) {
    table.setRowCount(static_cast<int>(statistics.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const QStringList texts = StatisticsRow(statistics[static_cast<std::size_t>(row)]);
        for (int column = 0; column < texts.size(); ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            // Without ItemIsEditable, cells can be selected but never edited.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (column >= 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table.setItem(row, column, item);
        }
    }
    table.resizeColumnsToContents();
}

}  // namespace

winStatistics::winStatistics(GamesFile& games, WallClock& clock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      mGames(&games),
      mClock(&clock) {
    setWindowTitle(tr("Statistics"));
    KeepLightDesign(*this);
    resize(DesignedSize);
    // Nothing is read here; the first read happens in showEvent.
    CreateControls();
    PlaceOnScreenWhenFirstShown(*this, DesignSizeOrSmaller(DesignedSize));
}

void winStatistics::CreateControls() {
    // The column count comes from the headings, matching the length of every row Fill writes.
    tblStatistics = new QTableWidget(0, static_cast<int>(StatisticsHeadings().size()), this);
    tblStatistics->setObjectName(QStringLiteral("tblStatistics"));
    tblStatistics->setAccessibleName(tr("Statistics"));
    tblStatistics->setHorizontalHeaderLabels(StatisticsHeadings());
    tblStatistics->verticalHeader()->hide();
    tblStatistics->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblStatistics->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblStatistics->horizontalHeader()->setStretchLastSection(true);

    lblNote = new QLabel(this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    // Plain text, so a path or problem message containing markup characters shows as written.
    lblNote->setTextFormat(Qt::PlainText);
    lblNote->setTextInteractionFlags(Qt::TextSelectableByMouse);

    btnReset = AddButton(this, "btnReset", tr("Reset Statistics\u2026"));
    connect(btnReset, &QPushButton::clicked, this, &winStatistics::btnReset_Pressed);
    btnClose = AddButton(this, "btnClose", tr("Close"));
    btnClose->setDefault(true);
    // reject hides the dialog rather than deleting it, so it can be shown again.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnReset);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tblStatistics, 1);
    layout->addWidget(lblNote);
    layout->addLayout(buttons);
}

void winStatistics::Refresh() {
    const GamesFile::Contents contents = mGames->Read();
    Fill(*tblStatistics, StatisticsOf(contents.records));
    QString note = StatisticsNote(contents, mGames->WriteProblem(), QString::fromStdString(mGames->Path()));
    if (!mResetProblem.isEmpty()) note.prepend(mResetProblem + QLatin1Char('\n'));
    lblNote->setText(note);
    // With no records and no unreadable lines, as for an empty or unreadable file, there is
    // nothing to move aside.
    btnReset->setEnabled(!contents.records.empty() || contents.unreadableLines > 0);
}

void winStatistics::showEvent(QShowEvent* event) {
    // Clearing here drops a failed reset's message from an earlier showing; within one showing it
    // stays through later Refresh calls.
    mResetProblem.clear();
    Refresh();
    QDialog::showEvent(event);
}

// Nothing is deleted: the records so far stay in a file with the date in its name.
void winStatistics::btnReset_Pressed() {
    if (!ConfirmReset()) return;
    const GamesFile::MovedAside moved = mGames->MoveAside(mClock->UtcSeconds());
    // A successful move clears the message, so an earlier failure does not stay after a later
    // success.
    mResetProblem = moved.problem
                        ? tr("The statistics could not be reset: %1.").arg(QString::fromStdString(*moved.problem))
                        : QString();
    Refresh();
}

bool winStatistics::ConfirmReset() {
    QMessageBox question(QMessageBox::Question, tr("Reset Statistics"),
                         tr("Start the statistics afresh?\n\nThe records so far are not deleted: they are moved "
                            "to a file with today's date beside the records file."),
                         QMessageBox::Yes | QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("ResetConfirmation"));
    FollowParentDesign(question);
    // Cancel as the default keeps a stray Enter from resetting; closing the box also returns
    // something other than Yes.
    question.setDefaultButton(QMessageBox::Cancel);
    return question.exec() == QMessageBox::Yes;
}

}  // namespace broadsider

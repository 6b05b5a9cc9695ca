#pragma once

#include <QString>
#include <QStringList>

#include "session/GamesFile.h"
#include "session/Statistics.h"

namespace broadsider {

// The Statistics window's words: the headings of its table, a row for each group of
// games, and the note under the table.

QStringList StatisticsHeadings();
QStringList StatisticsRow(const GameStatistics& statistics);

// What the player should know beyond the table: where the records are, that there are
// none yet, lines that could not be read, and records that are not being saved and why.
QString StatisticsNote(const GamesFile::Contents& contents, const std::optional<std::string>& writeProblem,
                       const QString& path);

}  // namespace broadsider

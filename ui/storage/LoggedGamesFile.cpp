/*
 * Keeps each record through the base games file, warns once for each new write problem, then runs
 * the follow-up callback.
 */
#include "LoggedGamesFile.h"

#include "ui/logging/LogCategories.h"

namespace broadsider {

LoggedGamesFile::LoggedGamesFile(const QString& path) : GamesFile(path.toStdString()) {}

void LoggedGamesFile::Keep(const GameRecord& record) {
    GamesFile::Keep(record);
    if (WriteProblem() && WriteProblem() != mToldProblem)
        qCWarning(lcRecords).noquote() << "results are not being saved:" << QString::fromStdString(*WriteProblem());
    // Remembered even when there is no problem, so a problem that clears and later returns is told
    // again.
    mToldProblem = WriteProblem();
    if (mAfterEachRecord) mAfterEachRecord();
}

}  // namespace broadsider

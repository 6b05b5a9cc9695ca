/*
 * Builds the paths of the program's kept files: a writable standard folder, then the program's
 * short name as a subfolder, then the file's name.
 */
#include "KeptFiles.h"

#include <QStandardPaths>

#include "app/ProgramIdentity.h"

namespace broadsider {

namespace {

QString InKeptFolder(QStandardPaths::StandardLocation base, const char* name) {
    return QStandardPaths::writableLocation(base) + QLatin1Char('/') + QLatin1String(ProgramIdentity::ShortName) +
           QLatin1Char('/') + QLatin1String(name);
}

}  // namespace

// Games go under the data folder, settings under the config folder.
QString GamesFilePath() { return InKeptFolder(QStandardPaths::GenericDataLocation, "games.jsonl"); }

QString SettingsFilePath() { return InKeptFolder(QStandardPaths::GenericConfigLocation, "settings.ini"); }

}  // namespace broadsider

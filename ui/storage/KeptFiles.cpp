#include "KeptFiles.h"

#include <QStandardPaths>

namespace broadsider {

namespace {

constexpr char KeptFolder[] = "broadsider";

QString InKeptFolder(QStandardPaths::StandardLocation base, const char* name) {
    return QStandardPaths::writableLocation(base) + QLatin1Char('/') + QLatin1String(KeptFolder) + QLatin1Char('/') +
           QLatin1String(name);
}

}  // namespace

QString GamesFilePath() { return InKeptFolder(QStandardPaths::GenericDataLocation, "games.jsonl"); }

QString SettingsFilePath() { return InKeptFolder(QStandardPaths::GenericConfigLocation, "settings.ini"); }

}  // namespace broadsider

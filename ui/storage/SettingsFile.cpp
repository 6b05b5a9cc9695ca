#include "SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "ui/logging/LogCategories.h"

namespace broadsider {

namespace {

// A settings file holds a few short lines; anything far larger, or anything but a plain
// file, is not one to read (a pipe or a device in its place would never end).
constexpr qint64 MaxSettingsBytes = 64 * 1024;

// Every setting in one table: its key in the file, and how its value is read from the
// text stored there and written back. Defaults are RememberedChoices' own.
struct SettingRow {
    Setting setting;
    const char* key;
    bool (*read)(const QString& text, RememberedChoices& into);  // false: the text is no value of it
    QString (*write)(const RememberedChoices& from);
};

bool ReadOpponent(const QString& text, RememberedChoices& into) {
    const std::optional<Opponent> opponent = OpponentFromWord(text.toStdString());
    if (opponent) into.opponent = *opponent;
    return opponent.has_value();
}

bool ReadFlag(const QString& text, bool& into) {
    if (text != QLatin1String("true") && text != QLatin1String("false")) return false;
    into = text == QLatin1String("true");
    return true;
}

QString FlagText(bool flag) { return flag ? QStringLiteral("true") : QStringLiteral("false"); }

// No window is larger than Qt's largest widget side.
constexpr int MostWindowSide = 16777215;

// "960x763": a width and a height, each a whole number from 1 up to the largest side.
bool ReadWindowSize(const QString& text, RememberedChoices& into) {
    const QStringList sides = text.split(QLatin1Char('x'));
    if (sides.size() != 2) return false;
    bool wide = false;
    bool tall = false;
    const int width = sides[0].toInt(&wide);
    const int height = sides[1].toInt(&tall);
    if (!wide || !tall || width < 1 || height < 1 || width > MostWindowSide || height > MostWindowSide) return false;
    into.windowSize = QSize(width, height);
    return true;
}

QString WindowSizeText(const RememberedChoices& from) {
    return QStringLiteral("%1x%2").arg(from.windowSize.width()).arg(from.windowSize.height());
}

const SettingRow SettingRows[] = {
    {Setting::Opponent, "duel/opponent", ReadOpponent,
     [](const RememberedChoices& from) { return QString::fromLatin1(WordFor(from.opponent)); }},
    {Setting::ShowMyFleet, "duel/showMyFleet",
     [](const QString& text, RememberedChoices& into) { return ReadFlag(text, into.showMyFleet); },
     [](const RememberedChoices& from) { return FlagText(from.showMyFleet); }},
    {Setting::WindowSize, "window/size", ReadWindowSize, WindowSizeText},
};

// Whether the file is one to read: a missing file is a first run and says nothing.
bool IsReadable(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists()) return false;
    if (file.isFile() && file.size() <= MaxSettingsBytes) return true;
    qCWarning(lcSettings).noquote() << "ignoring the settings in" << path
                                    << "(not a settings file); using the defaults";
    return false;
}

bool ReportProblem(const QSettings& file, const char* doing) {
    if (file.status() == QSettings::NoError) return false;
    const char* problem = file.status() == QSettings::FormatError ? "it is not in INI format" : "it cannot be accessed";
    qCWarning(lcSettings).noquote() << "cannot" << doing << "the settings in" << file.fileName() << "because"
                                    << problem;
    return true;
}

}  // namespace

SettingsFile::SettingsFile(QString path) : mPath(std::move(path)) {}

RememberedChoices SettingsFile::Load() const {
    RememberedChoices choices;
    if (!IsReadable(mPath)) return choices;
    const QSettings file(mPath, QSettings::IniFormat);
    if (ReportProblem(file, "read")) return choices;
    for (const SettingRow& row : SettingRows) {
        const QString key = QLatin1String(row.key);
        if (!file.contains(key)) continue;
        const QString text = file.value(key).toString();
        if (!row.read(text, choices))
            qCWarning(lcSettings).noquote() << "ignoring" << key << "=" << text.left(40) << "in" << mPath;
    }
    return choices;
}

void SettingsFile::Save(Setting setting, const RememberedChoices& choices) const {
    const QFileInfo existing(mPath);
    if (existing.exists() && !existing.isFile()) {
        qCWarning(lcSettings).noquote() << "cannot save the settings in" << mPath << "(not a settings file)";
        return;
    }
    QDir().mkpath(existing.absolutePath());
    QSettings file(mPath, QSettings::IniFormat);
    for (const SettingRow& row : SettingRows) {
        if (row.setting == setting) file.setValue(QLatin1String(row.key), row.write(choices));
    }
    file.sync();
    ReportProblem(file, "save");
}

}  // namespace broadsider

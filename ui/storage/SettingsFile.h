#pragma once

#include <QSize>
#include <QString>

#include "engine/Opponents.h"

namespace broadsider {

// The choices the program remembers from one run to the next. A new player gets these
// values.
struct RememberedChoices {
    Opponent opponent = Opponent::Standard;
    bool showMyFleet = false;
    QSize windowSize;  // the main window's client area as the player left it; invalid: none
};

// Which of the choices a change concerns.
enum class Setting { Opponent, ShowMyFleet, WindowSize };

// The settings file (INI). A file that is missing, cannot be read, or was broken by hand
// gives the choices above, with a line in the log; a value it does not understand gives
// that value's default. Saving writes one choice and leaves the others as they are.
class SettingsFile {
public:
    explicit SettingsFile(QString path);

    const QString& Path() const { return mPath; }

    RememberedChoices Load() const;
    void Save(Setting setting, const RememberedChoices& choices) const;

private:
    QString mPath;
};

}  // namespace broadsider

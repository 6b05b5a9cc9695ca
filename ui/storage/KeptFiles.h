#pragma once

#include <QString>

namespace broadsider {

// The two files the program keeps, under the XDG folders of the player's home:
//   $XDG_DATA_HOME/broadsider/games.jsonl     every game's record
//   $XDG_CONFIG_HOME/broadsider/settings.ini  the choices the player made
// (~/.local/share and ~/.config when the variables are not set).
QString GamesFilePath();
QString SettingsFilePath();

}  // namespace broadsider

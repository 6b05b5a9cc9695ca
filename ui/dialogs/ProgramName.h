#pragma once

#include <QString>

namespace broadsider {

// The name a file name shows without its extension. Only a dot followed by three
// characters counts as one ("Broadsider.exe"); a Linux executable has none and keeps
// its whole name.
QString ProgramNameFromFileName(const QString& fileName);

// The running executable's name, as the About and licence windows show it.
QString ProgramName();

}  // namespace broadsider

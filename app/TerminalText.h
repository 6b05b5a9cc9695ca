#pragma once

#include <QString>
#include <QStringView>

namespace broadsider {

// How much of a value from outside a line on the terminal shows.
inline constexpr qsizetype MostShownCharacters = 60;

// A value from outside the program (an argument, an environment variable, a message of
// the toolkit's that holds one) made fit for one line on a terminal: characters that
// move the cursor, end the line, colour or reorder the text or hide themselves (control
// characters, escape sequences, bidirectional overrides, line separators, invisible
// format characters) are shown as escapes such as \n, \x1b or \u202e, a backslash as \\,
// and past MostShownCharacters the rest is cut off with "…".
QString Escaped(QStringView text);

// The same, in single quotes, with the value's full length after it when it was cut:
// 'abc…' (120000 characters).
QString Quoted(QStringView value);

}  // namespace broadsider

#pragma once

#include <QLoggingCategory>

namespace broadsider {

// Every category the program logs under, declared once. Debug and info lines are quiet
// unless switched on, for one run, with QT_LOGGING_RULES (for example
// QT_LOGGING_RULES="broadsider.flow.debug=true"); warnings always show.

// broadsider.startup: the resources folder the program reads, and how long start-up
// took (info).
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

// broadsider.flow: what the game flow did with each click, key and button (debug).
Q_DECLARE_LOGGING_CATEGORY(lcFlow)

// broadsider.records: the records of finished games, where they are kept and what could
// not be written.
Q_DECLARE_LOGGING_CATEGORY(lcRecords)

// broadsider.settings: the remembered choices, and a settings file that could not be
// read or written.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

}  // namespace broadsider

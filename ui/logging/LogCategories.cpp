/*
 * Defines the four categories declared in the header, each enabled from warnings upward by
 * default.
 */
#include "LogCategories.h"

namespace broadsider {

Q_LOGGING_CATEGORY(lcStartup, "broadsider.startup", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFlow, "broadsider.flow", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRecords, "broadsider.records", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSettings, "broadsider.settings", QtWarningMsg)

}  // namespace broadsider

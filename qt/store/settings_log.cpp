/*
 * Defines the "tarven.settings" logging category its header declares.
 */
#include "qt/store/settings_log.hpp"

namespace tarven::qt {

Q_LOGGING_CATEGORY(settingsLog, "tarven.settings")

}  // namespace tarven::qt

/*
 * Defines the appLog category, named "tarven.app", that app_log.hpp declares.
 */
#include "qt/app/app_log.hpp"

namespace tarven::qt {

Q_LOGGING_CATEGORY(appLog, "tarven.app")

}  // namespace tarven::qt

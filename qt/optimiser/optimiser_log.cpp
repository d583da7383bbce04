/*
 * Gives the logging category declared in optimiser_log.hpp its one definition.
 */
#include "qt/optimiser/optimiser_log.hpp"

namespace tarven::qt {

Q_LOGGING_CATEGORY(optimiserLog, "tarven.optimiser")

}  // namespace tarven::qt

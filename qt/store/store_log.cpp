/*
 * Defines the store's logging category, which its header declares for other files.
 */
#include "qt/store/store_log.hpp"

namespace tarven::qt {

Q_LOGGING_CATEGORY(storeLog, "tarven.store")

}  // namespace tarven::qt

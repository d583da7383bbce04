// The store's logging category, "tarven.store": what the worker's tasks and
// the bridge could not do.
#pragma once

#include <QLoggingCategory>

namespace tarven::qt {

Q_DECLARE_LOGGING_CATEGORY(storeLog)

}  // namespace tarven::qt

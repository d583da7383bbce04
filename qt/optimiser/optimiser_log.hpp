// The optimiser's logging category, "tarven.optimiser".
#pragma once

#include <QLoggingCategory>

namespace tarven::qt {

Q_DECLARE_LOGGING_CATEGORY(optimiserLog)

}  // namespace tarven::qt

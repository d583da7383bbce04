// The program's logging category, "tarven.app": what its start-up could not
// settle.
#pragma once

#include <QLoggingCategory>

namespace tarven::qt {

Q_DECLARE_LOGGING_CATEGORY(appLog)

}  // namespace tarven::qt

// The log of the settings files: what the start-up and the store could not
// read, and what they kept aside.
#pragma once

#include <QLoggingCategory>

namespace tarven::qt {

Q_DECLARE_LOGGING_CATEGORY(settingsLog)

}  // namespace tarven::qt

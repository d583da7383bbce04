// The recipe album's logging category, "tarven.album".
#pragma once

#include <QLoggingCategory>

namespace tarven::qt::album {

Q_DECLARE_LOGGING_CATEGORY(albumLog)

}  // namespace tarven::qt::album

// One release-notes fetch of the core, driven to its end on this thread.
#pragma once

#include <atomic>

#include <QJsonObject>
#include <QString>

#include <tarven/tarven.h>

#include "qt/core_host/tarven_host.hpp"

namespace tarven::qt {

// The fetch's result object when it ended with "ok" true; otherwise an empty
// object, and `errorText` says why. `cancelFlag` (may be NULL) stops it.
QJsonObject runReleaseNotesOp(const TarvenHost& host, const tarven_changelog_fetch_params& params,
                              const std::atomic<bool>* cancelFlag, QString& errorText);

}  // namespace tarven::qt

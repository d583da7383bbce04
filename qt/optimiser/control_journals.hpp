// The journals in which runs of the program record what they keep paused or
// slowed, so that nothing stays that way after a run has crashed or been
// killed.
#pragma once

#include <QString>

namespace tarven::qt {

// Undoes what the journals in `folder` of runs that are gone list (each
// process only while it is still the one recorded, see
// tarven_sys_restore_control_journal) and removes those journals; journals
// of runs still going are left alone. Then keeps this run's journal there.
// Call once, before the first pause or focus.
void restoreAndKeepJournals(const QString& folder);

}  // namespace tarven::qt

// The journals in which runs of the program record what they keep paused or
// slowed, so that nothing stays that way after a run has crashed or been
// killed. Only journals that can be the user's own are acted on: those in a
// folder of the user that nobody else can write, each a regular file of the
// user (not a link). Anything else there is left as it is and logged once.
#pragma once

#include <QString>

namespace tarven::qt {

// Undoes what the journals in `folder` of runs that are gone list (each
// process only while it is still the one recorded, see
// tarven_sys_restore_control_journal) and removes those journals; journals
// of runs still going are left alone. Then keeps this run's journal there.
// Call once, before the first pause or focus.
void restoreAndKeepJournals(const QString& folder);

// The first half of restoreAndKeepJournals alone: what runs that are gone
// left is given back. For the end of a run, and now and then while it runs,
// since another run on the same folder may have died meanwhile. Safe on any
// thread, also at exit.
void giveBackWhatGoneRunsLeft(const QString& folder);

}  // namespace tarven::qt

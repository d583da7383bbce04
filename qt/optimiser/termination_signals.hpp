// SIGTERM, SIGINT and SIGHUP end the application's event loop the normal
// way, so that its quit hooks run (the optimiser resumes what it paused) also
// when the desktop session ends or the program is asked to stop.
#pragma once

namespace tarven::qt {

// Installs the handlers and their notifier on the current application, once
// per application object; calling it again does nothing. Each handler is
// used once: a second signal of the same kind ends the program as usual,
// should the quit itself hang. Call on the GUI thread.
void quitOnTerminationSignals();

}  // namespace tarven::qt

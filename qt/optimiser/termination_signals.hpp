// Every signal that would end the program at once and that it can catch
// ends the application's event loop the normal way instead, so that its quit
// hooks run (the optimiser gives back what it paused or slowed), also when
// the desktop session ends, the program is asked to stop, or a limit or a
// stray signal ends it. Afterwards the program still ends by that signal, as
// its default action has it, so that whoever waits for it sees why.
//
// Signals that report a fault of the program itself (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS) keep their default: after such a
// fault no more of its code should run. What it left paused or slowed is
// given back from its journal by the next run, or by another run on the same
// data folder.
#pragma once

namespace tarven::qt {

// Installs the handlers and their notifier on the current application, once
// per application object; calling it again does nothing. A signal that is
// ignored or has another handler when it is called is left as it is. Each
// handler is used once: a second signal of the same kind ends the program at
// once, should the quit itself hang. SIGPIPE is the exception: the program
// raises it itself (a write to a closed pipe, its log on a closed stderr) and
// may raise it again while it gives back, so it is caught each time. Call on
// the GUI thread.
void quitOnTerminationSignals();

}  // namespace tarven::qt

#include "qt/optimiser/termination_signals.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace tarven::qt {

namespace {

// The self-pipe: the handler may only write a byte, the event loop reads it.
int wake_pipe[2] = {-1, -1};

// The first signal that ended the program; 0 while none has.
volatile sig_atomic_t ending_signal = 0;

void onSignal(int signal) {
    const int saved = errno;
    if (ending_signal == 0) ending_signal = signal;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_pipe[1], &byte, 1);
    errno = saved;
}

bool openPipe() {
    if (wake_pipe[0] >= 0) return true;
    return ::pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) == 0;
}

// The signals whose default action ends the process, minus those that report
// a fault of the program itself.
std::vector<int> endingSignals() {
    std::vector<int> ending = {SIGHUP,  SIGINT,  SIGQUIT, SIGUSR1,   SIGUSR2, SIGPIPE, SIGALRM,
                               SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO};
#ifdef SIGSTKFLT
    ending.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
    ending.push_back(SIGPWR);
#endif
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) ending.push_back(signal);
    return ending;
}

// At exit, after the quit hooks: the program ends by the signal that ended
// its loop, as that signal's default action would have ended it.
void endByTheSignal() {
    const int signal = ending_signal;
    if (signal == 0) return;
    std::fflush(nullptr);
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    // Not reached; the shell's way of saying the same, should it be.
    std::_Exit(128 + signal);
}

}  // namespace

void quitOnTerminationSignals() {
    static QPointer<QSocketNotifier> notifier;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || notifier != nullptr || !openPipe()) return;

    notifier = new QSocketNotifier(wake_pipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
        char bytes[16];
        while (::read(wake_pipe[0], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::quit();
    });
    static std::once_flag atExit;
    std::call_once(atExit, [] { std::atexit(&endByTheSignal); });

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : endingSignals()) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) != 0) continue;
        const bool ours = (before.sa_flags & SA_SIGINFO) == 0 && before.sa_handler == onSignal;
        if (before.sa_handler != SIG_DFL && !ours) continue;
        // A second SIGPIPE comes from the program's own writes while it gives
        // back, not from someone who wants it gone at once.
        action.sa_flags = signal == SIGPIPE ? SA_RESTART : SA_RESTART | SA_RESETHAND;
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace tarven::qt

#include "qt/optimiser/termination_signals.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>

namespace tarven::qt {

namespace {

// The self-pipe: the handler may only write a byte, the event loop reads it.
int wake_pipe[2] = {-1, -1};

void onSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_pipe[1], &byte, 1);
    errno = saved;
}

bool openPipe() {
    if (wake_pipe[0] >= 0) return true;
    return ::pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) == 0;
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

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

}  // namespace tarven::qt

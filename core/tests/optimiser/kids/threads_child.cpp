// A child with three threads for the focus tests: the main thread and one
// more in the normal class, and one that moves itself to SCHED_IDLE. On
// SIGUSR1 the main thread starts one more thread (a thread born later).
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

namespace {

void* sleep_forever(void*) {
    for (;;) ::pause();
}

void* idle_forever(void*) {
    const sched_param priority{0};
    ::sched_setscheduler(0, SCHED_IDLE, &priority);
    for (;;) ::pause();
}

}  // namespace

int main() {
    sigset_t wanted;
    sigemptyset(&wanted);
    sigaddset(&wanted, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &wanted, nullptr);
    pthread_t thread;
    pthread_create(&thread, nullptr, sleep_forever, nullptr);
    pthread_create(&thread, nullptr, idle_forever, nullptr);
    for (;;) {
        int caught = 0;
        if (sigwait(&wanted, &caught) == 0) pthread_create(&thread, nullptr, sleep_forever, nullptr);
    }
}

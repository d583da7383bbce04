// A child with three threads for the focus tests: the main thread in the
// normal class, one that moves itself to SCHED_BATCH and one to SCHED_IDLE.
// On SIGUSR1 the main thread starts one more thread (a thread born later,
// which inherits the main thread's class); on SIGUSR2 it forks a child (a
// process born later, which inherits it too) that ends with it.
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

void* sleep_forever(void*) {
    for (;;) ::pause();
}

void* sleep_in_class(void* policy) {
    const sched_param priority{0};
    ::sched_setscheduler(0, *static_cast<const int*>(policy), &priority);
    for (;;) ::pause();
}

const int batch = SCHED_BATCH;
const int idle = SCHED_IDLE;

}  // namespace

int main() {
    sigset_t wanted;
    sigemptyset(&wanted);
    sigaddset(&wanted, SIGUSR1);
    sigaddset(&wanted, SIGUSR2);
    pthread_sigmask(SIG_BLOCK, &wanted, nullptr);
    pthread_t thread;
    pthread_create(&thread, nullptr, sleep_in_class, const_cast<int*>(&batch));
    pthread_create(&thread, nullptr, sleep_in_class, const_cast<int*>(&idle));
    for (;;) {
        int caught = 0;
        if (sigwait(&wanted, &caught) != 0) continue;
        if (caught == SIGUSR1) {
            pthread_create(&thread, nullptr, sleep_forever, nullptr);
        } else if (::fork() == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (;;) ::pause();
        }
    }
}

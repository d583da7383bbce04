// A small program like the real one: an application with the optimiser
// bridge and its event loop. It pauses the pid given first and focuses the
// pid given second, says "ready", and runs until something ends its loop.
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include <tarven/tarven.h>

#include "optimiser/optimize_bridge.hpp"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    tarven::qt::OptimizeBridge bridge;
    int32_t paused = -1;
    int32_t focused = -1;
    tarven_sys_pause_process(std::atoll(argv[1]), &paused, nullptr);
    tarven_sys_focus_process(std::atoll(argv[2]), &focused, nullptr);
    if (paused != 0 || focused != 0) return 3;
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

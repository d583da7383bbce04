// A small program like the real one: an application with the optimiser
// bridge and its event loop. It pauses the pid given first and focuses the
// pid given second, says "ready", and runs until something ends its loop.
// With "display" third it is a GUI application on the X server that DISPLAY
// names, as the real one is.
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <tarven/tarven.h>

#include "qt/optimiser/optimize_bridge.hpp"

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 4 && std::strcmp(argv[3], "display") == 0)) return 2;
    const std::unique_ptr<QCoreApplication> app = argc == 4 ? std::make_unique<QGuiApplication>(argc, argv)
                                                            : std::make_unique<QCoreApplication>(argc, argv);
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

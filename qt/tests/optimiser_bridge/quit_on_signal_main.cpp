// A small program like the real one: an application with the optimiser
// bridge and its event loop. It adopts the data folder, if one is given,
// pauses the pid given first and focuses the pid given second ("-": none),
// says "ready", and runs until something ends its loop: a signal, the end of
// its input (--until-input), or at once (--quit). With "display" last it is a
// GUI application on the X server that DISPLAY names, as the real one is.
//
//   tarven_optimiser_quit_program [--data FOLDER] [--quit|--until-input]
//                                 PAUSE_PID FOCUS_PID [display]
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include <tarven/tarven.h>

#include "qt/optimiser/optimize_bridge.hpp"

namespace {

// 0 for "-", else the control's result (0 done).
int32_t control(int (*entry)(int64_t, int32_t*, tarven_error*), const char* pid) {
    if (std::string_view(pid) == "-") return 0;
    int32_t result = -1;
    entry(std::atoll(pid), &result, nullptr);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const char* data = nullptr;
    std::string_view ending;
    int next = 1;
    for (; next < argc && std::string_view(argv[next]).starts_with("--"); ++next) {
        const std::string_view option(argv[next]);
        if (option == "--data" && next + 1 < argc) {
            data = argv[++next];
        } else if (option == "--quit" || option == "--until-input") {
            ending = option;
        } else {
            return 2;
        }
    }
    const int left = argc - next;
    const bool display = left == 3 && std::strcmp(argv[next + 2], "display") == 0;
    if (left != 2 && !display) return 2;
    const std::unique_ptr<QCoreApplication> app =
        display ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    tarven::qt::OptimizeBridge bridge;
    if (data != nullptr) bridge.adoptDataFolder(QString::fromLocal8Bit(data));
    if (control(&tarven_sys_pause_process, argv[next]) != 0 ||
        control(&tarven_sys_focus_process, argv[next + 1]) != 0) {
        return 3;
    }
    std::unique_ptr<QSocketNotifier> input;
    if (ending == "--until-input") {
        input = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(input.get(), &QSocketNotifier::activated, app.get(), &QCoreApplication::quit);
    } else if (ending == "--quit") {
        QTimer::singleShot(0, app.get(), &QCoreApplication::quit);
    }
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// A program like the real one, caught in the middle of a task: through the
// bridge it pauses the row of one application, or focuses one application,
// and then ends at once, while that task runs: by quitting ("quit") or by a
// termination signal to itself ("term"). With "wait" it says "ready" once the
// task is done and waits to be killed.
//
//   tarven_optimiser_busy_program pause|focus quit|term|wait APP [DATA_FOLDER]
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>

#include <cstdio>

#include "qt/optimiser/optimize_bridge.hpp"

namespace {

qlonglong pidOf(const tarven::qt::OptimizeBridge& bridge, const QString& app) {
    for (const QVariant& entry : bridge.apps()) {
        if (entry.toMap().value(QStringLiteral("app")).toString() == app) {
            return entry.toMap().value(QStringLiteral("pid")).toLongLong();
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 4) return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString ending = QString::fromLocal8Bit(argv[2]);
    const QString app = QString::fromLocal8Bit(argv[3]);
    tarven::qt::OptimizeBridge bridge;
    if (argc > 4) bridge.adoptDataFolder(QString::fromLocal8Bit(argv[4]));

    bool started = false;
    bool acted = false;
    QObject::connect(&bridge, &tarven::qt::OptimizeBridge::outcomeChanged, &application, [&] { acted = true; });
    QObject::connect(&bridge, &tarven::qt::OptimizeBridge::processesChanged, &application, [&] {
        if (started) {
            // The report that follows the task's outcome: it is done.
            if (acted && ending == QLatin1String("wait")) {
                std::puts("ready");
                std::fflush(stdout);
                acted = false;
            }
            return;
        }
        started = true;
        if (mode == QLatin1String("pause")) {
            bridge.pause({app});
        } else {
            bridge.chooseWork(pidOf(bridge, app));
            bridge.toggleFocus();
        }
        if (ending == QLatin1String("quit")) QCoreApplication::quit();
        if (ending == QLatin1String("term")) ::kill(::getpid(), SIGTERM);
    });
    bridge.readProcesses();
    return QCoreApplication::exec();
}

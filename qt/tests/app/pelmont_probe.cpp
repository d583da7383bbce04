// The program run with its test seams: the test's CA bundle for the store,
// optionally another document in place of Main, and a look at what the window
// was asked, written as JSON when the event loop ends. The probe's own
// settings come from TARVEN_PROBE_* variables; the program never reads them.
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include "qt/app/program.hpp"
#include "qt/album/album_bridge.hpp"
#include "qt/store/store_bridge.hpp"

namespace {

using tarven::qt::StartedProgram;

QJsonValue propertyOf(QObject* root, const char* objectName, const char* property) {
    QObject* object = root ? root->findChild<QObject*>(QString::fromLatin1(objectName)) : nullptr;
    return object ? QJsonValue::fromVariant(object->property(property)) : QJsonValue();
}

QJsonObject look(const StartedProgram& started) {
    auto* window = qobject_cast<QQuickWindow*>(started.window);
    return {
        {"page", started.record.pageKey},
        {"pageIndex", propertyOf(started.window, "pageStack", "currentIndex")},
        {"productRow", propertyOf(started.window, "discoverPage", "productRow")},
        {"appearance", started.record.appearance},
        {"language", started.record.language},
        {"storeAppearance", started.store.appearance()},
        {"storeLanguage", started.store.language()},
        {"albumLanguage", started.record.albumLanguage},
        {"albumRow", started.record.albumRow},
        {"albumSite", started.record.albumSite.toString()},
        {"albumInsecure", started.record.albumInsecure},
        {"width", window ? window->width() : -1},
        {"height", window ? window->height() : -1},
        {"busy", started.store.busy()},
        {"statusLine", started.store.statusLine()},
        {"brandListLoaded", started.store.brandListLoaded()},
        {"catalogCount", QJsonValue::fromVariant(started.store.catalog()->property("totalCount"))},
    };
}

void watch(const StartedProgram& started) {
    const QString out = qEnvironmentVariable("TARVEN_PROBE_OUT");
    if (!out.isEmpty()) {
        QObject::connect(&started.application, &QCoreApplication::aboutToQuit, &started.application,
                         [started, out] {
                             QFile file(out);
                             if (file.open(QIODevice::WriteOnly)) file.write(QJsonDocument(look(started)).toJson());
                         });
    }
    // A document loaded once the loop runs; a broken one must end the loop.
    const QUrl later(qEnvironmentVariable("TARVEN_PROBE_LOAD_LATER"));
    if (!later.isEmpty()) {
        QQmlApplicationEngine* engine = &started.engine;
        QTimer::singleShot(0, engine, [engine, later] { engine->load(later); });
    }
    bool timed = false;
    const int quitAfter = qEnvironmentVariableIntValue("TARVEN_PROBE_QUIT_MS", &timed);
    if (timed) QTimer::singleShot(quitAfter, &started.application, &QCoreApplication::quit);
}

}  // namespace

int main(int argc, char** argv) {
    tarven::qt::ProgramSeams seams;
    seams.caBundlePath = qgetenv("TARVEN_PROBE_CA");
    seams.mainDocument = QUrl(qEnvironmentVariable("TARVEN_PROBE_MAIN"));
    seams.beforeEventLoop = watch;
    return tarven::qt::runProgram(argc, argv, &seams);
}

#include "qt/app/program.hpp"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <QVariant>
#include <cstdio>
#include <memory>
#include <optional>

#include "qt/album/album_bridge.hpp"
#include "qt/album/album_site.hpp"
#include "qt/app/app_log.hpp"
#include "qt/app/command_line.hpp"
#include "qt/app/settings_migration.hpp"
#include "qt/app/smoke_rule.hpp"
#include "qt/app/start_marker.hpp"
#include "qt/app/window_display.hpp"
#include "qt/qml/desktop_scheme.hpp"
#include "qt/models/brand_filter.hpp"
#include "qt/optimiser/optimize_bridge.hpp"
#include "qt/store/private_files.hpp"
#include "qt/store/settings_file.hpp"
#include "qt/store/store_bridge.hpp"

namespace tarven::qt {

namespace {

// The version named by the self-update start marker (not the display version).
const QString kMarkerVersion = QStringLiteral("6.2.0");
const QUrl kMainDocument(QStringLiteral("qrc:/qt/qml/Tarven/Store/qml/Main.qml"));

void setIdentity() {
    QGuiApplication::setApplicationVersion(QStringLiteral("V6.2"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tarven"));
    QGuiApplication::setApplicationName(QStringLiteral("Tarven NEXT"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Pelmont"));
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
}

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int at = 0; at < argc; ++at) arguments.append(QString::fromLocal8Bit(argv[at]));
    return arguments;
}

// Without a display the command line is still answered (help, option
// errors), but no window can open: say so instead of letting Qt abort.
int answerWithoutDisplay(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    describeCommandLine(parser);
    const QStringList arguments = QCoreApplication::arguments();
    if (const std::optional<int> status = parseCommandLine(parser, arguments)) return *status;
    std::fprintf(stderr, "%s\n", qPrintable(noDisplaySentence(programName(arguments))));
    return 1;
}

// --data-dir as written, else ~/.tarven after migrating the older folder.
QString settleDataFolder(const QString& dataDir) {
    if (!dataDir.isEmpty()) return dataDir;
    const SettingsMigration migration = migrateSettingsFolder(
        QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (!migration.message.isEmpty()) qCWarning(appLog).noquote() << migration.message;
    return migration.folder;
}

void markStart(const QString& dataFolder) {
    if (!writeStartMarker(dataFolder, kMarkerVersion))
        qCWarning(appLog) << "The self-update start marker could not be written in" << dataFolder;
    removeOldStartMarkers(dataFolder, kMarkerVersion);
}

void resizeWindow(QObject* root, const QString& value, StartRecord& record) {
    auto* window = qobject_cast<QQuickWindow*>(root);
    if (value.isEmpty() || !window) return;
    if (const std::optional<QSize> size = parseWindowSize(value)) {
        window->resize(*size);
        record.windowSize = *size;
    }
}

// Saves the window's current frame to `path`; false when it could not.
bool saveFrame(QObject* root, const QString& path) {
    auto* window = qobject_cast<QQuickWindow*>(root);
    return window && window->grabWindow().save(path);
}

// One frame a smoke run saves: the page it waits on and the image's path.
struct SmokeShot {
    QString page;
    QString imagePath;
};

// --smoke's one frame of the page on show, or every page's into the
// --smoke-pages folder, in the order --help lists them, the first on show.
QList<SmokeShot> smokeShotsOf(const ProgramOptions& options) {
    if (!options.smoke.isEmpty()) return {{options.page, options.smoke}};
    QList<SmokeShot> shots;
    const QDir folder(options.smokePages);
    for (const QString& key : pageKeys()) shots.append({key, folder.filePath(key + QStringLiteral(".png"))});
    return shots;
}

// Shows the next shot's page as a start on it would: with the product that
// an earlier shot opened closed again.
void showSmokePage(QObject* root, const QString& page, StartRecord& record) {
    if (QObject* discover = root->findChild<QObject*>(QStringLiteral("discoverPage")))
        discover->setProperty("productRow", -1);
    record.pageKey = firstPageKey(page);
    QMetaObject::invokeMethod(root, "showPage", Q_ARG(QVariant, QVariant(record.pageKey)));
}

// Every 100 ms until the store has settled: opens the first product or
// selects the album row when asked, then saves the frame. Each further shot
// shows its page and waits by the same rule from its first tick; the loop
// ends after the last shot, or at the first frame that cannot be saved.
void startSmokeRun(QGuiApplication& application, QQmlApplicationEngine& engine, StoreBridge& store,
                   AlbumBridge& album, const QList<SmokeShot>& shots, StartRecord& record) {
    auto* timer = new QTimer(&application);
    timer->setInterval(100);
    const int albumRow = albumRowFrom(qEnvironmentVariable("TARVEN_ALBUM_SELECT"));
    auto counters = std::make_shared<SmokeCounters>();
    auto next = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, &application, [&engine, &store, &album, &record, timer, shots, albumRow,
                                                           counters, next] {
        const SmokeShot& shot = shots.at(*next);
        const bool productPage = shot.page.toLower() == QLatin1String("product");
        const SmokeActions actions = smokeTick(*counters, store.busy(), productPage, albumRow);
        QObject* root = engine.rootObjects().value(0);
        if (actions.selectAlbumRow) {
            album.select(albumRow);
            record.albumRow = albumRow;
        }
        if (actions.openProduct && root) {
            if (QObject* discover = root->findChild<QObject*>(QStringLiteral("discoverPage")))
                discover->setProperty("productRow", 0);
        }
        if (!actions.finish) return;
        if (!saveFrame(root, shot.imagePath)) {
            qCWarning(appLog) << "The smoke image could not be saved to" << shot.imagePath;
            timer->stop();
            QCoreApplication::exit(2);
            return;
        }
        if (++*next == shots.size()) {
            timer->stop();
            QCoreApplication::exit(0);
            return;
        }
        *counters = {};
        showSmokePage(root, shots.at(*next).page, record);
    });
    timer->start();
}

}  // namespace

int runProgram(int argc, char** argv, const ProgramSeams* seams) {
    const QStringList rawArguments = argumentsOf(argc, argv);
    if (!displayNamed(rawArguments, QProcessEnvironment::systemEnvironment())) return answerWithoutDisplay(argc, argv);
    std::optional<DisplayFailureGuard> displayGuard(std::in_place, programName(rawArguments));
    QGuiApplication application(argc, argv);
    displayGuard.reset();
    setIdentity();

    QCommandLineParser parser;
    describeCommandLine(parser);
    if (const std::optional<int> status = parseCommandLine(parser, QCoreApplication::arguments())) return *status;
    const ProgramOptions options = readOptions(parser);

    const QString dataFolder = settleDataFolder(options.dataDir);
    // A new data folder is the user's alone, as it will hold settings and
    // tokens; one that exists keeps its mode. One that cannot be made shows
    // in the marker's warning.
    makePrivateFolder(dataFolder);
    markStart(dataFolder);

    StartRecord record;
    const QString manifestFile = optionOrEnvironment(options.manifestFile, "TARVEN_NEXT_MANIFEST_FILE");
    StoreBridge store(dataFolder, manifestFile, nullptr);

    record.appearance = optionOrEnvironment(options.appearance, "TARVEN_NEXT_APPEARANCE");
    if (record.appearance.isEmpty()) record.appearance = savedAppearance(dataFolder);
    store.setAppearance(record.appearance);
    record.language = optionOrEnvironment(options.language, "TARVEN_NEXT_LANGUAGE");
    if (record.language.isEmpty()) record.language = savedLanguage(dataFolder);
    store.applyLanguage(record.language);

    qmlRegisterType<BrandFilter>("Tarven.Store", 1, 0, "BrandFilter");
    DesktopScheme::registerInModule();

    const album::AlbumSite site = album::fixtureAlbumSite(qEnvironmentVariable("TARVEN_ALBUM_FIXTURE"));
    record.albumSite = site.url;
    record.albumInsecure = site.allowInsecure;
    AlbumBridge album(dataFolder, site);
    const auto followStoreLanguage = [&store, &album, &record] {
        record.albumLanguage = store.language();
        album.setLanguage(store.language());
    };
    followStoreLanguage();
    QObject::connect(&store, &StoreBridge::languageChanged, &album, followStoreLanguage);

    OptimizeBridge optimize;
    optimize.adoptDataFolder(dataFolder);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("store"), &store);
    engine.rootContext()->setContextProperty(QStringLiteral("album"), &album);
    engine.rootContext()->setContextProperty(QStringLiteral("optimize"), &optimize);
    QObject::connect(&store, &StoreBridge::languageChanged, &engine, &QQmlEngine::retranslate);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &application, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);

    const bool otherDocument = seams && !seams->mainDocument.isEmpty();
    engine.load(otherDocument ? seams->mainDocument : kMainDocument);
    QObject* root = engine.rootObjects().value(0);
    if (!root) return 1;

    if (seams && !seams->caBundlePath.isEmpty()) store.setCaBundlePathForTesting(seams->caBundlePath);
    store.start();

    // A run through every page starts on the first (--page cannot come with it).
    record.pageKey = firstPageKey(options.smokePages.isEmpty() ? options.page : pageKeys().constFirst());
    QMetaObject::invokeMethod(root, "showPage", Q_ARG(QVariant, QVariant(record.pageKey)));
    resizeWindow(root, options.window, record);
    if (!options.smoke.isEmpty() || !options.smokePages.isEmpty())
        startSmokeRun(application, engine, store, album, smokeShotsOf(options), record);

    if (seams && seams->beforeEventLoop) seams->beforeEventLoop({application, engine, root, store, album, record});
    return QGuiApplication::exec();
}

}  // namespace tarven::qt

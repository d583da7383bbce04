// What the window reaches by name, and what a new bridge holds before
// start(): nothing written, nothing queued.
#include <filesystem>

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QThread>

#include "bridge_fixture.hpp"
#include "qt/tests/gui_support/context_translator.hpp"
#include "store_bridge_probe.hpp"

namespace tarven::test {
namespace {

using qt::StoreBridge;

TEST(StoreBridgeMetaObject, DeclaresEveryMemberInItsPlace) {
    const QMetaObject& meta = StoreBridge::staticMetaObject;
    EXPECT_STREQ(meta.className(), "tarven::qt::StoreBridge");
    const QStringList methods{
        "appearanceChanged()", "languageChanged()", "launchChanged()", "packRootChanged()",
        "manifestUrlChanged()", "brandsChanged()", "busyChanged()", "consentNeeded(QString)", "statusChanged()",
        "noticeAcceptedChanged()", "settingsChanged()", "agentChanged()", "releasesChanged()", "arcadeChanged()",
        "start()", "refresh()", "toLocalPath(QUrl)", "chooseFolder(QString)", "install(QString)",
        "update(QString)", "updateAll()", "cancel()", "openPackFolder()", "launch()", "setAppearance(QString)",
        "chooseAppearance(QString)", "chooseLanguage(QString)", "chooseAutoUpdate(bool)", "refreshReleases()",
        "setArcadeFilter(QString)", "chooseAgentFolder(QString)", "exportDiagnostics(QString)", "refreshAgent()",
        "runAgentAction(QString)", "restoreAgentBackup(QString,bool)", "setLauncherOpener(LaunchService::Opener)",
        "onChangelogReady(QVariantMap,QStringList)", "onConfigLoaded(QString,QString,QString)",
        "onBrandsReady(QVariantList,QString,QString)", "onPackRootFound(QString)",
        "onOperationProgress(QString,int,qulonglong,qulonglong)", "onCommitReached(QString)",
        "onOperationFinished(QString,bool,QString,QString)", "onFailed(QString,QString)",
        "onTaskFinished(QString)", "onCatalogReady(QVariantList,QVariantMap)",
        "onPreferencesLoaded(bool,QString)", "onAgentFinished(int,QString,int,QString)", "onAgentReadsFinished()",
        "latestRelease(QString)", "releaseFor(QString,QString)", "releaseGroups(QString)", "dateText(QString)"};
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), methods.size());
    for (int i = 0; i < methods.size(); ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        EXPECT_EQ(QString::fromLatin1(method.methodSignature()), methods[i]) << "method " << i;
        const QMetaMethod::MethodType type =
            i < 14 ? QMetaMethod::Signal : (i < 49 ? QMetaMethod::Slot : QMetaMethod::Method);
        EXPECT_EQ(method.methodType(), type) << "method " << i;
        const QMetaMethod::Access access = i >= 36 && i < 49 ? QMetaMethod::Private : QMetaMethod::Public;
        EXPECT_EQ(method.access(), access) << "method " << i;
    }
    EXPECT_EQ(meta.method(meta.methodOffset() + 16).returnMetaType(), QMetaType::fromType<QString>());
    EXPECT_EQ(meta.method(meta.methodOffset() + 51).returnMetaType(), QMetaType::fromType<QVariantList>());

    struct Property {
        const char* name;
        const char* type;
        const char* notify;  // empty: constant
    };
    const std::vector<Property> properties{
        {"coreVersion", "QString", ""}, {"packRoot", "QString", "packRootChanged"},
        {"packLatest", "QString", "brandsChanged"}, {"manifestUrl", "QString", "manifestUrlChanged"},
        {"busy", "bool", "busyChanged"}, {"busyText", "QString", "busyChanged"},
        {"progress", "double", "busyChanged"}, {"cancelAvailable", "bool", "busyChanged"},
        {"heroValue", "QString", "brandsChanged"}, {"heroSubtitle", "QString", "brandsChanged"},
        {"statusLine", "QString", "statusChanged"}, {"brandListLoaded", "bool", "brandsChanged"},
        {"noticeAccepted", "bool", "noticeAcceptedChanged"}, {"brands", "QObject*", ""},
        {"catalog", "QObject*", ""}, {"canLaunch", "bool", "launchChanged"},
        {"launchReason", "QString", "launchChanged"}, {"appearance", "QString", "appearanceChanged"},
        {"language", "QString", "languageChanged"}, {"rtl", "bool", "languageChanged"},
        {"languages", "QVariantList", ""}, {"autoUpdate", "bool", "settingsChanged"},
        {"agentFolder", "QString", "settingsChanged"}, {"diagnosticsStatus", "QString", "settingsChanged"},
        {"agentStatus", "QVariantMap", "agentChanged"}, {"agentEvents", "QVariantList", "agentChanged"},
        {"agentLogs", "QStringList", "agentChanged"}, {"agentFailure", "QString", "agentChanged"},
        {"agentActionFailure", "QString", "agentChanged"}, {"agentConnected", "bool", "agentChanged"},
        {"releaseStories", "QVariantList", "releasesChanged"}, {"heroStory", "QVariantMap", "releasesChanged"},
        {"dateLine", "QString", "languageChanged"}, {"releaseNotes", "QStringList", "releasesChanged"},
        {"arcadeSections", "QVariantList", "arcadeChanged"}, {"arcadeHero", "QVariantMap", "arcadeChanged"},
        {"arcadeFilter", "QString", "arcadeChanged"}, {"releaseRevision", "int", "releasesChanged"}};
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), static_cast<int>(properties.size()));
    for (int i = 0; i < static_cast<int>(properties.size()); ++i) {
        const QMetaProperty property = meta.property(meta.propertyOffset() + i);
        const Property& want = properties[static_cast<std::size_t>(i)];
        EXPECT_STREQ(property.name(), want.name) << "property " << i;
        EXPECT_STREQ(property.typeName(), want.type) << want.name;
        EXPECT_TRUE(property.isReadable()) << want.name;
        EXPECT_EQ(property.isWritable(), std::string(want.name) == "noticeAccepted") << want.name;
        EXPECT_EQ(property.isConstant(), *want.notify == '\0') << want.name;
        EXPECT_STREQ(property.hasNotifySignal() ? property.notifySignal().name().constData() : "", want.notify)
            << want.name;
    }
}

class NewStoreBridge : public StoreBridgeTest {};

TEST_F(NewStoreBridge, WritesAndQueuesNothingBeforeStart) {
    auto bridge = makeBridge();
    QSignalSpy busy(bridge.get(), &StoreBridge::busyChanged);
    QSignalSpy status(bridge.get(), &StoreBridge::statusChanged);
    QSignalSpy folder(bridge.get(), &StoreBridge::packRootChanged);
    QSignalSpy brands(bridge.get(), &StoreBridge::brandsChanged);

    // A marker posted now runs after anything construction might have queued;
    // once its answer is back, every answer to such a job would be too.
    qt::StoreWorker* worker = &qt::StoreBridgeProbe(*bridge).worker();
    EXPECT_NE(worker->thread(), QThread::currentThread());
    EXPECT_TRUE(worker->thread()->isRunning());
    bool markerBack = false;
    QObject receiver;
    QMetaObject::invokeMethod(worker, [&receiver, &markerBack] {
        QMetaObject::invokeMethod(&receiver, [&markerBack] { markerBack = true; }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
    ASSERT_TRUE(waitFor([&] { return markerBack; }));
    QCoreApplication::processEvents();

    EXPECT_FALSE(std::filesystem::exists(data().toStdString()));
    EXPECT_EQ(busy.count() + status.count() + folder.count() + brands.count(), 0);
    EXPECT_FALSE(bridge->busy());
    EXPECT_EQ(bridge->statusLine(), QString());
    EXPECT_EQ(bridge->launchReason(), QString("Choose your Minecraft folder first."));
    EXPECT_FALSE(bridge->canLaunch());
    EXPECT_EQ(bridge->coreVersion(), QString::fromUtf8(tarven_version()));
    EXPECT_EQ(bridge->arcadeFilter(), QString("all"));
    EXPECT_EQ(bridge->appearance(), QString("system"));
    EXPECT_EQ(bridge->language(), QString("en"));
    EXPECT_TRUE(bridge->autoUpdate());
}

TEST_F(NewStoreBridge, ListsThirteenLanguagesAndArabicRightToLeft) {
    auto bridge = makeBridge();
    const QVariantList languages = bridge->languages();
    ASSERT_EQ(languages.size(), 13);
    QStringList codes;
    for (const QVariant& entry : languages) {
        const QVariantMap language = entry.toMap();
        EXPECT_EQ(language.keys(), (QStringList{"code", "native_name", "rtl"}));
        EXPECT_FALSE(language.value("native_name").toString().isEmpty());
        EXPECT_EQ(language.value("rtl").toBool(), language.value("code") == "ar") << language.value("code").toString().toStdString();
        codes << language.value("code").toString();
    }
    EXPECT_EQ(codes, (QStringList{"ja", "en", "es", "fr", "zh", "ko", "pt-br", "it", "ar", "ru", "id", "de", "tr"}));
    EXPECT_FALSE(bridge->rtl());
}

TEST_F(NewStoreBridge, ReadsStartingInTheLanguageOfTheMoment) {
    auto bridge = makeBridge();
    EXPECT_EQ(bridge->heroValue(), QString("Starting"));
    {
        qt::test::ContextTranslator translator("tarven::qt::StoreBridge");
        EXPECT_EQ(bridge->heroValue(), qt::test::ContextTranslator::translated("Starting"));
    }
    EXPECT_EQ(bridge->heroValue(), QString("Starting"));
}

}  // namespace
}  // namespace tarven::test

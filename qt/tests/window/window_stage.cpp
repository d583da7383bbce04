#include "window_stage.hpp"

#include <QQmlContext>
#include <QUrl>

#include "desktop_scheme.hpp"

namespace tarven::qt::test {

namespace {

const QUrl mainDocument(QStringLiteral("qrc:/qt/qml/Tarven/Store/qml/Main.qml"));

void registerOnce() {
    static const bool registered = [] {
        DesktopScheme::registerInModule();
        return true;
    }();
    (void)registered;
}

}  // namespace

WindowStage::WindowStage() : engine_(std::make_unique<QQmlApplicationEngine>()) {
    registerOnce();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine_->rootContext()->setContextProperty(QStringLiteral("store"), &store_);
    engine_->rootContext()->setContextProperty(QStringLiteral("album"), &album_);
    engine_->rootContext()->setContextProperty(QStringLiteral("optimize"), &optimize_);
    QObject::connect(&store_, &StandInStore::languageChanged, engine_.get(), &QQmlEngine::retranslate);
}

WindowStage::~WindowStage() { engine_.reset(); }

QQuickWindow* WindowStage::load() {
    engine_->load(mainDocument);
    const auto roots = engine_->rootObjects();
    window_ = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    return window_;
}

QQuickItem* WindowStage::item(const QString& objectName) const {
    if (!window_) return nullptr;
    return window_->contentItem()->findChild<QQuickItem*>(objectName);
}

void WindowStage::showPage(const QString& key) const {
    QMetaObject::invokeMethod(window_, "showPage", Q_ARG(QVariant, QVariant(key)));
}

QVariant WindowStage::token(const char* name) const {
    const int typeId = qmlTypeId("Tarven.Store", 1, 0, "Theme");
    QObject* theme = engine_->singletonInstance<QObject*>(typeId);
    return theme ? theme->property(name) : QVariant();
}

}  // namespace tarven::qt::test

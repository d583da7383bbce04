/*
 * Loads the application's Main.qml into a QQmlApplicationEngine, with store, album and optimize
 * objects set as context properties, and gives tests ways to reach its items. The constructor
 * publishes the stage's own objects; the publish methods replace a context property with another
 * object. load() then keeps finishing every deferred part and waits until each page in pageStack
 * has its item, so lookups by objectName can find them. findItem and pageOfStack walk the item
 * tree. token reads values off the Theme singleton through a small component built on first use.
 */
#include "window_stage.hpp"

#include <QQmlComponent>
#include <QQmlContext>
#include <QtQml/qqml.h>
#include <QtQuickTest/quicktest.h>
#include <QUrl>

#include "qt/qml/desktop_scheme.hpp"
#include "qt/models/brand_filter.hpp"

namespace tarven::qt::test {

namespace {

// The main document, read from the resource system.
const QUrl mainDocument(QStringLiteral("qrc:/qt/qml/Tarven/Store/qml/Main.qml"));

// The static's initializer runs once per process, so later WindowStages do not register the types
// again.
void registerOnce() {
    static const bool registered = [] {
        DesktopScheme::registerInModule();
        // As the program's start-up does.
        qmlRegisterType<BrandFilter>("Tarven.Store", 1, 0, "BrandFilter");
        return true;
    }();
    (void)registered;
}

}  // namespace

// The context properties point at the stage's own members, so they live as long as the stage does.
WindowStage::WindowStage() : engine_(std::make_unique<QQmlApplicationEngine>()) {
    registerOnce();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine_->rootContext()->setContextProperty(QStringLiteral("store"), &store_);
    engine_->rootContext()->setContextProperty(QStringLiteral("album"), &album_);
    engine_->rootContext()->setContextProperty(QStringLiteral("optimize"), &optimize_);
    // A language change makes the engine re-evaluate its translated texts.
    QObject::connect(&store_, &StandInStore::languageChanged, engine_.get(), &QQmlEngine::retranslate);
}

// Resetting the engine in the body runs before any member is destroyed, so the QML objects go
// before the objects their context properties point at.
WindowStage::~WindowStage() { engine_.reset(); }

void WindowStage::publishStore(QObject* store) {
    engine_->rootContext()->setContextProperty(QStringLiteral("store"), store);
    // String-based connect works on any QObject that has a languageChanged() signal; if the signal
    // is missing, Qt warns and makes no connection.
    QObject::connect(store, SIGNAL(languageChanged()), engine_.get(), SLOT(retranslate()));
}

void WindowStage::publishAlbum(QObject* album) {
    engine_->rootContext()->setContextProperty(QStringLiteral("album"), album);
}

void WindowStage::publishOptimize(QObject* optimize) {
    engine_->rootContext()->setContextProperty(QStringLiteral("optimize"), optimize);
}

// The window is the first root object; a failed load or a non-window root gives nullptr.
QQuickWindow* WindowStage::beginLoad() {
    engine_->load(mainDocument);
    const auto roots = engine_->rootObjects();
    window_ = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    return window_;
}

QQuickWindow* WindowStage::load() {
    if (!beginLoad()) return nullptr;
    // The window builds the parts its first frame does without (the pages
    // not on show, the open product) in the background after that frame, a
    // slice per frame; the checks want them all now, so once asked for they
    // are finished at once. A part built so may bring parts of its own.
    const auto allBuilt = [this] {
        bool built = true;
        // The tree is walked again on every poll, since a part finished on one pass may bring new
        // parts.
        for (QQuickItem* part : partsAfterFirstFrame(window_->contentItem())) {
            // An inactive part counts as unbuilt, and the loop goes on so the other parts are
            // still switched to synchronous.
            if (!part->property("active").toBool()) {
                built = false;
                continue;
            }
            // Turning asynchronous off makes the part's pending build finish at once.
            if (part->property("asynchronous").toBool()) part->setProperty("asynchronous", false);
            if (!part->property("item").value<QObject*>()) built = false;
        }
        return built;
    };
    // load() gives nullptr if the wait gives up or any page loader still lacks its item.
    return waitUntil(allBuilt) && pagesBuilt() ? window_ : nullptr;
}

QList<QQuickItem*> WindowStage::partsAfterFirstFrame(QQuickItem* root) {
    QList<QQuickItem*> parts;
    for (QQuickItem* child : root->childItems()) {
        // A deferred part is recognised by having a firstFrameDrawn property; the search also goes
        // into matched parts.
        if (child->metaObject()->indexOfProperty("firstFrameDrawn") >= 0) parts << child;
        parts << partsAfterFirstFrame(child);
    }
    return parts;
}

bool WindowStage::pagesBuilt() const {
    QQuickItem* stack = item(QStringLiteral("pageStack"));
    // A missing stack or one with no children counts as not built.
    if (!stack || stack->childItems().isEmpty()) return false;
    for (QQuickItem* loader : stack->childItems())
        if (!loader->property("item").value<QQuickItem*>()) return false;
    return true;
}

// Pages are indexed in the order of pageStack's children.
QQuickItem* WindowStage::page(int index) const { return pageOfStack(item(QStringLiteral("pageStack")), index); }

// Tests use index 2 for library and 5 for optimize, matching this order.
const QStringList& pageKeys() {
    static const QStringList keys = {"discover", "arcade", "library", "updates", "tools",   "optimize",
                                     "album",    "brands", "agent",   "studio",  "settings"};
    return keys;
}

QQuickItem* pageOfStack(QQuickItem* pageStack, int index) {
    const QList<QQuickItem*> loaders = pageStack ? pageStack->childItems() : QList<QQuickItem*>();
    // A null stack or an index out of range gives nullptr.
    return index >= 0 && index < loaders.size() ? loaders.at(index)->property("item").value<QQuickItem*>() : nullptr;
}

QQuickItem* WindowStage::item(const QString& objectName) const {
    return window_ ? findItem(window_->contentItem(), objectName) : nullptr;
}

// Depth-first search: the first match in child order wins, and the root itself is never compared.
QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == objectName) return child;
        if (QQuickItem* found = findItem(child, objectName)) return found;
    }
    return nullptr;
}

void WindowStage::settle() const {
    // Waits for the window's pending polish, so that layout and bindings are applied before a
    // read; without a window it does nothing.
    if (window_) QQuickTest::qWaitForPolish(window_);
}

void WindowStage::showPage(const QString& key) const {
    // QML methods are invoked with QVariant arguments, so the key is wrapped in one.
    QMetaObject::invokeMethod(window_, "showPage", Q_ARG(QVariant, QVariant(key)));
}

QVariant WindowStage::token(const char* name) const {
    if (!theme_) {
        QQmlComponent reader(engine_.get());
        // An in-memory component that exposes the Theme singleton as a property, built only the
        // first time a token is asked for.
        reader.setData("import QtQml\nimport Tarven.Store\nQtObject { property QtObject theme: Theme }", QUrl());
        // The holder is deleted at the end of the block; theme_ keeps the singleton, which the
        // engine owns.
        std::unique_ptr<QObject> holder(reader.create());
        theme_ = holder ? holder->property("theme").value<QObject*>() : nullptr;
    }
    // An unknown token name or a missing theme gives an invalid QVariant.
    return theme_ ? theme_->property(name) : QVariant();
}

}  // namespace tarven::qt::test

// Loads the window the way the program does (the module from the resources,
// Main by its resource address) with stand-in bridges, offscreen.
#pragma once

#include <memory>

#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>

#include "stand_in_album.hpp"
#include "stand_in_optimize.hpp"
#include "stand_in_store.hpp"

namespace tarven::qt::test {

class WindowStage {
public:
    WindowStage();
    ~WindowStage();

    // Creates Main and waits until every page and every other part built
    // after the first frame is there (finished at once once the window asks
    // for it); null when the window could not be created or a part failed.
    QQuickWindow* load();
    // Creates Main and returns at once, before the first frame.
    QQuickWindow* beginLoad();

    QQmlApplicationEngine& engine() { return *engine_; }
    StandInStore& store() { return store_; }
    StandInAlbum& album() { return album_; }
    StandInOptimize& optimize() { return optimize_; }
    // Publishes another object as `store`, `album` or `optimize` (a real
    // bridge); call before load().
    void publishStore(QObject* store);
    void publishAlbum(QObject* album);
    void publishOptimize(QObject* optimize);
    QQuickWindow* window() const { return window_; }

    // The descendant item with this objectName, or null.
    QQuickItem* item(const QString& objectName) const;
    // The page at `index` of the stack (in sidebar order), or null.
    QQuickItem* page(int index) const;
    // Calls Main's showPage(key).
    void showPage(const QString& key) const;
    // The value of a token of the Theme singleton.
    QVariant token(const char* name) const;
    // Waits until the window's layouts have been laid out.
    void settle() const;

private:
    bool pagesBuilt() const;
    // The loaders under `root` that build their part after the first frame.
    static QList<QQuickItem*> partsAfterFirstFrame(QQuickItem* root);

    StandInStore store_;
    StandInAlbum album_;
    StandInOptimize optimize_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
    mutable QObject* theme_ = nullptr;
};

// The sidebar's page keys in the order of the window's page stack.
const QStringList& pageKeys();

// The page at `index` of the window's page stack (each page stands in a
// loader), or null while it is not built.
QQuickItem* pageOfStack(QQuickItem* pageStack, int index);

// The item with this objectName in the visual tree under `root`, or null.
QQuickItem* findItem(QQuickItem* root, const QString& objectName);

// How long a test waits for an event before it calls the wait a hang:
// minutes, so that a busy machine is never taken for a fault.
inline constexpr int hangGuardMs = 120000;

// Lets the event loop and the animations run until `done` holds or the
// hang guard ends the wait; true when `done` held.
template <typename Done>
bool waitUntil(Done done, int timeoutMs = hangGuardMs);

}  // namespace tarven::qt::test

#include "window_stage_wait.hpp"

// The window loaded offscreen with one page opened, and the ways the page
// tests reach into it: a store page shown with its parts found by
// objectName, the brand rows the tests feed the store, and (through
// page_probe.hpp) the helpers that read a text and click as a person would.
#pragma once

#include <functional>

#include <QList>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>

#include "page_probe.hpp"
#include "window_probe.hpp"
#include "window_stage.hpp"

namespace tarven::qt::test {

class PageStage {
public:
    // Loads the window (dark, English) and shows the page of `key`;
    // `prepare` sets what the store must hold before the window loads.
    explicit PageStage(const QString& key, const std::function<void(StandInStore&)>& prepare = {});

    bool ready() const { return page_ != nullptr; }
    StandInStore& store() { return stage_.store(); }
    WindowStage& stage() { return stage_; }
    QQuickWindow* window() const { return stage_.window(); }
    QQuickItem* page() const { return page_; }

    // The first part of the page with this objectName, or null.
    QQuickItem* part(const QString& objectName) const;
    // Every part with this objectName under `root` (the page when null), in
    // tree order.
    QList<QQuickItem*> parts(const QString& objectName, QQuickItem* root = nullptr) const;
    // The text of the part under `root` with this objectName.
    QString text(const QString& objectName, QQuickItem* root = nullptr) const;
    // Lays the window out again after the store changed.
    void settle() const { stage_.settle(); }
    // Clicks the middle of an item.
    void click(QQuickItem* item) const;
    int currentPage() const;
    // The store calls the window made so far, joined by blanks.
    QString calls() { return store().calls().join(' '); }

private:
    WindowStage stage_;
    QQuickItem* page_ = nullptr;
};

// One brand row as the worker's scan gives it.
struct BrandRowFixture {
    QString block;
    QString state;              // "UP_TO_DATE", "UPDATE_AVAILABLE", "NOT_INSTALLED", ...
    QString installedVersion;
    QString latest;
    QString availableVersion;
    QString installedJar;       // empty: the scan found no jar
    bool firstInstallOffer = false;
};
QVariantMap brandRow(const BrandRowFixture& fixture);

// True while the item and all its ancestors are visible.
inline bool shows(const QQuickItem* item) { return item && item->isVisible(); }

}  // namespace tarven::qt::test

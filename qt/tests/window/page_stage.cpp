/*
 * Builds the offscreen window with one page open and answers lookups against that page by
 * objectName. The constructor keeps an order: appearance and the prepare hook touch the store
 * before load, so the window starts from that state, and only then is the page shown and laid out.
 * Lookups default to page_, so a stage whose window never loaded or showed gives null parts, empty
 * lists and the missing-part marker.
 */
#include "page_stage.hpp"

#include <QTest>

#include "window_probe.hpp"

namespace tarven::qt::test {

PageStage::PageStage(const QString& key, const std::function<void(StandInStore&)>& prepare) {
    stage_.store().setAppearance("dark");
    if (prepare) prepare(stage_.store());
    QQuickWindow* window = stage_.load();
    // Without a window, page_ stays null and ready() returns false.
    if (!window || !QTest::qWaitForWindowExposed(window)) return;
    stage_.showPage(key);
    stage_.settle();
    page_ = stage_.page(pageKeys().indexOf(key));
}

QQuickItem* PageStage::part(const QString& objectName) const {
    const QList<QQuickItem*> found = parts(objectName);
    return found.isEmpty() ? nullptr : found.first();
}

QList<QQuickItem*> PageStage::parts(const QString& objectName, QQuickItem* root) const {
    QQuickItem* from = root ? root : page_;
    return from ? itemsNamed(from, objectName) : QList<QQuickItem*>();
}

QString PageStage::text(const QString& objectName, QQuickItem* root) const {
    const QList<QQuickItem*> found = parts(objectName, root);
    // A missing part gives "<no name>" with the objectName filled in, so a failed comparison says
    // what was absent.
    return found.isEmpty() ? QStringLiteral("<no %1>").arg(objectName) : found.first()->property("text").toString();
}

void PageStage::click(QQuickItem* item) const { clickOn(stage_.window(), item); }

int PageStage::currentPage() const { return stage_.item("pageStack")->property("currentIndex").toInt(); }

QVariantMap brandRow(const BrandRowFixture& fixture) {
    // modId is the block with "-mod" appended: block "merrin" gives "merrin-mod".
    return {{"block", fixture.block},
            {"modId", fixture.block + "-mod"},
            {"latest", fixture.latest},
            {"installedVersion", fixture.installedVersion},
            {"availableVersion", fixture.availableVersion},
            {"state", fixture.state},
            {"installedJar", fixture.installedJar},
            {"firstInstallOffer", fixture.firstInstallOffer}};
}

}  // namespace tarven::qt::test

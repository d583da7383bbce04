#include "page_stage.hpp"

#include <QTest>

#include "window_probe.hpp"

namespace tarven::qt::test {

namespace {

void collect(QQuickItem* root, const QString& objectName, QList<QQuickItem*>& found) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == objectName) found << child;
        collect(child, objectName, found);
    }
}

const QStringList pageKeys = {"discover", "arcade", "library", "updates", "tools", "optimize",
                              "album",    "brands", "agent",   "studio",  "settings"};

}  // namespace

PageStage::PageStage(const QString& key, const std::function<void(StandInStore&)>& prepare) {
    stage_.store().setAppearance("dark");
    if (prepare) prepare(stage_.store());
    QQuickWindow* window = stage_.load();
    if (!window || !QTest::qWaitForWindowExposed(window)) return;
    stage_.showPage(key);
    stage_.settle();
    page_ = stage_.page(pageKeys.indexOf(key));
}

QQuickItem* PageStage::part(const QString& objectName) const {
    const QList<QQuickItem*> found = parts(objectName);
    return found.isEmpty() ? nullptr : found.first();
}

QList<QQuickItem*> PageStage::parts(const QString& objectName, QQuickItem* root) const {
    QList<QQuickItem*> found;
    if (QQuickItem* from = root ? root : page_) collect(from, objectName, found);
    return found;
}

QString PageStage::text(const QString& objectName, QQuickItem* root) const {
    const QList<QQuickItem*> found = parts(objectName, root);
    return found.isEmpty() ? QStringLiteral("<no %1>").arg(objectName) : found.first()->property("text").toString();
}

void PageStage::click(QQuickItem* item) const {
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(stage_.window(), Qt::LeftButton, {}, centre);
}

int PageStage::currentPage() const { return stage_.item("pageStack")->property("currentIndex").toInt(); }

QVariantMap brandRow(const BrandRowFixture& fixture) {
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

// The arcade's sections, hero and filter, rebuilt whole from the kept
// catalogue entries and the brand rows.
#include "qt/models/brand_model.hpp"
#include "qt/models/brand_row_keys.hpp"
#include "qt/store/arcade_sections.hpp"
#include "qt/store/store_bridge.hpp"

namespace tarven::qt {

void StoreBridge::rebuildArcade() {
    ArcadeBrandStates brands;
    for (const QVariant& value : catalogApps_) {
        const QString block = value.toMap().value("brand_block").toString();
        if (block.isEmpty() || brands.contains(block)) continue;
        const QVariantMap entry = brandModel_->entryFor(block);
        brands.insert(block, {entry.value(QLatin1String(brand_row::installed)).toBool(),
                              entry.value(QLatin1String(brand_row::canUpdate)).toBool()});
    }
    // Made now, so that they follow the translator installed now.
    const ArcadeWords words = arcadeWords();
    const ArcadePartition partition = partitionArcade(catalogApps_, brands);
    arcadeSections_ = buildArcadeSections(partition, arcadeFilter_, words);
    arcadeHero_ = arcadeHeroOf(partition, words);
    emit arcadeChanged();
}

void StoreBridge::setArcadeFilter(QString filter) {
    const QString key = filter == QLatin1String("installed") || filter == QLatin1String("updates")
                            ? filter
                            : QStringLiteral("all");
    if (key == arcadeFilter_) return;
    arcadeFilter_ = key;
    rebuildArcade();
}

}  // namespace tarven::qt

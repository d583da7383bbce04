/*
 * Builds the arcade page's sections and hero card from catalogue entries. partitionArcade drops
 * retired products, decides each entry's state with stateOf, and sorts cards into top, soon and
 * archived lists, numbering the first-party top cards. appendArcadeSection keeps the cards the
 * page filter allows and adds each one's translated status word. buildArcadeSections keeps the
 * order top, soon, archived and omits empty sections. arcadeHeroOf picks the card numbered 1. All
 * words come from arcadeWords.
 */
#include "qt/store/arcade_sections.hpp"

#include <QCoreApplication>

#include "qt/models/retired_product.hpp"

namespace tarven::qt {
namespace {

// Gives the string stored as a card's "state".
QString stateName(ArcadeState state) {
    switch (state) {
    case ArcadeState::Get: return QStringLiteral("get");
    case ArcadeState::Update: return QStringLiteral("update");
    case ArcadeState::Open: return QStringLiteral("open");
    case ArcadeState::Archived: return QStringLiteral("archived");
    case ArcadeState::Website: return QStringLiteral("website");
    case ArcadeState::ComingSoon: return QStringLiteral("comingSoon");
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

// The first rule that holds decides.
ArcadeState stateOf(const QVariantMap& entry, const ArcadeBrandStates& brands) {
    // Precedence example: a retired entry of kind ON_SITE is Archived, not Website.
    if (entry.value("retired").toBool()) return ArcadeState::Archived;
    const QString kind = entry.value("kind").toString();
    if (kind == QLatin1String("ON_SITE")) return ArcadeState::Website;
    if (kind == QLatin1String("TAMSEL")) return ArcadeState::ComingSoon;
    if (entry.value("installable").toBool()) {
        // A brand absent from `brands` gives a default-constructed state.
        const ArcadeBrandState brand = brands.value(entry.value("brand_block").toString());
        // canUpdate is checked before installed, so an installed brand with an update shows
        // Update.
        if (brand.canUpdate) return ArcadeState::Update;
        return brand.installed ? ArcadeState::Open : ArcadeState::Get;
    }
    // An entry that is neither retired, on-site, TAMSEL nor installable shares the ComingSoon
    // bucket.
    return ArcadeState::ComingSoon;
}

bool keptBy(const QString& filter, ArcadeState state) {
    // "installed" keeps Update and Open, and "updates" keeps Update only; any other filter keeps
    // everything.
    if (filter == QLatin1String("installed")) return state == ArcadeState::Update || state == ArcadeState::Open;
    if (filter == QLatin1String("updates")) return state == ArcadeState::Update;
    return true;
}

}  // namespace

ArcadeWords arcadeWords() {
    // The bridge's context (spelled out in each call for the catalogue tools):
    // the window shows these as the bridge's own words.
    ArcadeWords words;
    words.insert(QStringLiteral("top"), QCoreApplication::translate("tarven::qt::StoreBridge", "Top Models"));
    words.insert(QStringLiteral("soon"), QCoreApplication::translate("tarven::qt::StoreBridge", "Coming soon"));
    words.insert(QStringLiteral("archived"), QCoreApplication::translate("tarven::qt::StoreBridge", "Archived"));
    words.insert(QStringLiteral("get"), QCoreApplication::translate("tarven::qt::StoreBridge", "Get"));
    words.insert(QStringLiteral("update"), QCoreApplication::translate("tarven::qt::StoreBridge", "Update"));
    words.insert(QStringLiteral("open"), QCoreApplication::translate("tarven::qt::StoreBridge", "Installed"));
    words.insert(QStringLiteral("website"), QCoreApplication::translate("tarven::qt::StoreBridge", "Website"));
    // "comingSoon" and "archivedWord" are status words read by arcadeActionWord, while "soon" and
    // "archived" are section titles read through titleKey.
    words.insert(QStringLiteral("comingSoon"), QCoreApplication::translate("tarven::qt::StoreBridge", "Coming soon"));
    words.insert(QStringLiteral("archivedWord"), QCoreApplication::translate("tarven::qt::StoreBridge", "Archived"));
    return words;
}

ArcadePartition partitionArcade(const QVariantList& entries, const ArcadeBrandStates& brands) {
    ArcadePartition partition;
    // Numbers first-party top cards from 1 in entry order. With top entries A, B (third_party) and
    // C, A gets 1, B keeps 0 and C gets 2.
    int counter = 0;
    for (const QVariant& value : entries) {
        const QVariantMap entry = value.toMap();
        const QString id = entry.value("id").toString();
        const QString name = entry.value("name").toString();
        // Products that isRetiredProduct matches appear nowhere; entries only flagged "retired" in
        // the data still reach archived.
        if (isRetiredProduct(id, name)) continue;
        const ArcadeState state = stateOf(entry, brands);
        QVariantMap card{{"appId", id},
                         {"name", name},
                         {"nativeName", entry.value("native_name").toString()},
                         {"version", entry.value("version").toString()},
                         {"number", 0},
                         {"state", stateName(state)}};
        // Soon and archived cards keep number 0.
        if (state == ArcadeState::ComingSoon) {
            partition.soon.append({card, state});
        } else if (state == ArcadeState::Archived) {
            partition.archived.append({card, state});
        } else {
            if (!entry.value("third_party").toBool()) card.insert(QStringLiteral("number"), ++counter);
            partition.top.append({card, state});
        }
    }
    return partition;
}

QString arcadeActionWord(ArcadeState state, const ArcadeWords& words) {
    switch (state) {
    case ArcadeState::Get: return words.value(QStringLiteral("get"));
    case ArcadeState::Update: return words.value(QStringLiteral("update"));
    case ArcadeState::Open: return words.value(QStringLiteral("open"));
    case ArcadeState::Archived: return words.value(QStringLiteral("archivedWord"));
    case ArcadeState::Website: return words.value(QStringLiteral("website"));
    case ArcadeState::ComingSoon: return words.value(QStringLiteral("comingSoon"));
    }
    return {};
}

void appendArcadeSection(const QList<ArcadeCard>& cards, const QString& titleKey, QVariantList& sections,
                         const QString& filter, const ArcadeWords& words) {
    QVariantList items;
    for (const auto& [card, state] : cards) {
        if (!keptBy(filter, state)) continue;
        // Copies the card, so the partition stays untouched and can be built into sections again
        // under another filter.
        QVariantMap shown = card;
        shown.insert(QStringLiteral("status"), arcadeActionWord(state, words));
        items.append(shown);
    }
    // Under the "installed" or "updates" filter the soon and archived lists always come out empty,
    // since keptBy rejects ComingSoon and Archived, so only a top section can appear.
    if (items.isEmpty()) return;
    sections.append(QVariantMap{{"title", words.value(titleKey)}, {"items", items}});
}

QVariantList buildArcadeSections(const ArcadePartition& partition, const QString& filter, const ArcadeWords& words) {
    QVariantList sections;
    appendArcadeSection(partition.top, QStringLiteral("top"), sections, filter, words);
    appendArcadeSection(partition.soon, QStringLiteral("soon"), sections, filter, words);
    appendArcadeSection(partition.archived, QStringLiteral("archived"), sections, filter, words);
    return sections;
}

QVariantList buildArcadeSections(const QVariantList& entries, const ArcadeBrandStates& brands,
                                 const QString& filter, const ArcadeWords& words) {
    // Partitions the entries afresh on each call.
    return buildArcadeSections(partitionArcade(entries, brands), filter, words);
}

QVariantMap arcadeHeroOf(const ArcadePartition& partition, const ArcadeWords& words) {
    for (const auto& [card, state] : partition.top) {
        // The hero is the first first-party top card; with none, the result is an empty map.
        if (card.value("number").toInt() != 1) continue;
        QVariantMap hero = card;
        hero.insert(QStringLiteral("status"), arcadeActionWord(state, words));
        return hero;
    }
    return {};
}

QVariantMap arcadeHeroOf(const QVariantList& entries, const ArcadeBrandStates& brands, const ArcadeWords& words) {
    // Partitions again; a caller needing both the sections and the hero can partition once and use
    // the partition overloads.
    return arcadeHeroOf(partitionArcade(entries, brands), words);
}

}  // namespace tarven::qt

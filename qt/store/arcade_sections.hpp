// The arcade: the whole catalogue as numbered cards in three sections (top
// models, coming soon, archived) with a hero card, computed from the kept
// catalogue entries and the install state of each brand block.
#pragma once

#include <utility>

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace tarven::qt {

// What the user can do with a card; the values are fixed.
enum class ArcadeState { Get = 0, Update = 1, Open = 2, Archived = 3, Website = 4, ComingSoon = 5 };

// Install state of one brand block, as the brand model answers it.
struct ArcadeBrandState {
    bool installed = false;
    bool canUpdate = false;
};

// Brand block to its install state.
using ArcadeBrandStates = QHash<QString, ArcadeBrandState>;

// The arcade's translated words by key: section titles "top", "soon",
// "archived"; status words "get", "update", "open", "website", "comingSoon",
// "archivedWord".
using ArcadeWords = QHash<QString, QString>;

// A card without its "status", with the state it was given.
using ArcadeCard = std::pair<QVariantMap, ArcadeState>;

struct ArcadePartition {
    QList<ArcadeCard> top;
    QList<ArcadeCard> soon;
    QList<ArcadeCard> archived;
};

// The words in the translator installed now (context of the store bridge).
ArcadeWords arcadeWords();

// Cards of every entry that is not a retired product, in catalogue order;
// top cards that are not a third party's are numbered from 1.
ArcadePartition partitionArcade(const QVariantList& entries, const ArcadeBrandStates& brands);

// The status word of `state`; empty for a value beyond the table.
QString arcadeActionWord(ArcadeState state, const ArcadeWords& words);

// Appends the section `titleKey` holding the cards of `cards` that `filter`
// keeps ("installed": update and open; "updates": update; else all), each
// with its status word; appends nothing when no card is kept.
void appendArcadeSection(const QList<ArcadeCard>& cards, const QString& titleKey, QVariantList& sections,
                         const QString& filter, const ArcadeWords& words);

// The sections top, soon and archived that hold a card under `filter`.
QVariantList buildArcadeSections(const ArcadePartition& partition, const QString& filter, const ArcadeWords& words);
QVariantList buildArcadeSections(const QVariantList& entries, const ArcadeBrandStates& brands,
                                 const QString& filter, const ArcadeWords& words);

// The card numbered 1 with its status word, whatever its state and the
// filter; an empty map when no card has that number.
QVariantMap arcadeHeroOf(const ArcadePartition& partition, const ArcadeWords& words);
QVariantMap arcadeHeroOf(const QVariantList& entries, const ArcadeBrandStates& brands, const ArcadeWords& words);

}  // namespace tarven::qt

// Products the store no longer offers. Every list of the store leaves them
// out by this one test, so a retired product can never slip back in through
// one view while the others hide it.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tarven::qt {

// The retired keys, lower-case: the one list every other test of a retired
// product is built from.
const QStringList& retiredProductKeys();

// True when `key` (a brand block or a catalogue id), trimmed and lower-cased,
// is one of the retired keys, or else when `name`, trimmed, equals one of
// their display names ignoring case.
bool isRetiredProduct(const QString& key, const QString& name);

// True for a catalogue entry the store must not show: its "kind" is exactly
// "RETIRED", or its "id" and "name" pass isRetiredProduct.
bool isRetiredCatalogEntry(const QVariantMap& entry);

}  // namespace tarven::qt

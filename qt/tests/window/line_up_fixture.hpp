// Catalogue apps, brand rows and release stories for the stand-in store, so
// the store pages have something to show. Ids are the core's own products,
// which its search knows.
#pragma once

#include <initializer_list>
#include <utility>

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include "stand_in_store.hpp"

namespace tarven::qt::test {

using Keys = std::initializer_list<std::pair<const char*, QVariant>>;

// A map from the given keys and values.
QVariantMap mapOf(Keys keys);

// A catalogue app: installable brand of kind BRAND unless `extra` says else.
QVariantMap catalogApp(const QString& id, const QString& name, Keys extra = {});

// A brand row as the brand scan hands it over.
QVariantMap brandRow(const QString& block, const QString& state, Keys extra = {});

// A story about `appId` with a release of this version, date label and summary.
QVariantMap releaseStory(const QString& appId, const QString& name, const QString& version,
                         const QString& dateLabel, const QString& summary);

// The seven products of the core with names, versions and sizes.
QVariantList sevenProducts();

// A loaded line-up: the seven products, merrin installed and able to
// update, vobble another author's and not installed, three stories, a
// folder and release notes for merrin.
void fillLineUp(StandInStore& store);

}  // namespace tarven::qt::test

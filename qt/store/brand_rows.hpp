// The brand rows that the store shows: one map per brand of the product
// list, its facts from the list and its install state from the core.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QVariantMap>

namespace tarven::qt {

// A brand's "file_size" as a whole byte count, truncated toward zero. A
// missing, non-numeric, non-finite or negative value, or one above 2^53
// (where a double stops counting bytes exactly), gives 0.
qint64 fileSizeOf(const QJsonValue& value);

// The ten state keys of a row from the core's brand-state object.
QVariantMap brandStateRow(const QJsonObject& state);

// A whole row: `state` (brandStateRow, or the row of a failed query) with
// the brand's own keys from its product-list entry added.
QVariantMap brandRow(const QJsonObject& brand, QVariantMap state);

}  // namespace tarven::qt

// Which text an item or category shows in which language, and the two
// brands that never appear in the album.
#pragma once

#include <QString>

#include "qt/album/records.hpp"

namespace tarven::qt::album {

// `a`, untrimmed, unless it is blank (empty after trimming); then `b`.
QString trimmedOr(const QString& a, const QString& b);

// The item's name in `language`: "ja" the Japanese name, "en" the English
// name, any other language the overlay's name, then the English, then the
// Japanese name; the id itself when the master lacks the item or the names
// are blank.
QString displayName(const Master& master, const Overlay& overlay, const QString& language,
                    const QString& id);

// The category's name in `language`: the overlay's name where it is not blank
// (never for "ja"), else the master's; empty for a number out of range.
QString categoryName(const Master& master, const Overlay& overlay, const QString& language,
                     int index);

// True for the hidden brands: the key "quorine" or "varro" (trimmed,
// lower-cased) or the name "QUORINE" or "Varro" (trimmed, any letter case).
bool isHiddenBrand(const QString& key, const QString& name);

// True when the item id, or the item's English or Japanese name, names a
// hidden brand.
bool isHiddenItem(const Master& master, const QString& id);

}  // namespace tarven::qt::album

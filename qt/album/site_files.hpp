// The album site's files: where they live below the site's address and the
// lenient readers of the master file and the language overlays.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QStringView>

#include "qt/album/records.hpp"

namespace tarven::qt::album {

// The master's path on the site, which is also its cache key.
inline constexpr QStringView masterPath = u"data/recipes.json";

// Reads the master file. True when it is usable, and `master` then holds
// its content within the bounds of site_bounds.hpp (what lies beyond them is
// left out and logged); false (a file heavier than those bounds allow, a
// syntax error, a top level that is not an object, or "cats", "items" or
// "cards" missing or of the wrong type) leaves `master` as it was.
bool parseMaster(const QByteArray& bytes, Master& master);

// Reads a language overlay within the same bounds; whatever cannot be read
// is simply absent, so the worst result is an empty overlay.
Overlay parseOverlay(const QByteArray& bytes);

// `texture` when the whole text is 1 to 64 ASCII letters, digits or "_",
// else an empty text.
QString validTexture(const QString& texture);

// "data/recipes.<language>.json", or an empty text for exactly "ja", whose
// names the master already holds.
QString overlayPath(const QString& language);

// "assets/img/recipes/<texture>.png".
QString picturePath(const QString& texture);

// The element at `index` as an int32 when it is a JSON number (truncated
// toward zero; outside the int32 range gives INT32_MIN), else `fallback`.
int jsonIntAt(const QJsonArray& array, qsizetype index, int fallback);

// The element at `index` when it is a JSON string, else an empty text.
QString jsonStringAt(const QJsonArray& array, qsizetype index);

}  // namespace tarven::qt::album

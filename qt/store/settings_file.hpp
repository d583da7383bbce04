// The host's own small settings: the appearance in settings.json, and the
// language that the start-up reads from the launcher configuration.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarven::qt {

// The text value of the top-level member `member` of the JSON file at
// `path`; empty when the file cannot be read (no regular file, or larger
// than 1 MiB), is no JSON object, or the member is missing or no string.
QString readJsonString(const QString& path, const QString& member);

// The appearance saved in `dataFolder`/settings.json, or empty.
QString savedAppearance(const QString& dataFolder);

// The language saved in `dataFolder`/launcher-config.json as the core reads
// it (the store saves what the core read), or empty.
QString savedLanguage(const QString& dataFolder);

// Writes `dataFolder`/settings.json as {"appearance":"<appearance>"},
// making the folder first. The old file stays whole unless the new one is
// written completely; false when it was not.
bool writeSettingsFile(const QString& dataFolder, const QString& appearance);

}  // namespace tarven::qt

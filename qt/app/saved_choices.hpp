// The choices a start-up reads back from the data folder: the appearance
// from settings.json and the language from launcher-config.json.
#pragma once

#include <QString>

namespace tarven::qt {

// The member's text from the top-level object of a JSON file; empty when the
// file cannot be read, is no JSON object, or the member is not a string.
QString readJsonString(const QString& filePath, const QString& member);

// "appearance" of dataFolder/settings.json.
QString savedAppearance(const QString& dataFolder);

// "language" of dataFolder/launcher-config.json.
QString savedLanguage(const QString& dataFolder);

}  // namespace tarven::qt

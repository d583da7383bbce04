// The self-update start marker: selfupdate/started-<version> in the data
// folder, holding the UTC time of the start. Markers of other versions go.
#pragma once

#include <QString>

namespace tarven::qt {

// The version as used in the marker's name: ASCII letters, digits, "-", "."
// and "_" stay, other ASCII becomes "_"; beyond ASCII, letters and numbers
// stay and everything else (each half of a surrogate pair too) becomes "_".
QString sanitiseVersion(const QString& version);

// dataFolder/selfupdate/started-<sanitised version>.
QString startMarkerPath(const QString& dataFolder, const QString& version);

// Writes "YYYY-MM-DDTHH:MM:SSZ\n" (now, UTC) atomically, making the folders;
// true when the marker was committed.
bool writeStartMarker(const QString& dataFolder, const QString& version);

// Deletes the other "started-*" files of dataFolder/selfupdate; reports nothing.
void removeOldStartMarkers(const QString& dataFolder, const QString& version);

}  // namespace tarven::qt

/*
 * Writes and prunes per-version start markers under the data folder's selfupdate folder. Writing
 * and pruning both build the name from kPrefix and sanitiseVersion, so the marker just written is
 * the one name that pruning keeps. The file goes through saveWholeFile once makePrivateFolder has
 * made its folder.
 */
#include "qt/app/start_marker.hpp"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "qt/store/private_files.hpp"
#include "qt/store/whole_file.hpp"

namespace tarven::qt {

namespace {

const QString kPrefix = QStringLiteral("started-");

QString markerFolder(const QString& dataFolder) { return QDir(dataFolder).filePath(QStringLiteral("selfupdate")); }

bool keptAscii(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9') ||
           unit == u'-' || unit == u'.' || unit == u'_';
}

}  // namespace

QString sanitiseVersion(const QString& version) {
    QString result;
    result.reserve(version.size());
    for (const QChar unit : version) {
        // For example "1.2 beta/3" becomes "1.2_beta_3", which keeps the slash out of the file
        // name.
        const bool kept = unit.unicode() < 128 ? keptAscii(unit.unicode()) : unit.isLetterOrNumber();
        result.append(kept ? unit : QChar(u'_'));
    }
    return result;
}

QString startMarkerPath(const QString& dataFolder, const QString& version) {
    return QDir(markerFolder(dataFolder)).filePath(kPrefix + sanitiseVersion(version));
}

bool writeStartMarker(const QString& dataFolder, const QString& version) {
    const QString path = startMarkerPath(dataFolder, version);
    // The data folder it may create is the user's alone.
    if (!makePrivateFolder(QFileInfo(path).absolutePath())) return false;
    QDateTime now = QDateTime::currentDateTimeUtc();
    // Milliseconds are dropped so the time has whole seconds, matching the stated format; ISODate
    // on a UTC time ends in Z.
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return saveWholeFile(path, now.toString(Qt::ISODate).toUtf8() + '\n');
}

void removeOldStartMarkers(const QString& dataFolder, const QString& version) {
    QDir folder(markerFolder(dataFolder));
    const QString kept = kPrefix + sanitiseVersion(version);
    // Markers are named in lower case; STARTED-5.0 is some other file.
    for (const QString& name : folder.entryList({kPrefix + u'*'}, QDir::Files | QDir::CaseSensitive)) {
        if (name != kept) folder.remove(name);
    }
}

}  // namespace tarven::qt

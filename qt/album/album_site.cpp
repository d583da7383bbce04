#include "album/album_site.hpp"

#include <QDir>

#include "catalog/row_facts.hpp"

namespace tarven::qt::album {

AlbumSite builtInAlbumSite() {
    const QString origin = QString::fromUtf8(kMakerSiteOrigin.data(),
                                             static_cast<qsizetype>(kMakerSiteOrigin.size()));
    return {QUrl(origin + u'/', QUrl::TolerantMode), false};
}

AlbumSite fixtureAlbumSite(const QString& folder) {
    if (folder.isEmpty()) return builtInAlbumSite();
    return {QUrl::fromLocalFile(QDir(folder).absolutePath() + u'/'), true};
}

}  // namespace tarven::qt::album

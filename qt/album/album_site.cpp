#include "qt/album/album_site.hpp"

#include <QDir>

#include <tarven/tarven.h>

#include "qt/core_host/core_results.hpp"

namespace tarven::qt::album {

AlbumSite builtInAlbumSite() {
    tarven_buffer site{nullptr, 0};
    // The core's entry fails only when out of memory; the empty address that
    // leaves then resolves nothing.
    tarven_catalog_maker_site(&site, nullptr);
    const QString origin = QString::fromUtf8(takeCoreBuffer(site));
    return {QUrl(origin + u'/', QUrl::TolerantMode), false};
}

AlbumSite fixtureAlbumSite(const QString& folder) {
    if (folder.isEmpty()) return builtInAlbumSite();
    return {QUrl::fromLocalFile(QDir(folder).absolutePath() + u'/'), true};
}

}  // namespace tarven::qt::album

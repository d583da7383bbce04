/*
 * Gives the album's site: either the built-in https address with insecure addresses refused, or,
 * for a fixture folder, its absolute local-file address ending in "/" with insecure addresses
 * allowed.
 */
#include "app/album_site.hpp"

#include <QDir>

namespace tarven::qt::album {

namespace {

// The maker's recipe-album site.
constexpr char kAlbumSiteAddress[] = "https://www.tarven.example/";

}  // namespace

AlbumSite builtInAlbumSite() { return {QUrl(QString::fromLatin1(kAlbumSiteAddress)), false}; }

AlbumSite fixtureAlbumSite(const QString& folder) {
    if (folder.isEmpty()) return builtInAlbumSite();
    return {QUrl::fromLocalFile(QDir(folder).absolutePath() + u'/'), true};
}

}  // namespace tarven::qt::album

// Where the album's files come from: the maker's web site, or a local folder
// that holds the same files under the same relative paths.
#pragma once

#include <QString>
#include <QUrl>

namespace tarven::qt::album {

struct AlbumSite {
    QUrl url;                    // the site folder; files resolve beneath it
    bool allowInsecure = false;  // accept "http" and "file" besides "https"
};

// The maker's web site root over https, insecure schemes refused.
AlbumSite builtInAlbumSite();

// A local folder as the site: the file URL of its absolute path (a relative
// one is taken from the working folder) with "/" appended, insecure schemes
// allowed. An empty folder gives the built-in site.
AlbumSite fixtureAlbumSite(const QString& folder);

}  // namespace tarven::qt::album

// Where the recipe album's files come from: the maker's site over https, or a
// local folder named by TARVEN_ALBUM_FIXTURE.
#pragma once

#include <QString>
#include <QUrl>

namespace tarven::qt::album {

struct AlbumSite {
    QUrl url;                    // the site folder, ending in "/"
    bool allowInsecure = false;  // local-file and plain http addresses accepted too
};

// The built-in https site, insecure addresses refused.
AlbumSite builtInAlbumSite();

// The local-file address of `folder` made absolute with "/" appended,
// insecure addresses allowed; an empty folder gives the built-in site.
AlbumSite fixtureAlbumSite(const QString& folder);

}  // namespace tarven::qt::album

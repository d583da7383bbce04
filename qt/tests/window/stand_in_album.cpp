/*
 * setTiles rebuilds the tile model behind cards(), one row per texture, and matches count and
 * hasRecipes to it; choose and announce emit the change signals a window rereads after a test
 * writes state directly.
 */
#include "stand_in_album.hpp"

#include <QUrl>

namespace tarven::qt::test {

void StandInAlbum::choose(const QVariantMap& card) {
    selected = card;
    selectedCard = 0;
    emit selectionChanged();
}

void StandInAlbum::setTiles(const QStringList& textures) {
    enum Role { Name = Qt::UserRole + 1, Texture, ImageUrl, Card };
    tiles_.clear();
    tiles_.setItemRoleNames({{Name, "name"}, {Texture, "texture"}, {ImageUrl, "imageUrl"}, {Card, "card"}});
    for (int i = 0; i < textures.size(); ++i) {
        auto* tile = new QStandardItem;
        tile->setData(textures[i], Name);
        tile->setData(textures[i], Texture);
        tile->setData(QUrl(), ImageUrl);
        // Card is the row index, so the fourth texture's tile has card 3.
        tile->setData(i, Card);
        tiles_.appendRow(tile);
    }
    count = int(textures.size());
    hasRecipes = !textures.isEmpty();
}

void StandInAlbum::announce() {
    emit stateChanged();
    emit chipsChanged();
    emit filterChanged();
    emit selectionChanged();
}

}  // namespace tarven::qt::test

#include "stand_in_album.hpp"

namespace tarven::qt::test {

void StandInAlbum::choose(const QVariantMap& card) {
    selected = card;
    selectedCard = 0;
    emit selectionChanged();
}

void StandInAlbum::announce() {
    emit stateChanged();
    emit chipsChanged();
    emit filterChanged();
    emit selectionChanged();
}

}  // namespace tarven::qt::test

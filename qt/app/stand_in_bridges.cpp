/*
 * Album bridge setters store a value and emit its notify signal only on a real change, so repeated
 * calls stay silent.
 */
#include "app/stand_in_bridges.hpp"

#include <utility>

namespace tarven::qt {

AlbumBridge::AlbumBridge(const QString& dataFolder, album::AlbumSite site, QObject* parent)
    : QObject(parent), dataFolder_(dataFolder), site_(std::move(site)) {}

void AlbumBridge::setLanguage(const QString& code) {
    if (code.isEmpty() || code == language_) return;
    language_ = code;
    emit languageChanged();
}

// Any row is accepted here, negatives included.
void AlbumBridge::select(int row) {
    if (row == selectedCard_) return;
    selectedCard_ = row;
    emit selectionChanged();
}

}  // namespace tarven::qt

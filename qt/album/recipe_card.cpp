// The chosen recipe card as the window shows it: names, mode, how to obtain,
// count and the 3x3 crafting grid, each with its picture address. Asks for
// the pictures it lacks, the result first and then the cells in order.
#include "qt/album/album_bridge.hpp"
#include "qt/album/naming.hpp"

namespace tarven::qt {
namespace {

constexpr int gridCells = 9;

// An unknown id yields one shared empty Item, so callers read blank names and an empty texture
// without checking.
const album::Item& itemOf(const album::Master& master, const QString& id) {
    static const album::Item none;
    const auto found = master.items.constFind(id);
    return found == master.items.constEnd() ? none : *found;
}

}  // namespace

// An empty id gives an unfilled cell with an empty name and picture address, and no picture is
// requested.
QVariantMap AlbumBridge::cellMap(const QString& id) {
    QVariantMap cell{{QStringLiteral("filled"), !id.isEmpty()},
                     {QStringLiteral("name"), QString()},
                     {QStringLiteral("imageUrl"), QString()}};
    if (id.isEmpty()) return cell;
    const album::Item& item = itemOf(snapshot->master, id);
    cell.insert(QStringLiteral("name"),
                album::displayName(snapshot->master, snapshot->overlay, snapshot->language, id));
    // The address the model has now goes out with the cell; the request after it asks for the
    // picture.
    cell.insert(QStringLiteral("imageUrl"), model->pictureUrl(item.texture));
    requestPicture(item.texture);
    return cell;
}

void AlbumBridge::rebuildSelected() {
    // With no snapshot or a selection out of range, the selection is reset to -1 and the shown
    // card is cleared.
    if (!snapshot || selectedCard_ < 0 || selectedCard_ >= snapshot->master.cards.size()) {
        selectedCard_ = -1;
        selected_.clear();
        return;
    }
    const album::Master& master = snapshot->master;
    const album::RecipeCard& card = master.cards.at(selectedCard_);
    const album::Item& item = itemOf(master, card.itemId);
    const QString name = album::displayName(master, snapshot->overlay, snapshot->language, card.itemId);
    // The English name is shown as well only when the language is not English, the English name is
    // not blank, and it differs from the displayed name.
    const bool showEnglish =
        snapshot->language != u"en" && !item.enName.trimmed().isEmpty() && item.enName != name;
    // A grid outranks obtain text; a card with neither has mode "none".
    const QString mode = card.hasGrid          ? QStringLiteral("crafting")
                         : !card.how.isEmpty() ? QStringLiteral("obtain")
                                               : QStringLiteral("none");

    QVariantMap map{{QStringLiteral("name"), name},
                    {QStringLiteral("enName"), item.enName},
                    {QStringLiteral("showEnglish"), showEnglish},
                    {QStringLiteral("mode"), mode},
                    {QStringLiteral("how"), card.how},
                    {QStringLiteral("count"), card.count},
                    {QStringLiteral("resultImage"), model->pictureUrl(item.texture)}};
    // The result's picture is asked for before the grid cells, which cellMap requests in grid
    // order.
    requestPicture(item.texture);

    QVariantList grid;
    if (card.hasGrid) {
        // A shorter grid is padded with empty cells up to nine, and entries past nine are left
        // out; a card without a grid gets an empty list.
        for (int i = 0; i < gridCells; ++i) grid.append(cellMap(i < card.grid.size() ? card.grid.at(i) : QString()));
    }
    map.insert(QStringLiteral("grid"), grid);
    selected_ = map;
}

}  // namespace tarven::qt

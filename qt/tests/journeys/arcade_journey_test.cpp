// The Arcade in the real program: a card opens its product on Discover with
// the real bridge's catalogue, unless Discover's search hides that product.
#include <QAbstractItemModel>
#include <QQuickItem>

#include "models_journey.hpp"
#include "qt/store/store_bridge.hpp"

namespace tarven::qt::journey {
namespace {

// The Arcade card with this name line, or null.
QQuickItem* cardNamed(QQuickItem* arcade, const QString& nameLine) {
    for (QQuickItem* card : parts(arcade, "card"))
        if (textOf(card, "cardName") == nameLine) return card;
    return nullptr;
}

TEST_F(ModelsJourney, ACardOpensItsProductOnDiscoverUnlessTheSearchHidesIt) {
    EXPECT_EQ(runProgram("list.json", [&](const StartedProgram& program) {
        ASSERT_TRUE(waitForIdleStore(program));
        QObject* catalog = program.store.catalog();
        QQuickItem* discover = pageOf(program, "discover");
        QQuickItem* stack = item(program, "pageStack");

        QQuickItem* arcade = showPage(program, "arcade");
        // The cards below the page's bottom margin are reached by scrolling.
        QQuickItem* flickable = part(arcade, "scroll");
        const double viewHeight = flickable->height();
        ASSERT_GT(flickable->property("contentHeight").toDouble(), viewHeight) << "the catalogue fills more than a page";
        flickable->setProperty("contentY", flickable->property("contentHeight").toDouble() - viewHeight);
        settle();
        QQuickItem* lastCard = parts(arcade, "card").last();
        EXPECT_LE(lastCard->mapToItem(flickable, QPointF(0, lastCard->height())).y(), viewHeight + 0.5);
        flickable->setProperty("contentY", 0);
        settle();

        QQuickItem* card = cardNamed(arcade, "1. Merrin");
        ASSERT_NE(card, nullptr);
        click(program, card);
        settle();
        EXPECT_EQ(stack->property("currentIndex").toInt(), 0);
        int row = -1;
        QMetaObject::invokeMethod(catalog, "visibleRowOf", Q_RETURN_ARG(int, row), Q_ARG(QString, "merrin"));
        ASSERT_GE(row, 0);
        EXPECT_EQ(discover->property("productRow").toInt(), row);
        EXPECT_TRUE(part(discover, "productView")->isVisible());
        EXPECT_EQ(textOf(discover, "productName"), "Merrin");

        // Back to the grid, a search that hides Merrin, and the same card.
        click(program, part(discover, "backButton"));
        settle();
        ASSERT_EQ(discover->property("productRow").toInt(), -1);
        part(discover, "search")->setProperty("text", "Vobble");
        settle();
        ASSERT_EQ(catalog->property("visibleCount").toInt(), 1);
        arcade = showPage(program, "arcade");
        click(program, cardNamed(arcade, "1. Merrin"));
        settle();
        EXPECT_EQ(stack->property("currentIndex").toInt(), 0);
        EXPECT_EQ(discover->property("productRow").toInt(), -1) << "Discover stays on its grid";
        EXPECT_TRUE(part(discover, "grid")->isVisible());
        EXPECT_FALSE(part(discover, "productView")->isVisible());
    }), 0);
}

}  // namespace
}  // namespace tarven::qt::journey

// The line-up and a product's facts in the real program, left to right and
// under Arabic: the first card stands at the leading edge with the search
// field, and the fact labels keep to the leading side whatever their script.
#include <ostream>

#include <QQuickItem>

#include "qt/tests/window/page_probe.hpp"
#include "program_journey.hpp"
#include "journey_steps.hpp"

namespace tarven::qt::journey {
namespace {

// One run of the program: the `--language` value it gets and whether that language should lay out
// right to left.
struct Direction {
    const char* language;
    bool rightToLeft;
};

// Lets gtest print a parameter by its language code in failure messages.
void PrintTo(const Direction& direction, std::ostream* out) { *out << direction.language; }

class MirroredJourney : public ProgramJourney, public ::testing::WithParamInterface<Direction> {};

// The item's own bounds mapped to scene coordinates, so items under different parents can be
// compared.
QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

TEST_P(MirroredJourney, FirstCardAndFactLabelsKeepToTheLeadingEdge) {
    const Direction direction = GetParam();
    const int status = runProgram("journey-list.json", [&](const StartedProgram& program) {
        ASSERT_TRUE(waitForIdleStore(program));
        ASSERT_EQ(program.store.rtl(), direction.rightToLeft);
        QQuickItem* search = waitForItem(program, QStringLiteral("search"));
        ASSERT_NE(search, nullptr);
        QQuickItem* first = nullptr;
        // If several cards report index 0, the last one found is the one kept.
        for (QQuickItem* card : test::itemsNamed(windowOf(program)->contentItem(), QStringLiteral("productCard")))
            if (card->property("index").toInt() == 0) first = card;
        ASSERT_NE(first, nullptr);
        const QRectF card = sceneRect(first);
        const QRectF field = sceneRect(search);
        // Exact equality: the first card and the search field must share the leading edge, which
        // is the right edge under right to left.
        if (direction.rightToLeft)
            EXPECT_EQ(card.right(), field.right());
        else
            EXPECT_EQ(card.left(), field.left());

        click(program, first);
        ASSERT_NE(waitForItem(program, QStringLiteral("actionButton")), nullptr);
        // Only labels inside the product view count, so cards or other pages cannot add to the
        // four.
        const QList<QQuickItem*> labels =
            test::itemsNamed(item(program, QStringLiteral("productView")), QStringLiteral("factLabel"));
        ASSERT_EQ(labels.size(), 4);
        // The effective alignment, not the declared one, is compared, because it already includes
        // mirroring.
        const int leading = direction.rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        for (const QQuickItem* label : labels)
            EXPECT_EQ(label->property("effectiveHorizontalAlignment").toInt(), leading) << textOf(label).toStdString();
    }, {QStringLiteral("--language"), QString::fromLatin1(direction.language)});
    EXPECT_EQ(status, 0);
}

// Names each instance by its language code, giving test names ending in "en" and "ar".
INSTANTIATE_TEST_SUITE_P(Languages, MirroredJourney,
                         ::testing::Values(Direction{"en", false}, Direction{"ar", true}),
                         [](const auto& test) { return std::string(test.param.language); });

}  // namespace
}  // namespace tarven::qt::journey

// The album's list model: roles, one reset per filter or snapshot, picture
// updates on the matching rows only, and Qt's own model checks.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "qt/album/album_model.hpp"
#include "qt/album/site_files.hpp"
#include "qt/album/snapshot.hpp"
#include "qstring_printer.hpp"

namespace tarven::qt {
namespace {

// Rows in display order: card 0 (oak), 1 (stone), 3 (oak again) under
// "Merrin", card 2 (plank) under "ZENTH".
const char* const master = R"({
  "cats": [["Merrin"], ["ZENTH"]],
  "items": {"oak": ["樫", "Oak", "oak_log"], "stone": ["石", "Stone", "stone"],
            "plank": ["板", "Plank", "plank"]},
  "cards": [[0, "oak"], [0, "stone"], [1, "plank"], [0, "oak", ["stone"], 2]]
})";

// The fixture parsed and shown in English, with no pictures known yet.
album::SnapshotHandle snapshot() {
    album::Master parsed;
    EXPECT_TRUE(album::parseMaster(master, parsed));
    return album::buildSnapshot(std::move(parsed), {}, QStringLiteral("en"));
}

QVariant cell(const AlbumModel& model, int row, int role) {
    return model.data(model.index(row, 0), role);
}

// Roles 257 to 261 are Qt::UserRole + 1 to + 5; any other role gives an invalid value.
TEST(AlbumModelTest, RolesAndValues) {
    AlbumModel model;
    // The tester checks Qt's model rules on every change and aborts the test on the first breach.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QHash<int, QByteArray> roles{{257, "itemId"}, {258, "name"}, {259, "texture"}, {260, "imageUrl"}, {261, "card"}};
    EXPECT_EQ(model.roleNames(), roles);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.data(model.index(0, 0), 258).isValid());

    model.setSnapshot(snapshot());
    ASSERT_EQ(model.rowCount(), 4);
    // Row 3 is plank because the "ZENTH" category comes after every "Merrin" row.
    EXPECT_EQ(cell(model, 3, 257), QVariant(QStringLiteral("plank")));
    EXPECT_EQ(cell(model, 3, 258), QVariant(QStringLiteral("Plank")));
    EXPECT_EQ(cell(model, 3, 259), QVariant(QStringLiteral("plank")));
    // Before any picture arrives, the image URL is an empty string, not an invalid value.
    EXPECT_EQ(cell(model, 3, 260), QVariant(QString()));
    EXPECT_EQ(cell(model, 3, 261).typeId(), QMetaType::Int);
    // The card role is an int card index: plank is card 2 although it shows at row 3.
    EXPECT_EQ(cell(model, 3, 261).toInt(), 2);
    EXPECT_EQ(cell(model, 0, 258).typeId(), QMetaType::QString);
    EXPECT_FALSE(cell(model, 0, 262).isValid());
    EXPECT_FALSE(cell(model, 0, 256).isValid());
    // The list is flat: no row has children.
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
}

TEST(AlbumModelTest, EveryFilterOrSnapshotIsOneReset) {
    AlbumModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Setting a filter resets the model even when it holds no snapshot.
    model.setFilter(0, QString());
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rowCount(), 0);

    model.setSnapshot(snapshot());
    EXPECT_EQ(resets.count(), 2);
    // Category 0 keeps the three "Merrin" rows.
    EXPECT_EQ(model.rowCount(), 3);  // the filter survives the snapshot
    model.setFilter(0, QString());
    EXPECT_EQ(resets.count(), 3);
    // Category -1 takes all categories; the search text is trimmed, and only the plank row
    // matches.
    model.setFilter(-1, QStringLiteral(" pla "));
    EXPECT_EQ(resets.count(), 4);
    EXPECT_EQ(model.rowCount(), 1);
    // A category that does not exist gives no rows; this is the fifth reset.
    model.setFilter(7, QString());
    EXPECT_EQ(model.rowCount(), 0);
    // An empty snapshot is the sixth reset and keeps the filter's category.
    model.setSnapshot({});
    EXPECT_EQ(resets.count(), 6);
    EXPECT_EQ(model.category(), 7);
}

TEST(AlbumModelTest, PictureUpdatesTheMatchingRowsAndIsKeptBeforeAnySnapshot) {
    AlbumModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // A picture given before any snapshot emits nothing but is kept and shown once rows exist.
    model.setPicture(QStringLiteral("plank"), QStringLiteral("file:///cache/plank.png"));
    EXPECT_EQ(changes.count(), 0);

    model.setSnapshot(snapshot());
    EXPECT_EQ(cell(model, 3, 260), QVariant(QStringLiteral("file:///cache/plank.png")));
    changes.clear();
    resets.clear();
    // oak_log is the texture of rows 0 and 2 (cards 0 and 3), so each gets its own one-row
    // dataChanged for role 260 and nothing is reset.
    model.setPicture(QStringLiteral("oak_log"), QStringLiteral("file:///cache/oak_log.png"));
    ASSERT_EQ(changes.count(), 2);
    QList<int> rows;
    for (const QList<QVariant>& change : changes) {
        const auto top = change.at(0).value<QModelIndex>();
        EXPECT_EQ(change.at(1).value<QModelIndex>(), top);
        EXPECT_EQ(change.at(2).value<QList<int>>(), QList<int>{260});
        rows << top.row();
    }
    EXPECT_EQ(rows, QList<int>({0, 2}));
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(cell(model, 2, 260), QVariant(QStringLiteral("file:///cache/oak_log.png")));

    changes.clear();
    // Texture names match case-sensitively, so "OAK_LOG" touches no row.
    model.setPicture(QStringLiteral("OAK_LOG"), QStringLiteral("file:///x"));
    EXPECT_EQ(changes.count(), 0);
}

TEST(AlbumModelTest, CardAtBounds) {
    AlbumModel model;
    // With no snapshot every row maps to card -1.
    EXPECT_EQ(model.cardAt(0), -1);
    model.setSnapshot(snapshot());
    model.setFilter(1, QString());
    // Rows outside 0 to rowCount - 1 give -1.
    EXPECT_EQ(model.cardAt(-1), -1);
    EXPECT_EQ(model.cardAt(model.rowCount()), -1);
    EXPECT_EQ(model.cardAt(0), 3);  // the fourth card row in display order
}

}  // namespace
}  // namespace tarven::qt

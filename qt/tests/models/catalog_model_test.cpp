/*
 * Checks CatalogModel, which holds a catalogue given by setApps as a list of maps and shows the
 * entries that match a query text. Retired products are left out when the list is set. The visible
 * set for each query is compared with the core's own match entry point for each id, using the
 * catalogue the core returns as JSON. setApps announces a reset, visibleChanged and countChanged
 * in that order, while a query that changes the visible set announces only the first two. The last
 * test pins the order of the meta-object's members.
 */
#include <cstdint>
#include <functional>

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>

#include <gtest/gtest.h>

#include "qt/core_host/core_results.hpp"
#include "qt/models/catalog_model.hpp"

namespace {

using tarven::qt::CatalogModel;
using Tester = QAbstractItemModelTester;

// The core's own catalogue entries (its built-in product table).
QVariantList builtinApps() {
    tarven_buffer buffer{nullptr, 0};
    // TARVEN_OK means the buffer holds the JSON, and its apps array is returned as variants.
    EXPECT_EQ(tarven_catalog_json(nullptr, &buffer, nullptr), TARVEN_OK);
    const QJsonDocument document = QJsonDocument::fromJson(tarven::qt::takeCoreBuffer(buffer));
    return document.object().value("apps").toArray().toVariantList();
}

// The oracle: what the core's match entry point answers for one id.
bool coreMatches(const QString& id, const QString& query) {
    const QByteArray idBytes = id.toUtf8();
    const QByteArray queryBytes = query.toUtf8();
    int32_t match = 0;
    const int status =
        tarven_catalog_match(idBytes.constData(), static_cast<uint64_t>(idBytes.size()), queryBytes.constData(),
                             static_cast<uint64_t>(queryBytes.size()), &match, nullptr);
    // A failed call counts as no match, as does a zero result.
    return status == TARVEN_OK && match != 0;
}

QStringList visibleIds(const CatalogModel& model) {
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row) {
        ids << model.data(model.index(row), CatalogModel::IdRole).toString();
    }
    return ids;
}

// Records the signals emitted during action, in order. The connections are removed before
// returning because the lambdas hold a reference to the local list.
QStringList eventsOf(CatalogModel& model, const std::function<void()>& action) {
    QStringList events;
    const auto reset = QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { events << "reset"; });
    const auto visible = QObject::connect(&model, &CatalogModel::visibleChanged, [&] { events << "visible"; });
    const auto count = QObject::connect(&model, &CatalogModel::countChanged, [&] { events << "count"; });
    action();
    QObject::disconnect(reset);
    QObject::disconnect(visible);
    QObject::disconnect(count);
    return events;
}

TEST(CatalogModel, LeavesRetiredProductsOutAndKeepsEverythingElseInOrder) {
    // Kept are merrin, the non-map element as an empty row, and zenth, whose kind is the lowercase
    // "retired". Left out are nivlen with kind RETIRED, the id " Quorine " and the ON_SITE entry
    // named varro.
    const QVariantList apps = {
        QVariantMap{{"id", "merrin"}, {"name", "Merrin"}, {"kind", "BRAND"}},
        QVariantMap{{"id", "nivlen"}, {"name", "Nivlen"}, {"kind", "RETIRED"}},
        QVariantMap{{"id", " Quorine "}, {"name", "Q"}, {"kind", "BRAND"}},
        QVariantMap{{"id", "other"}, {"name", "varro"}, {"kind", "ON_SITE"}},
        QVariant(7),
        QVariantMap{{"id", "zenth"}, {"name", "ZENTH"}, {"kind", "retired"}},
    };
    CatalogModel model;
    const Tester tester(&model, Tester::FailureReportingMode::Fatal);
    EXPECT_EQ(eventsOf(model, [&] { model.setApps(apps); }), QStringList({"reset", "visible", "count"}));
    EXPECT_EQ(model.totalCount(), 3);
    EXPECT_EQ(model.visibleCount(), 3);
    EXPECT_EQ(visibleIds(model), QStringList({"merrin", "", "zenth"})) << "an element that is no map is an empty row";
    // Row 1 is the non-map element, whose stored entry is empty.
    EXPECT_TRUE(model.entryAt(1).isEmpty());
}

TEST(CatalogModel, ShowsEachRoleOfAnEntryAndNothingOutsideThem) {
    const QVariantMap full = {{"id", "merrin"},
                              {"name", "Merrin"},
                              {"native_name", "メリン"},
                              {"kind", "BRAND"},
                              {"brand_block", "merrin"},
                              {"installable", true},
                              {"third_party", true},
                              {"retired", true},
                              {"site", "https://example.test/"},
                              {"version", "2.1"},
                              {"file_size", qint64(6'000'000'000)},
                              {"minecraft_version", "1.21"}};
    // Wrong types read back as empty, zero or false, and a JSON null native_name reads as an empty
    // string.
    const QVariantMap mistyped = {{"id", QVariantList{1}},
                                  {"file_size", "big"},
                                  {"installable", QVariantMap()},
                                  {"native_name", QJsonValue::fromVariant(QVariant()).toVariant()}};
    CatalogModel model;
    const Tester tester(&model, Tester::FailureReportingMode::Fatal);
    model.setApps({full, mistyped});

    // Roles are numbered from 257 in the order of the role names checked below; the file size
    // keeps its value beyond 32 bits.
    const QList<QPair<int, QVariant>> expected = {{257, "merrin"},
                                                  {258, "Merrin"},
                                                  {259, "メリン"},
                                                  {260, "BRAND"},
                                                  {261, "merrin"},
                                                  {262, true},
                                                  {263, true},
                                                  {264, true},
                                                  {265, "https://example.test/"},
                                                  {266, "2.1"},
                                                  {267, qint64(6'000'000'000)},
                                                  {268, "1.21"}};
    for (const auto& [role, value] : expected) EXPECT_EQ(model.data(model.index(0), role), value) << role;
    EXPECT_EQ(model.data(model.index(1), CatalogModel::IdRole), QString());
    EXPECT_EQ(model.data(model.index(1), CatalogModel::NativeNameRole), QString());
    EXPECT_EQ(model.data(model.index(1), CatalogModel::FileSizeRole), qint64(0));
    EXPECT_EQ(model.data(model.index(1), CatalogModel::InstallableRole), false);
    // 256, one below the first role, and 269, one past the last, answer nothing, as does row 2.
    for (const int role : {int(Qt::DisplayRole), 256, 269}) EXPECT_FALSE(model.data(model.index(0), role).isValid());
    EXPECT_FALSE(model.data(model.index(2), CatalogModel::IdRole).isValid());
    // entryAt returns the whole stored map, keys without roles included, and an empty map for -1
    // or for a row past the end.
    EXPECT_EQ(model.entryAt(0), full);
    EXPECT_TRUE(model.entryAt(-1).isEmpty());
    EXPECT_TRUE(model.entryAt(2).isEmpty());

    const QHash<int, QByteArray> names = {{257, "appId"},      {258, "name"},     {259, "nativeName"},
                                          {260, "kind"},       {261, "block"},    {262, "installable"},
                                          {263, "thirdParty"}, {264, "retired"},  {265, "site"},
                                          {266, "version"},    {267, "fileSize"}, {268, "minecraftVersion"}};
    EXPECT_EQ(model.roleNames(), names);
}

TEST(CatalogModel, TheVisibleSetIsWhatTheCoreMatchesForEachEntry) {
    QVariantList apps = builtinApps();
    ASSERT_GE(apps.size(), 3);
    apps.append(QVariantMap{{"id", "not-in-the-table"}, {"name", "Merrin Deluxe"}, {"kind", "BRAND"}});
    CatalogModel model;
    const Tester tester(&model, Tester::FailureReportingMode::Fatal);
    model.setApps(apps);
    const QStringList kept = visibleIds(model);
    // With no query the unknown entry is visible, so its absence below comes from matching alone.
    ASSERT_TRUE(kept.contains("not-in-the-table"));

    // The queries mix prefixes, letter case, non-Latin text, a symbol, a text nothing matches and
    // a kind value. Each name is also added whole, as its first two characters, and lowercased
    // inside blanks.
    QStringList queries = {"m", "ME", "rin", "e", "!", "クオ", "フェ", "zzqqxx", "Merrin Deluxe", "tamsel",
                           "BRAND"};
    for (const QVariant& app : apps) {
        const QString name = app.toMap().value("name").toString();
        queries << name << name.left(2) << "  " + name.toLower() + " ";
    }
    for (const QString& query : queries) {
        QStringList expected;
        for (const QString& id : kept) {
            // The oracle gets the trimmed text, so the padded queries only agree if the model
            // trims before matching.
            if (coreMatches(id, query.trimmed())) expected << id;
        }
        model.setQuery(query);
        EXPECT_EQ(visibleIds(model), expected) << query.toStdString();
        EXPECT_EQ(model.visibleCount(), expected.size());
        // The total counts every kept entry, whatever the query.
        EXPECT_EQ(model.totalCount(), kept.size());
        EXPECT_FALSE(visibleIds(model).contains("not-in-the-table")) << "an id the core lacks never matches";
    }
    model.setQuery("   ");
    EXPECT_EQ(visibleIds(model), kept) << "blanks alone show every entry";
}

TEST(CatalogModel, OnlyAnEffectiveQueryResetsAndTheQuerySurvivesNewApps) {
    CatalogModel model;
    const Tester tester(&model, Tester::FailureReportingMode::Fatal);
    model.setApps(builtinApps());
    const int total = model.totalCount();
    // The query changes the visible set, so the model resets and emits visibleChanged, but not
    // countChanged, since the total stays.
    EXPECT_EQ(eventsOf(model, [&] { model.setQuery("merrin"); }), QStringList({"reset", "visible"}));
    EXPECT_EQ(eventsOf(model, [&] { model.setQuery("merrin"); }), QStringList());
    // Blanks around the same text leave the trimmed query unchanged, so nothing is announced.
    EXPECT_EQ(eventsOf(model, [&] { model.setQuery(" \tmerrin  "); }), QStringList());
    EXPECT_EQ(visibleIds(model), QStringList({"merrin"}));
    EXPECT_EQ(model.visibleRowOf("merrin"), 0);

    // Setting the catalogue again keeps the current query in force.
    model.setApps(builtinApps());
    EXPECT_EQ(visibleIds(model), QStringList({"merrin"})) << "a new catalogue is filtered by the current text";

    EXPECT_EQ(eventsOf(model, [&] { model.setQuery("zzqqxx"); }), QStringList({"reset", "visible"}));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.visibleCount(), 0);
    EXPECT_EQ(model.totalCount(), total);
    EXPECT_TRUE(model.entryAt(0).isEmpty());
    // visibleRowOf answers -1 for an id that is hidden, which here is every id.
    for (const QVariant& app : builtinApps()) EXPECT_EQ(model.visibleRowOf(app.toMap().value("id").toString()), -1);
}

TEST(CatalogModel, FindsTheVisibleRowOfAnIdExactly) {
    CatalogModel model;
    const Tester tester(&model, Tester::FailureReportingMode::Fatal);
    // The entries have no kind, and all three are shown, including both zenth entries.
    model.setApps({QVariantMap{{"id", "Merrin"}}, QVariantMap{{"id", "zenth"}}, QVariantMap{{"id", "zenth"}}});
    EXPECT_EQ(model.visibleRowOf("merrin"), -1);
    EXPECT_EQ(model.visibleRowOf("Merrin"), 0);
    // Of duplicate ids, the first visible row wins.
    EXPECT_EQ(model.visibleRowOf("zenth"), 1);
    EXPECT_EQ(model.visibleRowOf(""), -1);
}

TEST(CatalogModel, KeepsItsMetaObjectIndices) {
    const QMetaObject& meta = CatalogModel::staticMetaObject;
    EXPECT_STREQ(meta.className(), "tarven::qt::CatalogModel");
    // The offsets skip inherited members, so these checks fix the order of the signals, invokables
    // and properties declared on the class.
    const QList<QByteArray> methods = {"countChanged()", "visibleChanged()", "setQuery(QString)", "entryAt(int)",
                                       "visibleRowOf(QString)"};
    for (int i = 0; i < methods.size(); ++i) {
        EXPECT_EQ(meta.method(meta.methodOffset() + i).methodSignature(), methods.at(i));
    }
    EXPECT_STREQ(meta.property(meta.propertyOffset()).name(), "totalCount");
    EXPECT_STREQ(meta.property(meta.propertyOffset() + 1).name(), "visibleCount");
}

}  // namespace

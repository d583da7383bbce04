/*
 * Checks BrandModel, a list model filled from a list of maps by setRows. Each row's flags and
 * state text are derived from its state, installedJar and firstInstallOffer fields, and rows of
 * retired brands are dropped. Counts and lookups follow from the rows that are kept. Each setRows
 * resets the model and then emits countsChanged, while retranslate refreshes only the state text.
 * The last test pins the role numbers and the order of the meta-object's own members.
 */
#include <QAbstractItemModelTester>
#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "qt/tests/gui_support/context_translator.hpp"
#include "qt/models/brand_model.hpp"

namespace {

using tarven::qt::BrandModel;
using Tester = QAbstractItemModelTester;

QVariantMap brandRow(const QString& block, const QString& state, const QString& jar) {
    return {{"block", block}, {"state", state}, {"installedJar", jar}};
}

// Sets firstInstallOffer, which the cases show is needed, together with state NOT_INSTALLED, for
// canInstall.
QVariantMap withOffer(QVariantMap row, bool offer) {
    row.insert("firstInstallOffer", offer);
    return row;
}

QVariant roleOf(const BrandModel& model, int row, int role) { return model.data(model.index(row), role); }

TEST(BrandModel, DerivesInstallUpdateAndInstalledAndDropsRetiredBrands) {
    struct Case {
        QVariantMap row;
        bool canInstall, canUpdate, installed;
        QString stateText;
    };
    // The cases trace these rules. installed needs a non-empty installedJar. canInstall needs
    // state NOT_INSTALLED and a true offer, as d shows even with a jar. canUpdate needs
    // UPDATE_AVAILABLE and a jar, so f fails. State names match exactly, so a lowercase or empty
    // state reads as Unavailable.
    const QList<Case> cases = {
        {withOffer(brandRow("a", "NOT_INSTALLED", ""), true), true, false, false, "Not installed"},
        {brandRow("b", "NOT_INSTALLED", ""), false, false, false, "Not installed"},
        {withOffer(brandRow("c", "NOT_INSTALLED", ""), false), false, false, false, "Not installed"},
        {withOffer(brandRow("d", "NOT_INSTALLED", "d.jar"), true), true, false, true, "Not installed"},
        {brandRow("e", "UPDATE_AVAILABLE", "e.jar"), false, true, true, "Update available"},
        {withOffer(brandRow("f", "UPDATE_AVAILABLE", ""), true), false, false, false, "Update available"},
        {brandRow("g", "UP_TO_DATE", ""), false, false, false, "Up to date"},
        {brandRow("h", "UNAVAILABLE", "h.jar"), false, false, true, "Unavailable"},
        {brandRow("i", "INSTALLED_VERSION_UNCLEAR", "i.jar"), false, false, true, "Installed, version unclear"},
        {brandRow("j", "up_to_date", "j.jar"), false, false, true, "Unavailable"},
        {withOffer(brandRow("quorines", "UPDATE_AVAILABLE", "q.jar"), true), false, true, true, "Update available"},
        {brandRow("", "", ""), false, false, false, "Unavailable"},
    };
    QVariantList rows;
    // These four rows, before and after the cases, must vanish: their block or name equals varro
    // or quorine once blanks are trimmed and case is ignored. The block quorines among the cases
    // stays.
    rows << QVariant(brandRow(" VARRO ", "UPDATE_AVAILABLE", "v.jar")) << QVariant(brandRow("Quorine", "", ""));
    for (const Case& c : cases) rows << c.row;
    QVariantMap namedVarro = brandRow("x", "UP_TO_DATE", "x.jar");
    namedVarro.insert("name", "varro");
    QVariantMap namedQuorine = brandRow("y", "UP_TO_DATE", "y.jar");
    namedQuorine.insert("name", " QUORINE ");
    rows << namedVarro << namedQuorine;

    BrandModel model;
    const Tester tester(&model, Tester::FailureReportingMode::Fatal);
    model.setRows(rows);

    // Only the twelve cases remain, in their given order, which is why row and case index line up
    // below.
    ASSERT_EQ(model.rowCount(), cases.size());
    for (int row = 0; row < cases.size(); ++row) {
        const Case& c = cases.at(row);
        SCOPED_TRACE(c.row.value("block").toString().toStdString());
        EXPECT_EQ(roleOf(model, row, BrandModel::BlockRole), c.row.value("block").toString());
        EXPECT_EQ(roleOf(model, row, BrandModel::CanInstallRole), c.canInstall);
        EXPECT_EQ(roleOf(model, row, BrandModel::CanUpdateRole), c.canUpdate);
        EXPECT_EQ(roleOf(model, row, BrandModel::InstalledRole), c.installed);
        EXPECT_EQ(roleOf(model, row, BrandModel::StateTextRole), c.stateText);
        const QVariantMap entry = model.entryFor(c.row.value("block").toString());
        EXPECT_EQ(entry.value("installed"), c.installed);
        EXPECT_EQ(entry.value("canUpdate"), c.canUpdate);
        EXPECT_EQ(entry.value("canInstall"), c.canInstall);
    }
    // Six rows have a jar (d, e, h, i, j and quorines). Only e and quorines have both an update
    // and a jar, and updatableBlocks lists them in row order.
    EXPECT_EQ(model.installedCount(), 6);
    EXPECT_EQ(model.updateCount(), 2);
    EXPECT_TRUE(model.anyInstalled());
    EXPECT_EQ(model.updatableBlocks(), QStringList({"e", "quorines"}));
}

TEST(BrandModel, ReadsEveryFieldAndTakesBadInputAsEmptyValues) {
    // The block keeps its blanks, fileSize exceeds 32 bits, and fileName has no role of its own.
    const QVariantMap full = {
        {"block", " merrin "}, {"modId", "merrin_mod"}, {"latest", "2.1"}, {"installedVersion", "2.0"},
        {"availableVersion", "2.1"}, {"state", "UPDATE_AVAILABLE"}, {"installedJar", "merrin-2.0.jar"},
        {"license", "MIT"}, {"fileSize", qint64(5'000'000'000)}, {"thirdParty", true}, {"clientOnly", true},
        {"needsFabricApi", true}, {"fileName", "ignored.jar"}};
    // Every field of the wrong type should read back as the empty value of its role.
    const QVariantMap mistyped = {{"block", QVariantList{1, 2}}, {"fileSize", "many"}, {"thirdParty", QVariantMap()},
                                  {"state", QVariantList()}};
    BrandModel model;
    const Tester tester(&model, Tester::FailureReportingMode::Fatal);
    // The non-map elements 42 and an invalid QVariant still give rows.
    model.setRows({full, QVariant(42), mistyped, QVariant()});

    ASSERT_EQ(model.rowCount(), 4) << "elements that are not maps give rows of empty values";
    const QList<QPair<int, QVariant>> expectedFull = {
        {BrandModel::BlockRole, " merrin "}, {BrandModel::ModIdRole, "merrin_mod"},
        {BrandModel::LatestRole, "2.1"}, {BrandModel::InstalledVersionRole, "2.0"},
        {BrandModel::AvailableVersionRole, "2.1"}, {BrandModel::StateRole, "UPDATE_AVAILABLE"},
        {BrandModel::InstalledJarRole, "merrin-2.0.jar"}, {BrandModel::ThirdPartyRole, true},
        {BrandModel::ClientOnlyRole, true}, {BrandModel::NeedsFabricApiRole, true},
        {BrandModel::FileSizeRole, qlonglong(5'000'000'000)}, {BrandModel::LicenseRole, "MIT"}};
    for (const auto& [role, value] : expectedFull) EXPECT_EQ(roleOf(model, 0, role), value) << role;
    for (int row = 1; row < 4; ++row) {
        EXPECT_EQ(roleOf(model, row, BrandModel::BlockRole), QString()) << row;
        EXPECT_EQ(roleOf(model, row, BrandModel::FileSizeRole), qlonglong(0)) << row;
        EXPECT_EQ(roleOf(model, row, BrandModel::ThirdPartyRole), false) << row;
        // An empty state falls back to the Unavailable text.
        EXPECT_EQ(roleOf(model, row, BrandModel::StateTextRole), "Unavailable") << row;
    }
    // The display role, 256 (Qt::UserRole) and 273, one past the last role, answer nothing, as do
    // row 4 and an invalid index.
    for (const int role : {int(Qt::DisplayRole), 256, 273}) EXPECT_FALSE(roleOf(model, 0, role).isValid()) << role;
    EXPECT_FALSE(model.data(model.index(4), BrandModel::BlockRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), BrandModel::BlockRole).isValid());
}

TEST(BrandModel, EverySetRowsGivesOneResetThenOneCountsChanged) {
    BrandModel model;
    const Tester tester(&model, Tester::FailureReportingMode::Fatal);
    QStringList events;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { events << "reset"; });
    QObject::connect(&model, &BrandModel::countsChanged, [&] { events << "counts"; });
    const QVariantList rows = {brandRow("merrin", "UP_TO_DATE", "m.jar")};
    // Identical lists and empty lists still give exactly one reset followed by one countsChanged.
    for (const QVariantList& list : {rows, rows, QVariantList(), QVariantList()}) {
        events.clear();
        model.setRows(list);
        EXPECT_EQ(events, QStringList({"reset", "counts"}));
    }
}

TEST(BrandModel, RetranslateAnnouncesTheStateTextsOfAllRowsOnce) {
    BrandModel model;
    const Tester tester(&model, Tester::FailureReportingMode::Fatal);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.retranslate();
    EXPECT_EQ(changed.size(), 0) << "an empty model announces nothing";

    model.setRows({brandRow("a", "UP_TO_DATE", "a.jar"), brandRow("b", "NOT_INSTALLED", ""),
                   brandRow("c", "SOMETHING", "")});
    // Installs a translator for the BrandModel context; translated gives the text that translator
    // returns for a source string.
    const tarven::qt::test::ContextTranslator translator("BrandModel");
    model.retranslate();
    // One signal covers rows 0 to 2 and names only the state text role.
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), model.index(0));
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>(), model.index(2));
    EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>({BrandModel::StateTextRole}));
    // SOMETHING is not a known state, so row 2 shows the translation of the Unavailable source.
    const QStringList sources = {"Up to date", "Not installed", "Unavailable"};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(roleOf(model, row, BrandModel::StateTextRole),
                  tarven::qt::test::ContextTranslator::translated(sources.at(row)));
    }
}

TEST(BrandModel, LooksBlocksUpExactlyAndTheFirstRowWins) {
    BrandModel model;
    const Tester tester(&model, Tester::FailureReportingMode::Fatal);
    QVariantMap first = withOffer(brandRow("merrin", "UPDATE_AVAILABLE", "merrin-1.jar"), true);
    first.insert("installedVersion", "1.0");
    first.insert("availableVersion", "1.1");
    model.setRows({brandRow("zenth", "UP_TO_DATE", "z.jar"), first, brandRow("merrin", "UP_TO_DATE", "merrin-2.jar")});

    // The first merrin row decides, so the later up-to-date one is not seen; entryFor returns
    // exactly these five keys.
    EXPECT_EQ(model.entryFor("merrin"), QVariantMap({{"installed", true},
                                                     {"canUpdate", true},
                                                     {"canInstall", false},
                                                     {"installedVersion", "1.0"},
                                                     {"availableVersion", "1.1"}}));
    EXPECT_EQ(model.installedJarFor("merrin"), "merrin-1.jar");
    // Lookup compares blocks exactly: a different case, a leading blank or an empty block finds
    // nothing, for both lookups.
    for (const QString miss : {"Merrin", " merrin", ""}) {
        EXPECT_TRUE(model.entryFor(miss).isEmpty()) << miss.toStdString();
        EXPECT_TRUE(model.installedJarFor(miss).isEmpty()) << miss.toStdString();
    }
}

TEST(BrandModel, OffersExactlyItsSixteenRolesAndItsMetaObject) {
    const BrandModel model;
    // Roles run from 257, one past Qt::UserRole, to 272, sixteen in all.
    const QHash<int, QByteArray> expected = {
        {257, "block"},          {258, "modId"},        {259, "latest"},         {260, "installedVersion"},
        {261, "availableVersion"}, {262, "state"},      {263, "stateText"},      {264, "canInstall"},
        {265, "canUpdate"},      {266, "installedJar"}, {267, "thirdParty"},     {268, "clientOnly"},
        {269, "needsFabricApi"}, {270, "fileSize"},     {271, "license"},        {272, "installed"}};
    EXPECT_EQ(model.roleNames(), expected);

    const QMetaObject& meta = BrandModel::staticMetaObject;
    EXPECT_STREQ(meta.className(), "tarven::qt::BrandModel");
    // The offsets skip inherited members, so these checks fix the order of the class's own signal,
    // invokable method, properties and enum.
    EXPECT_EQ(meta.method(meta.methodOffset()).methodSignature(), "countsChanged()");
    EXPECT_EQ(meta.method(meta.methodOffset() + 1).methodSignature(), "entryFor(QString)");
    EXPECT_STREQ(meta.property(meta.propertyOffset()).name(), "updateCount");
    EXPECT_STREQ(meta.property(meta.propertyOffset() + 1).name(), "installedCount");
    EXPECT_STREQ(meta.enumerator(meta.enumeratorOffset()).name(), "Role");
}

}  // namespace

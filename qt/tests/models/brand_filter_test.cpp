/*
 * Checks BrandFilter, which shows the rows of a BrandModel whose boolean role, named by flag, is
 * true, keeping source order. The fixture registers the type for QML once and builds each filter
 * from a small document, with the fixture's BrandModel as the context property "brands". Every
 * model is wrapped in a fatal QAbstractItemModelTester. The cases cover flag and source set in
 * either order, source rows replaced or cleared, flag changes and a source that is destroyed.
 */
#include <memory>

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "qt/models/brand_filter.hpp"
#include "qt/models/brand_model.hpp"

namespace {

using tarven::qt::BrandFilter;
using tarven::qt::BrandModel;
using Tester = QAbstractItemModelTester;

QVariantMap brandRow(const QString& block, const QString& state, const QString& jar) {
    return {{"block", block}, {"state", state}, {"installedJar", jar}};
}

QStringList blocksOf(const QAbstractItemModel& model) {
    QStringList blocks;
    for (int row = 0; row < model.rowCount(); ++row) {
        blocks << model.data(model.index(row, 0), BrandModel::BlockRole).toString();
    }
    return blocks;
}

// Filters made the way the window makes them: by a document that imports
// Tarven.Store 1.0, with the brand list offered as the context's "brands".
class BrandFilterDocument : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The static local makes registration run once per process, even if the suite setup runs
        // again.
        static const int registered = qmlRegisterType<BrandFilter>("Tarven.Store", 1, 0, "BrandFilter");
        ASSERT_GE(registered, 0);
    }

    void SetUp() override {
        // Of these six rows, installed holds for alpha, gamma, eps and zeta, which have a jar.
        // canUpdate holds only for gamma and zeta, because delta has an update but no jar.
        brands.setRows({brandRow("alpha", "UP_TO_DATE", "alpha.jar"), brandRow("beta", "NOT_INSTALLED", ""),
                        brandRow("gamma", "UPDATE_AVAILABLE", "gamma.jar"),
                        brandRow("delta", "UPDATE_AVAILABLE", ""), brandRow("eps", "UNAVAILABLE", "eps.jar"),
                        brandRow("zeta", "UPDATE_AVAILABLE", "zeta.jar")});
        engine.rootContext()->setContextProperty("brands", &brands);
    }

    // Returns null if the document fails or builds something other than a BrandFilter. Ownership
    // leaves object only once the cast succeeds, so a wrong object is still deleted.
    std::unique_ptr<BrandFilter> create(const QByteArray& body) {
        QQmlComponent component(&engine);
        component.setData("import Tarven.Store 1.0\nBrandFilter { " + body + " }", QUrl());
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        auto* filter = qobject_cast<BrandFilter*>(object.get());
        EXPECT_NE(filter, nullptr);
        if (filter != nullptr) object.release();
        return std::unique_ptr<BrandFilter>(filter);
    }

    BrandModel brands;
    // Declared after brands, so it is built after the model and destroyed before it.
    const Tester brandsTester{&brands, Tester::FailureReportingMode::Fatal};
    QQmlEngine engine;
};

TEST_F(BrandFilterDocument, KeepsTheRowsWhoseFlagRoleHoldsInSourceOrder) {
    const QList<QPair<QByteArray, QStringList>> cases = {
        {"installed", {"alpha", "gamma", "eps", "zeta"}},
        {"canUpdate", {"gamma", "zeta"}},
        {"", {}},
        {"no such role", {}},
        {"Installed", {}},
    };
    for (const auto& [flag, expected] : cases) {
        const auto filter = create("flag: \"" + flag + "\"; sourceModel: brands");
        ASSERT_TRUE(filter);
        const Tester tester(filter.get(), Tester::FailureReportingMode::Fatal);
        EXPECT_EQ(filter->flag(), QString::fromUtf8(flag));
        EXPECT_EQ(blocksOf(*filter), expected) << flag.toStdString();
    }
}

TEST_F(BrandFilterDocument, AFlagSetBeforeTheSourceWorksOnceTheSourceIsSet) {
    const auto filter = create("flag: \"canUpdate\"");
    ASSERT_TRUE(filter);
    const Tester tester(filter.get(), Tester::FailureReportingMode::Fatal);
    // With a flag but no source there are no rows.
    EXPECT_EQ(filter->rowCount(), 0);
    ASSERT_TRUE(filter->setProperty("sourceModel", QVariant::fromValue<QAbstractItemModel*>(&brands)));
    EXPECT_EQ(blocksOf(*filter), QStringList({"gamma", "zeta"}));
}

TEST_F(BrandFilterDocument, FollowsReplacedRowsWithoutACallOnTheFilter) {
    const auto filter = create("flag: \"installed\"; sourceModel: brands");
    ASSERT_TRUE(filter);
    const Tester tester(filter.get(), Tester::FailureReportingMode::Fatal);
    brands.setRows({brandRow("omega", "UNAVAILABLE", ""), brandRow("theta", "UP_TO_DATE", "theta.jar"),
                    brandRow("alpha", "NOT_INSTALLED", "")});
    // Installed follows the jar, not the state: only theta has a jar, so it alone stays.
    EXPECT_EQ(blocksOf(*filter), QStringList({"theta"}));
    brands.setRows({});
    EXPECT_EQ(filter->rowCount(), 0);
}

TEST_F(BrandFilterDocument, ChangesOfFlagAreAnnouncedOnceAndRefilter) {
    const auto filter = create("sourceModel: brands");
    ASSERT_TRUE(filter);
    const Tester tester(filter.get(), Tester::FailureReportingMode::Fatal);
    QSignalSpy flagChanged(filter.get(), &BrandFilter::flagChanged);
    filter->setFlag("installed");
    // Setting the same flag again announces nothing, so the spy counts one change.
    filter->setFlag("installed");
    EXPECT_EQ(flagChanged.size(), 1);
    EXPECT_EQ(blocksOf(*filter), QStringList({"alpha", "gamma", "eps", "zeta"}));
    filter->setFlag("canUpdate");
    EXPECT_EQ(flagChanged.size(), 2);
    EXPECT_EQ(blocksOf(*filter), QStringList({"gamma", "zeta"}));
}

TEST(BrandFilter, WithoutSourceOrWithItsSourceGoneShowsNothing) {
    BrandFilter filter;
    const Tester tester(&filter, Tester::FailureReportingMode::Fatal);
    filter.setFlag("installed");
    EXPECT_EQ(filter.rowCount(), 0);
    {
        BrandModel brands;
        const Tester brandsTester(&brands, Tester::FailureReportingMode::Fatal);
        brands.setRows({brandRow("alpha", "UP_TO_DATE", "alpha.jar")});
        filter.setSourceModel(&brands);
        EXPECT_EQ(filter.rowCount(), 1);
    }
    // Destroying the source clears sourceModel, and the filter falls back to showing no rows.
    EXPECT_EQ(filter.sourceModel(), nullptr);
    EXPECT_EQ(filter.rowCount(), 0);
}

}  // namespace

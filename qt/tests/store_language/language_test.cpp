// Choosing the language: resolution through the core, right to left, the
// texts of the old language cleared, the test catalogue's words taking
// over, the saved choice, and dates in the language's own forms.
#include <QLocale>
#include <QSignalSpy>

#include "qt/tests/store_bridge/bridge_fixture.hpp"
#include "qt/tests/store_bridge/store_bridge_probe.hpp"

namespace tarven::test {
namespace {

using qt::StoreBridge;

class Language : public StoreBridgeTest {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(Language, AnUnsupportedCodeFollowsTheSystemAndTheCatalogueTakesOver) {
    QLocale::setDefault(QLocale("de_DE"));
    auto bridge = makeBridge();
    const qt::StoreBridgeProbe probe(*bridge);
    probe.catalogReady({QVariantMap{{"id", "merrin"}, {"name", "Merrin"}, {"kind", "BRAND"}, {"installable", true},
                                    {"brand_block", "merrin"}}});
    probe.brandsReady({brandRow("merrin", "NOT_INSTALLED", "")}, "6.2.0");
    const auto topSection = [&bridge] { return bridge->arcadeSections().value(0).toMap(); };
    ASSERT_EQ(topSection()["title"], QVariant("Top Models"));
    QSignalSpy changed(bridge.get(), &StoreBridge::languageChanged);

    bridge->applyLanguage("xx");
    EXPECT_EQ(bridge->language(), QString("de"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(topSection()["title"], QVariant("Spitzenmodelle (Test)"));
    EXPECT_EQ(topSection()["items"].toList().value(0).toMap()["status"], QVariant("Holen (Test)"));
    EXPECT_EQ(brandsOf(*bridge).data(brandsOf(*bridge).index(0), qt::BrandModel::StateTextRole),
              QVariant("Nicht installiert (Test)"));
    EXPECT_EQ(bridge->arcadeHero()["status"], QVariant("Holen (Test)"));
    bridge->exportDiagnostics(QString());
    EXPECT_EQ(bridge->diagnosticsStatus(), QString("Keine Datei (Test)"));

    bridge->applyLanguage("DE");
    EXPECT_EQ(changed.count(), 1) << "the same language again emits nothing";
    EXPECT_EQ(topSection()["title"], QVariant("Spitzenmodelle (Test)")) << "the catalogue is still installed";

    bridge->applyLanguage("en");
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(topSection()["title"], QVariant("Top Models")) << "no English catalogue here: the source texts";
}

TEST_F(Language, ArabicIsRightToLeftAndDatesFollowTheLanguage) {
    auto bridge = makeBridge();
    QSignalSpy changed(bridge.get(), &StoreBridge::languageChanged);
    const QDate date(2024, 3, 5);
    for (const char* code : {"ar", "en", "pt-br", "ja", "de"}) {
        bridge->applyLanguage(code);
        EXPECT_EQ(bridge->rtl(), QString(code) == "ar") << code;
        const QLocale locale(QString(code).replace('-', '_'));
        EXPECT_EQ(bridge->dateText(" 2024-03-05 "), locale.toString(date, QLocale::ShortFormat)) << code;
        EXPECT_EQ(bridge->dateLine(), locale.toString(QDate::currentDate(), QLocale::LongFormat)) << code;
        for (const char* invalid : {"", "no", "2024/03/05", "2024-03-05T10:00", "2024-02-30"}) {
            EXPECT_EQ(bridge->dateText(invalid), QString()) << code << " " << invalid;
        }
    }
    EXPECT_EQ(changed.count(), 5);
    EXPECT_NE(QLocale("ar").toString(date, QLocale::ShortFormat), QLocale("en").toString(date, QLocale::ShortFormat));
}

TEST_F(Language, AChangeClearsTheTextsWordedInTheOldLanguage) {
    auto bridge = makeBridge();
    const qt::StoreBridgeProbe probe(*bridge);
    probe.setStatus("Old status");
    probe.setAgentFailures("Old failure", "Old action failure");
    bridge->exportDiagnostics(QString());
    ASSERT_EQ(bridge->diagnosticsStatus(), QString("No file was chosen."));
    QSignalSpy status(bridge.get(), &StoreBridge::statusChanged);
    QSignalSpy agent(bridge.get(), &StoreBridge::agentChanged);
    QSignalSpy settings(bridge.get(), &StoreBridge::settingsChanged);

    bridge->applyLanguage("fr");
    EXPECT_EQ(bridge->statusLine(), QString());
    EXPECT_EQ(bridge->agentFailure(), QString());
    EXPECT_EQ(bridge->agentActionFailure(), QString());
    EXPECT_EQ(bridge->diagnosticsStatus(), QString());
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(agent.count(), 1);
    EXPECT_EQ(settings.count(), 1);

    bridge->applyLanguage("es");
    EXPECT_EQ(status.count() + agent.count() + settings.count(), 3) << "nothing left to clear";
}

TEST_F(Language, ChoosingMatchesTheListIgnoringCaseAndSavesItsCode) {
    auto bridge = makeBridge("list.json");
    const qt::StoreBridgeProbe probe(*bridge);
    bridge->start();
    ASSERT_TRUE(waitIdle(*bridge));
    QSignalSpy busy(bridge.get(), &StoreBridge::busyChanged);

    for (const char* outside : {"xx", "", "pt_br"}) bridge->chooseLanguage(outside);
    EXPECT_EQ(busy.count(), 0) << "a code outside the list begins no task";
    EXPECT_EQ(bridge->language(), QString("en"));

    bridge->chooseLanguage("PT-BR");
    EXPECT_EQ(bridge->language(), QString("pt-br"));
    EXPECT_EQ(bridge->busyText(), QString("Saving"));
    ASSERT_TRUE(waitIdle(*bridge));
    EXPECT_EQ(jsonMemberOf(data().toStdString() + "/launcher-config.json", "language"), "\"pt-br\"");
}

}  // namespace
}  // namespace tarven::test

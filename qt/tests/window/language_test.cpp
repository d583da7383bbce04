/*
 * These tests check the compiled language catalogues and the live window's response to a change of
 * language. The first test loads each catalogue into a standalone QTranslator that is never
 * installed, then checks the locale it declares and the labels it carries. The Languages fixture
 * loads the window over the real store bridge. choose() switches language through the bridge,
 * waits for its worker to go idle and settles the scene, so every check reads finished layout. The
 * tests then read item positions, text alignment, pixels and the identity of the same items to
 * verify right-to-left mirroring and retranslation in place.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QTest>
#include <QTranslator>

#include "real_store.hpp"
#include "window_probe.hpp"
#include "window_stage.hpp"

namespace tarven::qt::test {
namespace {

TEST(Catalogues, CarryTheirLanguageAndTranslateTheWindowsOwnLabels) {
    const struct {
        const char* code;
        const char* language;
    } catalogues[] = {{"ar", "ar"},       {"de", "de_DE"}, {"en", "en_US"}, {"es", "es_ES"}, {"fr", "fr_FR"},
                      {"id", "id_ID"},    {"it", "it_IT"}, {"ja", "ja_JP"}, {"ko", "ko_KR"}, {"pt-br", "pt_BR"},
                      {"ru", "ru_RU"},    {"tr", "tr_TR"}, {"zh", "zh_CN"}};
    // Every catalogue must load, and language() must return the locale stored in the file, which
    // differs from the file's code: for example, "pt-br" declares "pt_BR" and "de" declares
    // "de_DE".
    for (const auto& catalogue : catalogues) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString(":/i18n/tarven_%1.qm").arg(catalogue.code))) << catalogue.code;
        EXPECT_EQ(translator.language(), catalogue.language);
        // QTranslator::translate returns an empty string when it has no entry. English must come
        // back empty for this key, and every other catalogue must return the same text unchanged.
        EXPECT_EQ(translator.translate("Main", "Pelmont"), QString(QLatin1String(catalogue.code) == "en" ? "" : "Pelmont"));
    }

    const struct {
        const char* context;
        const char* source;
        const char* de;
        const char* fr;
        const char* ja;
        const char* ar;
    } rows[] = {
        {"Main", "Cancel", "Abbrechen", "Annuler", "キャンセル", "إلغاء"},
        {"Sidebar", "Discover", "Entdecken", "Découvrir", "見つける", "اكتشف"},
        {"Sidebar", "Arcade", "Arcade", "Arcade", "アーケード", "Arcade"},
        {"Sidebar", "Library", "Bibliothek", "Bibliothèque", "ライブラリ", "المكتبة"},
        {"Sidebar", "Updates", "Updates", "Mises à jour", "アップデート", "التحديثات"},
        {"Sidebar", "Tools", "Tools", "Outils", "ツール", "الأدوات"},
        {"Sidebar", "Optimize", "Optimieren", "Optimiser", "最適化", "التحسين"},
        {"Sidebar", "Album", "Album", "Album", "アルバム", "الألبوم"},
        {"Sidebar", "Models", "Modelle", "Modèles", "モデル", "النماذج"},
        {"Sidebar", "Agent", "Agent", "Agent", "エージェント", "الوكيل"},
        {"Sidebar", "Server", "Server", "Serveur", "サーバー", "الخادم"},
        {"Sidebar", "Settings", "Einstellungen", "Réglages", "設定", "الإعدادات"},
    };
    for (const char* code : {"de", "fr", "ja", "ar"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString(":/i18n/tarven_%1.qm").arg(code)));
        for (const auto& row : rows) {
            // The column is chosen by the code's first letter: 'd', 'f' and 'j' take German,
            // French and Japanese, and anything else takes Arabic.
            const char* wanted = code[0] == 'd' ? row.de : code[0] == 'f' ? row.fr : code[0] == 'j' ? row.ja : row.ar;
            EXPECT_EQ(translator.translate(row.context, row.source), QString::fromUtf8(wanted)) << code << " " << row.source;
        }
    }

    // English carries only the labels that differ from their keys' pages.
    QTranslator english;
    ASSERT_TRUE(english.load(":/i18n/tarven_en.qm"));
    EXPECT_EQ(english.translate("Sidebar", "Server"), "Server");
    EXPECT_EQ(english.translate("Sidebar", "Optimize"), "Optimize");
    // The empty result means English has no entry for this key. The two lines above return text,
    // which shows that those keys do have entries, even though the translation equals the source.
    EXPECT_EQ(english.translate("Sidebar", "Discover"), "");
}

// Languages chosen on the real store bridge, as the Settings page does.
class Languages : public ::testing::Test {
protected:
    // The order matters. The test aborts if the real store never loaded, the appearance is set
    // before the window loads, and the bridge is published to the stage before load(). The wait
    // for exposure makes geometry and grabbed pixels valid.
    void SetUp() override {
        ASSERT_TRUE(real.started()) << "the real store did not load its product list";
        real.bridge().setAppearance("dark");
        stage.publishStore(&real.bridge());
        window = stage.load();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        stage.settle();
    }

    // The bridge must report the chosen code back. After that, its worker is waited on and the
    // scene settled, so labels, alignment and positions have all been updated when the caller
    // reads them.
    void choose(const char* code) {
        real.bridge().chooseLanguage(code);
        ASSERT_EQ(real.bridge().language(), code);
        ASSERT_TRUE(real.waitIdle());
        stage.settle();
    }

    // Index 0 is the first sidebar label and index 10 the settings label, as the checks below
    // show.
    QString sidebarLabel(int index) const {
        return labelsOf(stage.item("sidebar")).value(index)->property("text").toString();
    }

    // Declared before the stage: the bridge outlives the engine that shows it.
    RealStore real;
    WindowStage stage;
    QQuickWindow* window = nullptr;
};

// Arabic moves the sidebar from x 0 to x 800 and the page stack from x 200 to x 0. It also
// right-aligns the task text, while the backdrop and ambient layer stay put. Switching back to
// English restores each position.
TEST_F(Languages, ArabicMirrorsTheContentButNotTheBackdrop) {
    choose("ar");
    // A sentence of the store's own, in Arabic, quoting a name.
    real.bridge().update("merrin");
    ASSERT_TRUE(real.waitIdle());
    stage.settle();
    const QString arabic = QCoreApplication::translate("tarven::qt::StoreBridge", "Nothing installed to update for %1.");
    // The catalogue must actually carry this sentence. Otherwise the next check would pass on the
    // untranslated English template.
    EXPECT_NE(arabic, "Nothing installed to update for %1.");
    EXPECT_EQ(stage.item("taskText")->property("text").toString(), arabic.arg("merrin"));
    EXPECT_TRUE(stage.item("taskBar")->isVisible());
    QQuickItem* sidebar = stage.item("sidebar");
    EXPECT_EQ(sidebar->mapToScene(QPointF(0, 0)).x(), 800.0);
    EXPECT_EQ(stage.item("pageStack")->mapToScene(QPointF(0, 0)).x(), 0.0);
    EXPECT_EQ(stage.item("taskText")->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
    EXPECT_EQ(sidebarLabel(0), "اكتشف");
    EXPECT_EQ(sidebarLabel(10), "الإعدادات");
    // The first light stays top-left.
    const QImage rtl = grabSettled(window);
    // The mean lightness of the top-left 100 by 100 corner must exceed that of the corner starting
    // at x 900. This shows the backdrop's light did not follow the content to the right.
    EXPECT_GT(meanLightness(rtl, QRect(0, 0, 100, 100)), meanLightness(rtl, QRect(900, 0, 100, 100)));
    QQuickItem* ambient = stage.item("ambient");
    EXPECT_EQ(ambient->mapToScene(QPointF(0, 0)).x(), 0.0);

    choose("en");
    EXPECT_EQ(sidebar->mapToScene(QPointF(0, 0)).x(), 0.0);
    EXPECT_EQ(stage.item("pageStack")->mapToScene(QPointF(0, 0)).x(), 200.0);
    EXPECT_EQ(stage.item("taskText")->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignLeft));
    EXPECT_EQ(sidebarLabel(0), "Discover");
}

// The cancel button is fetched once, under German, and read again after the switch. The test
// passes only if that same item is retranslated rather than replaced. The title stays the source
// text, and the page index stays 0, so the switch does not navigate.
TEST_F(Languages, GermanToJapaneseRetranslatesInPlace) {
    choose("de");
    QQuickItem* cancel = stage.item("cancelButton");
    EXPECT_EQ(sidebarLabel(10), "Einstellungen");
    EXPECT_EQ(cancel->property("text").toString(), "Abbrechen");
    choose("ja");
    EXPECT_EQ(sidebarLabel(10), "設定");
    EXPECT_EQ(cancel->property("text").toString(), "キャンセル");
    EXPECT_EQ(window->title(), "Pelmont");
    EXPECT_EQ(stage.item("pageStack")->property("currentIndex").toInt(), 0);
}

}  // namespace
}  // namespace tarven::qt::test

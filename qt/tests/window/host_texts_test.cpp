// The host's own sentences in the built catalogues: each is found under the
// context its code looks it up in (a class's tr() under its meta-object's
// name, the stage and agent texts under "QObject"), placeholders are filled
// after translation, and the real bridge shows them once it has installed
// the catalogue of its language.
#include <functional>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include "qt/store/agent_failure_text.hpp"
#include "qt/store/install_stage_text.hpp"
#include "qt/store/store_bridge.hpp"
#include "qt/store/store_worker.hpp"

namespace tarven::qt {
namespace {

class InstalledCatalogue {
public:
    explicit InstalledCatalogue(const QString& code) {
        loaded_ = translator_.load(QStringLiteral(":/i18n/tarven_%1.qm").arg(code)) &&
                  QCoreApplication::installTranslator(&translator_);
    }
    ~InstalledCatalogue() { QCoreApplication::removeTranslator(&translator_); }
    InstalledCatalogue(const InstalledCatalogue&) = delete;
    InstalledCatalogue& operator=(const InstalledCatalogue&) = delete;

    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

// The rows hold lambdas rather than strings because tr() and translate() look the text up when
// they are called, so each lookup must run after that pass's catalogue is installed.
TEST(HostTexts, EachShowsUnderItsOwnContextWithPlaceholdersFilled) {
    const struct {
        const char* what;
        std::function<QString()> text;
        const char* de;
        const char* ja;
        const char* ar;
        const char* en;
    } rows[] = {
        {"bridge hero", [] { return StoreBridge::tr("Starting"); }, "Wird gestartet", "起動中", "جارٍ البدء", "Starting"},
        {"bridge refusal", [] { return StoreBridge::tr("The action was not confirmed."); },
         "Die Aktion wurde nicht bestätigt.", "操作が確認されませんでした。", "لم يتم تأكيد الإجراء.",
         "The action was not confirmed."},
        {"worker refusal", [] { return StoreWorker::tr("Choose a Minecraft folder first."); },
         "Wähle zuerst einen Minecraft-Ordner.", "先に Minecraft のフォルダーを選んでください。",
         "اختر مجلدًا لـ Minecraft أولًا.", "Choose a Minecraft folder first."},
        {"worker with a name", [] { return StoreWorker::tr("No release notes for %1.").arg("Merrin"); },
         "Keine Versionshinweise für Merrin.", "Merrin のリリースノートはありません。",
         "لا توجد ملاحظات إصدار لـ Merrin.", "No release notes for Merrin."},
        {"install stage", [] { return installStageText(5, QStringLiteral("plumet")); }, "plumet wird installiert",
         "plumet をインストール中", "جارٍ تثبيت plumet", "Installing plumet"},
        {"agent failure", [] { return agentFailureText(QStringLiteral("BUSY")); },
         "Pelmont Agent ist beschäftigt. Versuche es gleich noch einmal.",
         "Pelmont Agent は処理中です。しばらくしてからもう一度お試しください。",
         "Pelmont Agent مشغول. حاول مرة أخرى بعد قليل.", "Pelmont Agent is busy. Try again in a moment."},
        {"core start",
         [] { return QCoreApplication::translate("tarven::qt::TarvenHost", "Tarven.Core could not start"); },
         "Tarven.Core konnte nicht gestartet werden", "Tarven.Core を起動できませんでした", "تعذّر تشغيل Tarven.Core",
         "Tarven.Core could not start"},
    };
    // Each pass builds its catalogue inside the loop body, so the destructor removes it before the
    // next language is installed and only one catalogue answers the lookups at a time.
    for (const char* code : {"de", "ja", "ar"}) {
        const InstalledCatalogue catalogue{QString::fromLatin1(code)};
        ASSERT_TRUE(catalogue.loaded()) << code;
        for (const auto& row : rows) {
            // The column is picked by the code's first letter: 'd' takes German, 'j' takes
            // Japanese and anything else falls to Arabic. Another code starting with 'd' or 'j'
            // would need its own branch here.
            const char* wanted = code[0] == 'd' ? row.de : code[0] == 'j' ? row.ja : row.ar;
            EXPECT_EQ(row.text(), QString::fromUtf8(wanted)) << code << ": " << row.what;
        }
    }

    // English carries none of them: the source texts show.
    const InstalledCatalogue english{QStringLiteral("en")};
    // The English catalogue must still load. If the file were absent, the checks below would pass
    // on source texts without ever reading a catalogue.
    ASSERT_TRUE(english.loaded());
    for (const auto& row : rows) EXPECT_EQ(row.text(), QString::fromUtf8(row.en)) << row.what;
}

// The bridge here is the real one, built over an empty temporary data folder with no core started.
// The German and Japanese sentences it shows therefore come from its own refusals and empty
// settings.
TEST(HostTexts, TheBridgeShowsItsAndItsWorkersSentencesInItsLanguage) {
    QTemporaryDir data;
    // QTemporaryDir removes the folder when it goes out of scope, so the bridge never sees data
    // left behind by an earlier run.
    ASSERT_TRUE(data.isValid());
    StoreBridge bridge(data.path(), QString(), nullptr);
    bridge.applyLanguage(QStringLiteral("de"));
    // The hero value is read straight after applyLanguage(), so the switch has to take effect
    // before the call returns.
    EXPECT_EQ(bridge.heroValue(), QString("Wird gestartet"));

    bridge.refresh();
    // No product-list address was ever set, so refresh() answers at once with the German refusal
    // and no wait is needed.
    EXPECT_EQ(bridge.statusLine(), QString("Es ist keine Adresse für die Produktliste festgelegt."));

    // The core was never started, so the worker refuses the install in the
    // bridge's language, under its own context.
    bridge.install(QStringLiteral("plumet"));
    // busyText is set when install() is called, before the worker answers, so it can be checked
    // before waiting.
    EXPECT_EQ(bridge.busyText(), QString("plumet wird installiert"));
    // Waits up to 120000 ms, two minutes, for the worker to finish. ASSERT stops the test so the
    // checks below never run against a bridge that is still busy.
    ASSERT_TRUE(QTest::qWaitFor([&bridge] { return !bridge.busy(); }, 120000));
    EXPECT_EQ(bridge.statusLine(), QString("Lade vor dem Installieren die Produktliste."));
    // The launch reason comes from a different sentence than the worker's install refusal. Both
    // must still arrive in German.
    EXPECT_EQ(bridge.launchReason(), QString("Wähle zuerst deinen Minecraft-Ordner."));

    bridge.applyLanguage(QStringLiteral("ja"));
    EXPECT_EQ(bridge.heroValue(), QString("起動中"));
    bridge.refresh();
    EXPECT_EQ(bridge.statusLine(), QString("製品リストのアドレスが設定されていません。"));
    // Switching back to English leaves the application's catalogue as later tests in the same
    // process expect it.
    bridge.applyLanguage(QStringLiteral("en"));
}

}  // namespace
}  // namespace tarven::qt

// The user's language, appearance and automatic-update choice, and dates
// worded in the chosen language.
#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include <tarven/tarven.h>

#include "qt/core_host/core_results.hpp"
#include "qt/models/brand_model.hpp"
#include "qt/store/iso_date.hpp"
#include "qt/store/store_bridge.hpp"
#include "qt/store/store_bridge_post.hpp"

namespace tarven::qt {
namespace {

// The supported language for `requested` or, failing that, for the system's
// language; "en" when the core cannot say.
QString resolveLanguage(const QString& requested) {
    const QByteArray choice = requested.toUtf8();
    // Only the language part of the system locale is passed, for example "pt_BR" becomes "pt";
    // empty strings go to the core as null with size zero.
    const QByteArray system = QLocale().name().section(u'_', 0, 0).toUtf8();
    tarven_buffer code{};
    tarven_error error;
    tarven_error_init(&error);
    const int status = tarven_i18n_resolve_language(
        choice.isEmpty() ? nullptr : choice.constData(), static_cast<uint64_t>(choice.size()),
        system.isEmpty() ? nullptr : system.constData(), static_cast<uint64_t>(system.size()), &code, &error);
    // The buffer is freed on failure too before falling back to "en".
    if (status != TARVEN_OK) {
        tarven_buffer_free(&code);
        return QStringLiteral("en");
    }
    return QString::fromUtf8(takeCoreBuffer(code));
}

}  // namespace

// The resolved code picks the translator; everything worded with tr is rebuilt only when the
// language or direction actually changed.
void StoreBridge::applyLanguage(QString code) {
    const QString resolved = resolveLanguage(code);
    // The old catalogue is removed first, so a failed load leaves none installed rather than a
    // stale one.
    if (translatorInstalled_) {
        QCoreApplication::removeTranslator(&translator_);
        translatorInstalled_ = false;
    }
    // Without the catalogue every text shows in English.
    if (translator_.load(QStringLiteral(":/i18n/tarven_%1.qm").arg(resolved))) {
        translatorInstalled_ = QCoreApplication::installTranslator(&translator_);
    }
    // Direction is looked up in languages_; a resolved code absent from that list is shown left to
    // right.
    bool rightToLeft = false;
    for (const QVariant& entry : languages_) {
        const QVariantMap language = entry.toMap();
        if (language.value("code").toString() == resolved) {
            rightToLeft = language.value("rtl").toBool();
            break;
        }
    }
    // The translator was reloaded above even when this returns early.
    if (resolved == language_ && rightToLeft == rtl_) return;
    language_ = resolved;
    rtl_ = rightToLeft;

    brandModel_->retranslate();
    // Until updateHero has run once, the hero is left to the start-up path.
    if (!heroStarting_) updateHero();
    // These were worded in the old language.
    if (!statusLine_.isEmpty() || !agentFailure_.isEmpty() || !agentActionFailure_.isEmpty() ||
        !diagnosticsStatus_.isEmpty()) {
        statusLine_.clear();
        agentFailure_.clear();
        agentActionFailure_.clear();
        diagnosticsStatus_.clear();
        emit statusChanged();
        emit agentChanged();
        emit settingsChanged();
    }
    updateLaunchState();
    rebuildReleaseStories();
    rebuildArcade();
    emit languageChanged();
    // Release notes are loaded per language, so they are asked for again, but only once start has
    // run.
    if (started_) refreshReleases();
}

// The match ignores case and the listed spelling is applied and saved, so "DE" becomes "de" when
// "de" is listed; an unlisted code changes and saves nothing.
void StoreBridge::chooseLanguage(QString code) {
    QString matched;
    for (const QVariant& entry : languages_) {
        const QString candidate = entry.toMap().value("code").toString();
        if (QString::compare(candidate, code, Qt::CaseInsensitive) == 0) {
            matched = candidate;
            break;
        }
    }
    if (matched.isEmpty()) return;
    applyLanguage(matched);
    beginTask(tr("Saving"));
    const QString config = configPath_;
    post([config, matched](StoreWorker& worker) { worker.saveConfigLanguage(config, matched); });
}

void StoreBridge::setAppearance(QString value) {
    const QString normalised = value == QLatin1String("dark") || value == QLatin1String("light")
                                   ? value
                                   : QStringLiteral("system");
    if (normalised == appearance_) return;
    appearance_ = normalised;
    emit appearanceChanged();
}

// As with the agent folder, the save is posted even when the value is unchanged.
void StoreBridge::chooseAutoUpdate(bool value) {
    if (value != autoUpdate_) {
        autoUpdate_ = value;
        emit settingsChanged();
    }
    beginTask(tr("Saving"));
    const QString config = configPath_;
    post([config, value](StoreWorker& worker) { worker.saveConfigBool(config, QStringLiteral("auto_update"), value); });
}

void StoreBridge::onPreferencesLoaded(bool autoUpdate, QString agentFolder) {
    if (autoUpdate == autoUpdate_ && agentFolder == agentFolder_) return;
    autoUpdate_ = autoUpdate;
    agentFolder_ = agentFolder;
    emit settingsChanged();
}

// Example: "pt-BR" becomes "pt_BR" for QLocale.
QString StoreBridge::localeName() const {
    QString name = language_;
    return name.replace(u'-', u'_');
}

QString StoreBridge::dateText(QString iso) {
    const QDate date = parseIsoDate(iso);
    // An unparseable date gives an empty label.
    if (!date.isValid()) return {};
    return QLocale(localeName()).toString(date, QLocale::ShortFormat);
}

QString StoreBridge::dateLine() const {
    return QLocale(localeName()).toString(QDate::currentDate(), QLocale::LongFormat);
}

}  // namespace tarven::qt

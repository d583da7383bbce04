#include "stand_in_store.hpp"

#include <QCoreApplication>

namespace tarven::qt::test {

StandInStore::StandInStore(QObject* parent) : QObject(parent) {}

StandInStore::~StandInStore() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

void StandInStore::setBusy(bool busy, const QString& text, bool cancelAvailable) {
    busy_ = busy;
    busyText_ = text;
    cancelAvailable_ = cancelAvailable;
    emit busyChanged();
}

void StandInStore::setStatusLine(const QString& line) {
    statusLine_ = line;
    emit statusChanged();
}

void StandInStore::setAppearance(const QString& appearance) {
    const QString chosen = appearance == "dark" || appearance == "light" ? appearance : QStringLiteral("system");
    if (chosen == appearance_) return;
    appearance_ = chosen;
    emit appearanceChanged();
}

bool StandInStore::applyLanguage(const QString& code) {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    translator_ = std::make_unique<QTranslator>();
    const bool loaded = translator_->load(":/i18n/tarven_" + code + ".qm");
    if (loaded) QCoreApplication::installTranslator(translator_.get());
    language_ = code;
    rtl_ = code == "ar";
    emit languageChanged();
    return loaded;
}

}  // namespace tarven::qt::test

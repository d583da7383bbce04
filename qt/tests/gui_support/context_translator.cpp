/*
 * A test translator that registers itself with the application on construction and unregisters on
 * destruction. It answers only lookups in its own context, so other texts keep their normal
 * translation.
 */
#include "context_translator.hpp"

#include <utility>

#include <QCoreApplication>

namespace tarven::qt::test {

ContextTranslator::ContextTranslator(QByteArray context) : context_(std::move(context)) {
    QCoreApplication::installTranslator(this);
}

ContextTranslator::~ContextTranslator() { QCoreApplication::removeTranslator(this); }

QString ContextTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
    // An empty result for any other context lets Qt fall through to the other translators or the
    // source text.
    if (context_ != context) return {};
    return translated(QString::fromUtf8(sourceText));
}

QString ContextTranslator::translated(const QString& sourceText) { return "[" + sourceText + "]"; }

}  // namespace tarven::qt::test

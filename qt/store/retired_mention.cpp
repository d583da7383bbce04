/*
 * Builds, on the first call, one case-insensitive pattern from every retired product key and tests
 * each message against it.
 */
#include "qt/store/retired_mention.hpp"

#include <QRegularExpression>

#include "qt/models/retired_product.hpp"

namespace tarven::qt {

bool mentionsRetiredProduct(const QString& message) {
    static const QRegularExpression retiredKey = [] {
        QStringList alternatives;
        for (const QString& key : retiredProductKeys()) alternatives << QRegularExpression::escape(key);
        // The keys are escaped to match literally. \b demands a word edge, and the look-around
        // rejects a key that has a slash or backslash next to it.
        return QRegularExpression(QStringLiteral(R"((?<![/\\])\b()") + alternatives.join(QLatin1Char('|')) +
                                      QStringLiteral(R"()\b(?![/\\]))"),
                                  QRegularExpression::CaseInsensitiveOption);
    }();
    return retiredKey.match(message).hasMatch();
}

}  // namespace tarven::qt

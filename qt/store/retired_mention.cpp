#include "store/retired_mention.hpp"

#include <QRegularExpression>

namespace tarven::qt {

bool mentionsRetiredProduct(const QString& message) {
    static const QRegularExpression retiredKey(QStringLiteral(R"((?<![/\\])\b(quorine|varro)\b(?![/\\]))"),
                                               QRegularExpression::CaseInsensitiveOption);
    return retiredKey.match(message).hasMatch();
}

}  // namespace tarven::qt

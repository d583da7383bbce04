#include "qt/store/plain_name.hpp"

namespace tarven::qt {

bool isPlainName(const QString& name) {
    // A leading '.' also rules out "." and "..".
    if (name.isEmpty() || name.startsWith(u'.')) return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == QChar(u'\0')) return false;
    }
    return true;
}

}  // namespace tarven::qt

/*
 * Folds text for search by lower-casing it, then mapping each UTF-16 unit on its own.
 */
#include "qt/album/search_fold.hpp"

namespace tarven::qt::album {

QString foldForSearch(const QString& text) {
    QString folded = text.toLower();
    for (QChar& unit : folded) {
        const char16_t c = unit.unicode();
        if (c >= 0xFF01 && c <= 0xFF5E) {
            // Lower-casing comes first, so a full-width 'A' is already U+FF41 here and gives
            // 0xFF41 - 0xFF01 + 0x21 = 0x61, the ASCII 'a'.
            unit = QChar(static_cast<char16_t>(c - 0xFF01 + 0x21));
        } else if (c == 0x3000) {
            unit = QChar(u' ');
        } else if (c >= 0x30A1 && c <= 0x30F6) {
            unit = QChar(static_cast<char16_t>(c - 0x60));
        }
    }
    return folded;
}

}  // namespace tarven::qt::album

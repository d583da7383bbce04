// The folding that makes the album's search blind to letter case, full-width
// forms and katakana.
#pragma once

#include <QString>

namespace tarven::qt::album {

// Lower-cases the text, then turns the full-width forms U+FF01..U+FF5E into
// their ASCII shapes, U+3000 into a space and the katakana U+30A1..U+30F6
// into hiragana. Everything else stays (half-width kana, U+30F7..U+30FF,
// accented letters).
QString foldForSearch(const QString& text);

}  // namespace tarven::qt::album

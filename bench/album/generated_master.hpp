// A master file of any size with Japanese, katakana and full-width names, for
// the album benchmarks.
#pragma once

#include <QByteArray>

namespace tarven::qt::album::bench {

// `cards` cards, one item each, over the four brands and two other
// categories. Every search text holds "レシピ"; no name or search text holds
// "ｚ" or "z".
QByteArray generatedMaster(int cards);

}  // namespace tarven::qt::album::bench

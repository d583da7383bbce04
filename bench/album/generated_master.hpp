// A master file of any size with Japanese, katakana and full-width names, for
// the album benchmarks.
#pragma once

#include <QByteArray>

namespace tarven::qt::album::bench {

// `cards` cards, one item each, over the four brands and two other
// categories. Every search text holds "レシピ"; no name or search text holds
// "ｚ" or "z".
QByteArray generatedMaster(int cards);

// A master whose "cats", "items" or "cards" member is `entry` (or, for
// "items", members "i<n>":`entry`) repeated until the file is about `bytes`
// long, the other two members empty: what a broken or hostile site could
// send within the download cap.
QByteArray filledMaster(const char* member, const QByteArray& entry, qsizetype bytes);

}  // namespace tarven::qt::album::bench

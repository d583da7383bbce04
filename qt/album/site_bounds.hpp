// How much of a site file the album takes in. A recipe album has a handful of
// categories and brand chips and some thousands of items and recipe cards,
// each card with a 3x3 grid; a file that holds far more (broken, or hostile)
// is cut to these bounds and what is left out is logged, so that any file
// within the download cap opens at once instead of freezing the album.
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace tarven::qt::album {

inline constexpr qsizetype maxCategories = 1000;
inline constexpr qsizetype maxChips = 16;
inline constexpr qsizetype maxItems = 50000;
inline constexpr qsizetype maxCards = 50000;
inline constexpr qsizetype maxGridEntries = 64;

// Arrays and objects that hold something, in the whole file: what the JSON
// reader spends its time and memory on. A master at all the bounds above
// holds about 150,000; a file with more is not read at all.
inline constexpr qsizetype maxFilledContainers = 300000;

// The number of arrays and objects in `json` that hold at least one value,
// counted up to `limit` + 1 at most. Strings are passed over with their
// escapes; the text need not be valid JSON (the JSON reader judges that).
qsizetype countFilledContainers(QByteArrayView json, qsizetype limit);

}  // namespace tarven::qt::album

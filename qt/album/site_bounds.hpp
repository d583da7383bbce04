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

// What the JSON reader spends its time and memory on: every value (an array,
// an object, a string, a key among them, a number or a literal), and far
// more than on any other value, each array or object that holds something.
struct JsonWeight {
    qsizetype values = 0;
    qsizetype filledContainers = 0;

    friend bool operator==(const JsonWeight&, const JsonWeight&) = default;
};

// A file heavier than this is not read at all: a master at all the bounds
// above weighs half of it, while cutting a heavier one would come too late,
// after the reader has taken seconds and hundreds of megabytes.
inline constexpr JsonWeight maxJsonWeight{1500000, 300000};

// The weight of `json`, counted until either count passes its own in
// `limit`. Strings are passed over with their escapes; the text need not be
// valid JSON (the JSON reader judges that).
JsonWeight weighJson(QByteArrayView json, const JsonWeight& limit);

}  // namespace tarven::qt::album

// The element readers every position of the site files goes through.
#include <cmath>
#include <cstdint>
#include <limits>

#include <QJsonValue>

#include "qt/album/site_files.hpp"

namespace tarven::qt::album {

int jsonIntAt(const QJsonArray& array, qsizetype index, int fallback) {
    if (index < 0 || index >= array.size()) {
        return fallback;
    }
    const QJsonValue value = array.at(index);
    if (!value.isDouble()) {
        return fallback;
    }
    const double truncated = std::trunc(value.toDouble());
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // A value outside the int32 range, such as 3e9, gives the int32 minimum rather than fallback;
    // the negated test also catches a value that fails both comparisons.
    if (!(truncated >= lowest && truncated <= highest)) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<int>(truncated);
}

// Any type other than a string, or a missing position, gives an empty text.
QString jsonStringAt(const QJsonArray& array, qsizetype index) {
    if (index < 0 || index >= array.size()) {
        return {};
    }
    const QJsonValue value = array.at(index);
    return value.isString() ? value.toString() : QString();
}

}  // namespace tarven::qt::album

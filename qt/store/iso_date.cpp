#include "qt/store/iso_date.hpp"

namespace tarven::qt {
namespace {

// The value of the ASCII digits text[from, from + count), or -1.
int digitsAt(const QString& text, int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

}  // namespace

QDate parseIsoDate(const QString& text) {
    const QString date = text.trimmed();
    if (date.size() != 10 || date.at(4) != u'-' || date.at(7) != u'-') return {};
    const int year = digitsAt(date, 0, 4);
    const int month = digitsAt(date, 5, 2);
    const int day = digitsAt(date, 8, 2);
    if (year < 0 || month < 0 || day < 0) return {};
    return QDate(year, month, day);  // invalid for a day the calendar lacks
}

}  // namespace tarven::qt

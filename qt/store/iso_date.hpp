// Calendar dates as release-note feeds write them.
#pragma once

#include <QDate>
#include <QString>

namespace tarven::qt {

// The date of `text`, trimmed, when it is exactly YYYY-MM-DD naming a real
// day; an invalid date otherwise. Qt's own ISO reading also takes "2024/01/02"
// or a date with a time, which a feed's date must not be.
QDate parseIsoDate(const QString& text);

}  // namespace tarven::qt

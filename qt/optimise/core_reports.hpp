// The core's optimiser entry points as Qt values: the three JSON reports, the
// pause/resume/focus results as outcome words.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <tarven/tarven.h>

namespace tarven::qt {

// One report entry point: fills the buffer, returns a status.
using CoreReport = int (*)(tarven_buffer*, tarven_error*);

// A JSON number as a signed 64-bit integer, held to that range; 0 for
// anything that is no number.
qint64 jsonInteger(const QJsonValue& value);

// The report as a JSON object; an empty object when the entry point fails or
// its text is no JSON object.
QJsonObject readCoreJson(CoreReport report);

// "available" of the memory report in bytes; -1 when not measured.
qint64 readAvailableMemory();

// The word of a process-control result or tidy status:
// 0 "done", 1 "needs", 2 "unsupported", anything else "failed".
QString outcomeWord(int status);

// One pause, resume or focus entry point.
using CoreControl = int (*)(int64_t, int32_t*, tarven_error*);

// Calls `control` for each pid in order; the last call's result wins (3 when
// the entry point itself fails), and an empty list gives 3.
int controlEach(CoreControl control, const QList<qint64>& pids);

// One call of `control` for `pid`: its result, or 3 when the entry point fails.
int controlOne(CoreControl control, qint64 pid);

}  // namespace tarven::qt

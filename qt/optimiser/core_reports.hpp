// The core's optimiser entry points as Qt values: the three JSON reports, the
// pause/resume/focus results as outcome words.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>

#include <tarven/tarven.h>

namespace tarven::qt {

// One report entry point: fills the buffer, returns a status.
using CoreReport = std::function<int(tarven_buffer*, tarven_error*)>;

// A JSON number as a signed 64-bit integer, held to that range; 0 for
// anything that is no number.
qint64 jsonInteger(const QJsonValue& value);

// The report as a JSON object; an empty object when the entry point fails or
// its text is no JSON object.
QJsonObject readCoreJson(const CoreReport& report);

// "available" of the memory report in bytes; -1 when not measured.
qint64 readAvailableMemory();

// The word of a process-control result or tidy status:
// 0 "done", 1 "needs", 2 "unsupported", anything else "failed".
QString outcomeWord(int status);

// One pause, resume or focus entry point.
using CoreControl = int (*)(int64_t, int32_t*, tarven_error*);

// Calls `control` for each pid in order until `stop` is set; the last call's
// result wins (3 when the entry point itself fails), and an empty list gives 3.
int controlEach(CoreControl control, const QList<qint64>& pids, const std::atomic<bool>& stop);

// A process as a process report showed it: the pid, and the start time that
// tells it from a later process with the same pid (absent when not shown).
struct ShownProcess {
    qint64 pid = 0;
    std::optional<quint64> startTime;
};

// Pauses each process in order until `stop` is set, only while its pid still
// has the start time shown (one without a start time is not paused: 3); the
// last result wins, and an empty list gives 3.
int pauseEach(const QList<ShownProcess>& processes, const std::atomic<bool>& stop);

// One call of `control` for `pid`: its result, or 3 when the entry point fails.
int controlOne(CoreControl control, qint64 pid);

}  // namespace tarven::qt

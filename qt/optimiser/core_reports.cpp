/*
 * Turns the core's report and process-control entry points into Qt values. readCoreJson parses a
 * report buffer, jsonInteger clamps its numbers, and controlOne, controlEach and pauseEach turn
 * per-process calls into a single status, where 3 stands for any failure.
 */
#include "qt/optimiser/core_reports.hpp"

#include <QJsonDocument>
#include <QJsonValue>

#include <limits>

#include "qt/core_host/core_results.hpp"

namespace tarven::qt {

qint64 jsonInteger(const QJsonValue& value) {
    // Beyond these, a double does not fit: converting it would be undefined.
    constexpr double above = 9223372036854775808.0;
    const double number = value.toDouble();
    if (number >= above) return std::numeric_limits<qint64>::max();
    if (number < -above) return std::numeric_limits<qint64>::min();
    // An integral double is returned as it is; a fractional one such as 2.5 falls back to the
    // truncated 2.
    return value.toInteger(static_cast<qint64>(number));
}

QJsonObject readCoreJson(const CoreReport& report) {
    tarven_buffer buffer{nullptr, 0};
    tarven_error error;
    tarven_error_init(&error);
    if (report(&buffer, &error) != TARVEN_OK) return {};
    return QJsonDocument::fromJson(takeCoreBuffer(buffer)).object();
}

qint64 readAvailableMemory() {
    // A missing or non-numeric "available" gives -1 rather than 0.
    const QJsonValue available = readCoreJson(&tarven_sys_memory_report_json).value(QStringLiteral("available"));
    return available.isDouble() ? jsonInteger(available) : -1;
}

QString outcomeWord(int status) {
    switch (status) {
    case 0: return QStringLiteral("done");
    case 1: return QStringLiteral("needs");
    case 2: return QStringLiteral("unsupported");
    default: return QStringLiteral("failed");
    }
}

int controlOne(CoreControl control, qint64 pid) {
    int32_t result = 3;
    tarven_error error;
    tarven_error_init(&error);
    if (control(pid, &result, &error) != TARVEN_OK) return 3;
    return result;
}

int controlEach(CoreControl control, const QList<qint64>& pids, const std::atomic<bool>& stop) {
    // Stays 3 when the list is empty or `stop` is already set.
    int status = 3;
    for (const qint64 pid : pids) {
        if (stop.load(std::memory_order_acquire)) break;
        status = controlOne(control, pid);
    }
    return status;
}

int pauseEach(const QList<ShownProcess>& processes, const std::atomic<bool>& stop) {
    int status = 3;
    for (const ShownProcess& process : processes) {
        if (stop.load(std::memory_order_acquire)) break;
        // Reset on each process, so a last process skipped for lacking a start time leaves 3.
        status = 3;
        if (!process.startTime) continue;
        int32_t result = 3;
        tarven_error error;
        tarven_error_init(&error);
        if (tarven_sys_pause_started_process(process.pid, *process.startTime, &result, &error) == TARVEN_OK) {
            status = result;
        }
    }
    return status;
}

}  // namespace tarven::qt

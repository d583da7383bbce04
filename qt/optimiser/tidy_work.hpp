// The cache tidy: the kernel drops its clean caches, asked through the
// privilege helper, with the available memory read before and after.
#pragma once

#include <QString>

#include <atomic>

namespace tarven::qt {

struct Tidy {
    qint64 before = -1;  // available bytes before; -1 not measured
    int status = 1;      // 0 done, 1 anything else
    qint64 after = -1;   // available bytes after; -1 not measured
};

// Runs `helper` with "/bin/sh" "-c" "sync; echo 3 > /proc/sys/vm/drop_caches"
// and waits at most `limitMs`, or until `stop` is set; a helper still running
// then is ended. Status 0 only for a normal exit with code 0.
Tidy tidyWork(const QString& helper, int limitMs, const std::atomic<bool>& stop);

// Bytes gained: -1 unless the tidy worked and both readings exist; never
// below 0.
qint64 freedBy(const Tidy& tidy);

}  // namespace tarven::qt

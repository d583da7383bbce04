#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

namespace tarven::qt::test {

template <typename Done>
bool waitUntil(Done done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(5);
    }
    return true;
}

}  // namespace tarven::qt::test

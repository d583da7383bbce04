/*
 * Defines waitUntil as a thin wrapper over QTest::qWaitFor.
 */
#pragma once

#include <QTest>

namespace tarven::qt::test {

template <typename Done>
bool waitUntil(Done done, int timeoutMs) {
    // qWaitFor keeps processing events until done holds or time runs out.
    return QTest::qWaitFor(done, timeoutMs);
}

}  // namespace tarven::qt::test

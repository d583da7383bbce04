// Every notify signal of a bridge, by name, in the order they came.
#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QStringList>

#include "qt/optimiser/optimize_bridge.hpp"

namespace tarven::test {

// Each lambda is connected with the log as its context object, so Qt drops these connections when
// the log is destroyed, even if the bridge outlives it.
class SignalLog : public QObject {
public:
    explicit SignalLog(tarven::qt::OptimizeBridge& bridge) {
        using Bridge = tarven::qt::OptimizeBridge;
        connect(&bridge, &Bridge::memoryChanged, this, [this] { names << QStringLiteral("memoryChanged"); });
        connect(&bridge, &Bridge::processesChanged, this, [this] { names << QStringLiteral("processesChanged"); });
        connect(&bridge, &Bridge::scratchChanged, this, [this] { names << QStringLiteral("scratchChanged"); });
        connect(&bridge, &Bridge::busyChanged, this, [this] { names << QStringLiteral("busyChanged"); });
        connect(&bridge, &Bridge::outcomeChanged, this, [this] { names << QStringLiteral("outcomeChanged"); });
    }
    // Tests read a count before acting and wait for it to grow, which works even if that signal
    // already fired earlier; clearing names resets every count to zero.
    int count(const QString& name) const { return static_cast<int>(names.count(name)); }
    QStringList names;
};

}  // namespace tarven::test

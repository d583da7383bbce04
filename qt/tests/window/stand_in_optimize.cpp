#include "stand_in_optimize.hpp"

namespace tarven::qt::test {

namespace {

QString joined(const QVariantList& values) {
    QStringList texts;
    for (const QVariant& value : values) texts << value.toString();
    return texts.join(QLatin1Char(','));
}

}  // namespace

void StandInOptimize::announce() {
    emit memoryChanged();
    emit processesChanged();
    emit scratchChanged();
    emit busyChanged();
    emit outcomeChanged();
}

void StandInOptimize::pause(const QVariantList& rowIds) { calls << QStringLiteral("pause ") + joined(rowIds); }

void StandInOptimize::resume(const QVariantList& pids) { calls << QStringLiteral("resume ") + joined(pids); }

}  // namespace tarven::qt::test

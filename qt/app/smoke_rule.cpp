/*
 * Decides smoke-run actions from counters that the caller keeps between ticks.
 */
#include "qt/app/smoke_rule.hpp"

namespace tarven::qt {

SmokeActions smokeTick(SmokeCounters& counters, bool storeBusy, bool productPage, int albumRow) {
    const int n = ++counters.tick;
    SmokeActions actions;
    actions.selectAlbumRow = albumRow >= 0 && n == 10;
    actions.openProduct = productPage && n == 5;
    counters.idle = storeBusy ? 0 : counters.idle + 1;
    // With the store idle from tick 1, idle reaches 15 and the run finishes at tick 15.
    actions.finish = n > 4 && (counters.idle > 14 || n > 199);
    return actions;
}

int albumRowFrom(const QString& value) {
    bool ok = false;
    const int row = value.toInt(&ok, 10);
    return ok ? row : -1;
}

}  // namespace tarven::qt

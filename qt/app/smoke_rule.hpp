// When a smoke run acts: the rule of its 100 ms ticks, free of any window so
// that it can be checked tick by tick.
#pragma once

#include <QString>

namespace tarven::qt {

struct SmokeCounters {
    int tick = 0;  // ticks so far
    int idle = 0;  // ticks in a row on which the store was not busy
};

struct SmokeActions {
    bool selectAlbumRow = false;  // select the album row now
    bool openProduct = false;     // open the first catalogue product now
    bool finish = false;          // stop the timer, save the frame, end the loop
};

// Counts one tick and says what it does. The frame is saved once the store
// has been idle for 15 ticks in a row, or at the 200th tick whatever it does,
// and never before the 5th.
SmokeActions smokeTick(SmokeCounters& counters, bool storeBusy, bool productPage, int albumRow);

// TARVEN_ALBUM_SELECT's row: a base-10 32-bit number, else -1.
int albumRowFrom(const QString& value);

}  // namespace tarven::qt

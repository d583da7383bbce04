// The short sound that marks a finished action.
#pragma once

#include <QString>

namespace tarven::qt {

// Starts `player` ("canberra-gtk-play" in the program) detached with
// "-i complete"; a player that is missing or fails is skipped quietly.
void playCompleteSound(const QString& player);

}  // namespace tarven::qt

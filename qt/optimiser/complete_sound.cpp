/*
 * Plays the completion sound through an external player without waiting for it.
 */
#include "qt/optimiser/complete_sound.hpp"

#include <QProcess>
#include <QStringList>

namespace tarven::qt {

void playCompleteSound(const QString& player) {
    QProcess::startDetached(player, {QStringLiteral("-i"), QStringLiteral("complete")}, QString());
}

}  // namespace tarven::qt

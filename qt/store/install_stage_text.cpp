/*
 * Maps a core progress stage number to translated busy text, putting the block name into the
 * download and install stages.
 */
#include "qt/store/install_stage_text.hpp"

#include <QObject>

namespace tarven::qt {

QString installStageText(int stage, const QString& block) {
    switch (stage) {
    case 1: return QObject::tr("Downloading Fabric API");
    case 2: return QObject::tr("Downloading %1").arg(block);
    case 3: return QObject::tr("Checking the files");
    case 4: return QObject::tr("Unpacking");
    case 5: return QObject::tr("Installing %1").arg(block);
    case 6: return QObject::tr("Backing up your pack");
    case 7: return QObject::tr("Applying the update");
    case 8: return QObject::tr("Finishing");
    // Zero, negative numbers and anything above 8 all land here.
    default: return QObject::tr("Working");
    }
}

}  // namespace tarven::qt

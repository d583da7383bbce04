// The busy text of one stage of a running install or update, as the core's
// install progress numbers them.
#pragma once

#include <QString>

namespace tarven::qt {

// Stages 1 to 8 have their own words ("%1" is the block); any other value
// reads "Working". Worded in the context "QObject".
QString installStageText(int stage, const QString& block);

}  // namespace tarven::qt

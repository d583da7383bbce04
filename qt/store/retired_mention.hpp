// Whether a message for the status line speaks of a product the store no
// longer offers.
#pragma once

#include <QString>

namespace tarven::qt {

// True when `message` names a retired product key as a whole word, in any
// case. A key that touches "/" or "\" is part of a path (a home folder of
// that name, say) and does not count.
bool mentionsRetiredProduct(const QString& message);

}  // namespace tarven::qt

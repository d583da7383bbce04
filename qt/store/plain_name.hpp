// Names from outside (a product list's block, a fixture's brand id) that the
// store turns into a folder or file name of its own.
#pragma once

#include <QString>

namespace tarven::qt {

// True for a name that stays one entry inside the folder it is joined to:
// not empty, not beginning with '.', and holding no '/', '\' or NUL.
bool isPlainName(const QString& name);

}  // namespace tarven::qt

// The words shown for a brand's install state.
#pragma once

#include <QString>

namespace tarven::qt {

// The translated text (context "BrandModel") of an install-state name,
// compared exactly; an unknown or empty name reads "Unavailable". Translated
// on each call, so it follows whichever translator is installed now.
QString installStateText(const QString& state);

}  // namespace tarven::qt

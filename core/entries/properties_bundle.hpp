// Reading a `.properties` catalogue that a host hands over as bytes.
#pragma once

#include <string_view>

#include "i18n/properties.hpp"

namespace tarven {

// Decodes the bytes as strict UTF-8 and reads them as a catalogue. Throws
// std::invalid_argument "<name> is not valid UTF-8", or "<name>: " followed
// by the reader's sentence for a malformed escape.
i18n::MessageCatalog load_properties_bundle(std::string_view bytes, std::string_view name);

}  // namespace tarven

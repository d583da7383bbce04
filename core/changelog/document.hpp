// Reading a release-notes document (brand list or feed) into a JSON object.
#pragma once

#include <string_view>

#include "json/json_value.hpp"

namespace tarven::changelog {

// Decodes `bytes` as UTF-8 (leniently when they are ill-formed: bad bytes
// never refuse a document) and reads one JSON object from them. Anything
// else throws ChangelogError "The changelog <noun> is not valid JSON
// (<reason>)." with the JSON reader's reason.
JsonValue parse_json_text(std::string_view bytes, std::string_view noun);

}  // namespace tarven::changelog

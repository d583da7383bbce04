// The store's search box: does a catalogue row match what the user typed?
// Reads constant data only, so the interface thread may call it at any time.
#pragma once

#include <optional>
#include <string_view>

#include "catalog/builtin_brands.hpp"

namespace tarven {

// An absent, blank or (once trimmed) empty query matches every row. Otherwise
// the trimmed query, ASCII-lowered, must occur in the lowered display name or
// in the key; failing that, the trimmed query as typed must occur in the
// row's name in Japanese script, when it has one.
bool catalog_row_matches(const BuiltinBrand& row, std::optional<std::string_view> query);

}  // namespace tarven

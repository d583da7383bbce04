// Kind tests on JSON values, shared by the manifest's readers.
#pragma once

#include "json/json_value.hpp"

namespace tarven::manifest_detail {

inline bool is_object(const JsonValue& value) { return value.kind() == JsonKind::object; }
inline bool is_array(const JsonValue& value) { return value.kind() == JsonKind::array; }
inline bool is_string(const JsonValue& value) { return value.kind() == JsonKind::string; }
inline bool is_number(const JsonValue& value) { return value.kind() == JsonKind::number; }
inline bool is_bool(const JsonValue& value) { return value.kind() == JsonKind::boolean; }

}  // namespace tarven::manifest_detail

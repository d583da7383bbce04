// Reading an update manifest as a whole.
#pragma once

#include <cstddef>
#include <string_view>

#include "manifest/errors.hpp"
#include "manifest/manifest.hpp"

namespace tarven {

// Reads the manifest bytes (UTF-8 JSON, no terminator needed). The pack,
// launcher and tamsel blocks are essential: any fault in them, or bytes that
// are not one JSON object, throws ManifestError and no Manifest results.
// Every other block is optional: a fault drops that block alone and adds one
// sentence to the result's warnings. A pure function of the bytes.
Manifest parse_manifest(std::string_view bytes);

inline Manifest parse_manifest(const char* data, std::size_t size) {
    return parse_manifest(std::string_view(data, size));
}

}  // namespace tarven

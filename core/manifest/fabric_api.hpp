// The manifest's Fabric API download, and the source facts that it shares
// with every brand block.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "json/json_value.hpp"

namespace tarven {

// Where a product comes from. Each fact is empty when the manifest did not
// state it usably.
struct FabricApiSource {
    std::optional<std::string> source;
    std::optional<std::string> project_url;
    std::optional<std::string> license;
    std::optional<bool> hosted_by_tarven;
};

// The Fabric API jar that brands which need it have placed before them.
struct FabricApiInfo {
    std::string mod_id;                 // always "fabric-api"
    std::string latest;                 // trimmed
    std::string download_url;           // trimmed, absolute https
    std::string file_name;              // trimmed, a plain name ending ".jar"
    std::int64_t file_size = 0;         // above zero
    std::string sha256;                 // 64 hex digits, lower case
    std::optional<std::string> sha512;  // 128 hex digits, lower case
    FabricApiSource source;
};

// Applies the block's rules to its members as read; the result's source facts
// are empty. Throws RuleError with the first rule broken.
FabricApiInfo read_fabric_api_block(std::string_view mod_id, std::string_view latest,
                                    std::string_view download_url, std::string_view file_name,
                                    std::int64_t file_size, std::string_view sha256,
                                    const std::optional<std::string>& sha512);

// The source facts of a block object: each text only when it is a string that
// is not blank (kept unchanged), `hosted_by_tarven` only when it is a boolean.
// Never fails on content.
FabricApiSource read_fabric_api_source(const JsonValue& block);

}  // namespace tarven

// Any bytes: parse_manifest either gives a Manifest or refuses with
// ManifestError, and whatever it gives, the writer hands out pure ASCII JSON
// ending in exactly one line feed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "manifest/reader.hpp"
#include "manifest/writer.hpp"

namespace {

void check_host_json(const std::string& json) {
    if (json.size() < 3 || !json.ends_with("}\n") || json[json.size() - 3] == '\n') std::abort();
    for (const char c : json) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || (byte < 0x20 && byte != '\n')) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const tarven::Manifest manifest = tarven::parse_manifest(bytes);
        if (manifest.creatures.empty()) std::abort();
        for (std::size_t i = 1; i < manifest.brands.size(); ++i) {
            if (manifest.brands[i - 1].kind >= manifest.brands[i].kind) std::abort();
        }
        check_host_json(tarven::manifest_to_json(manifest, true));
    } catch (const tarven::ManifestError&) {
    }
    check_host_json(tarven::manifest_summary_json(bytes));
    return 0;
}

/*
 * Turns the manifest bytes into a Manifest in a fixed sequence. First the bytes are checked as
 * UTF-8 and parsed as one JSON object. Next the pack, launcher and tamsel blocks are read, with
 * any fault propagating as ManifestError. Then each optional block is read by its own function.
 * Optional readers go through read_optional_block, which turns a failure derived from
 * std::runtime_error into one sentence appended to manifest.warnings and leaves that block unset.
 * Because the readers share the Manifest and its warnings list, the call order fixes both the
 * order of warnings and which earlier results later readers can rely on.
 */
#include "manifest/reader.hpp"

#include <stdexcept>
#include <string>

#include "json/json_reader.hpp"
#include "json/json_value.hpp"
#include "manifest/accessors.hpp"
#include "manifest/brand_block.hpp"
#include "manifest/brand_table.hpp"
#include "manifest/essential_blocks.hpp"
#include "manifest/json_kinds.hpp"
#include "manifest/text_rules.hpp"
#include "text/trim.hpp"
#include "text/utf.hpp"

namespace tarven {
namespace {

using manifest_detail::is_object;

// How a failure's message becomes the reason after a warning's opening.
enum class Reason {
    // For example " x must not be blank " becomes "x must not be blank."; a message already ending
    // in '.', '!' or '?' gets nothing added.
    as_sentence,  // trimmed and ended with a full stop where it lacks one
    verbatim,     // appended exactly as it is
};

// Runs `read` for one optional block. A failure of the core (any runtime
// error) becomes one warning and leaves the block as it was, absent; running
// out of memory is not a failure of the block and passes through.
template <typename Read>
void read_optional_block(std::vector<std::string>& warnings, std::string_view opening, Reason reason, Read&& read) {
    // Only exceptions derived from std::runtime_error are caught; anything else passes through to
    // the caller of parse_manifest.
    try {
        read();
    } catch (const std::runtime_error& failure) {
        const std::string_view message = failure.what();
        warnings.push_back(reason == Reason::as_sentence ? prefix_text(opening, end_sentence(java::trim(message)))
                                                         : prefix_text(opening, message));
    }
}

JsonValue parse_top_level_object(std::string_view bytes) {
    // UTF-8 is checked before parsing, so a parse error never has to account for malformed bytes.
    if (!java::utf8_is_well_formed(bytes)) throw ManifestError("Manifest is not valid UTF-8");
    try {
        return parse_json_object_utf8(bytes);
    } catch (const JsonParseError& failure) {
        // A blank text never parses, so it is enough to ask here, and a large
        // manifest is not scanned twice. The bytes are well-formed, so they
        // are the text to test.
        if (java::is_blank(bytes)) throw ManifestError("Manifest JSON is empty");
        throw ManifestError(prefix_text("Manifest is not valid JSON: ", failure.what()));
    }
}

void read_brand_blocks(const JsonValue& root, Manifest& manifest) {
    // Only rows whose key is present in the root are read, and each gets its own warning opening
    // naming the block and its display name.
    for (const BrandBlockSpec& row : manifest_brand_table()) {
        if (row.kind == 6) continue;  // read from the tamsel release, by read_tamsel_brand_entry
        const JsonValue* block = json_object_get(root, row.key);
        if (block == nullptr) continue;
        const std::string opening = "The manifest's " + std::string(row.key) + " block could not be used, so " +
                                    std::string(row.display) + " is treated as not published: ";
        // A non-object block or a failing read_brand_block adds one warning and leaves no entry
        // for that kind; the remaining rows still run.
        read_optional_block(manifest.warnings, opening, Reason::as_sentence, [&] {
            if (!is_object(*block)) {
                throw ManifestError("Manifest field " + quote_text(row.key) + " must be an object when present");
            }
            manifest.brands.push_back(read_brand_block(row, *block));
        });
    }
}

// The tamsel block doubles as a brand block once it names its mod id; a
// failure here drops only the brand entry, silently, and keeps the release.
void read_tamsel_brand_entry(const JsonValue& root, Manifest& manifest) {
    // The release must have been read already, which also guarantees the tamsel member exists, so
    // the dereference below never sees null.
    if (!manifest.tamsel) return;
    const BrandBlockSpec& row = manifest_brand_table()[6];
    // A copy of the block, so mod_id can be set without touching the const root.
    JsonValue block = *json_object_get(root, "tamsel");
    // When the release has no mod_id, "tamsel" is filled in before the brand reader sees the
    // block.
    json_object_set(block, "mod_id", json_string_value(manifest.tamsel->mod_id.value_or("tamsel")));
    try {
        manifest.brands.push_back(read_brand_block(row, block));
    } catch (const std::runtime_error&) {
    }
}

void read_agent(const JsonValue& root, Manifest& manifest) {
    const JsonValue* agent = json_object_get(root, "agent");
    if (agent == nullptr) return;
    constexpr std::string_view opening = "The manifest's agent block could not be used, so the Tarven agent is not offered";
    // A non-object block gets the opening with a bare full stop and no reason.
    if (!is_object(*agent)) {
        manifest.warnings.push_back(join_text(opening, "."));
        return;
    }
    // Verbatim: the failure message is appended after ": " with no trimming and no full stop.
    read_optional_block(manifest.warnings, join_text(opening, ": "), Reason::verbatim, [&] {
        // Any of these reads may throw; manifest.agent is assigned only after every member has
        // passed, so a partial agent is never left behind.
        const std::string latest = require_text(*agent, "agent.latest");
        const std::string download_url = require_text(*agent, "agent.download_url");
        const std::string file_name = require_text(*agent, "agent.file_name");
        const std::int64_t file_size = require_size(*agent, "agent.file_size");
        const std::string sha256 = require_sha256(*agent, "agent.sha256");
        manifest.agent = read_agent_block(latest, download_url, file_name, file_size, sha256);
    });
}

void read_plexor(const JsonValue& root, Manifest& manifest) {
    const JsonValue* plexor = json_object_get(root, "plexor");
    if (plexor == nullptr) return;
    constexpr std::string_view opening = "The manifest's plexor block could not be used, so Plexor is not offered";
    if (!is_object(*plexor)) {
        manifest.warnings.push_back(join_text(opening, "."));
        return;
    }
    read_optional_block(manifest.warnings, join_text(opening, ": "), Reason::verbatim, [&] {
        const std::string mod_id = require_text(*plexor, "plexor.mod_id");
        const std::string latest = require_text(*plexor, "plexor.latest");
        const std::string download_url = require_text(*plexor, "plexor.download_url");
        const std::string file_name = require_text(*plexor, "plexor.file_name");
        const std::int64_t file_size = require_size(*plexor, "plexor.file_size");
        const std::string sha256 = require_sha256(*plexor, "plexor.sha256");
        manifest.plexor = read_plexor_block(mod_id, latest, download_url, file_name, file_size, sha256);
    });
}

// The top-level hold wins, even a broken one; the one inside the plexor
// object is read only when the top level has none.
void read_difficulty_hold(const JsonValue& root, Manifest& manifest) {
    const JsonValue* hold = json_object_get(root, "difficulty_lock");
    if (hold == nullptr) {
        // A nested hold is looked for only when plexor is an object, and it is read even if
        // read_plexor dropped the plexor block.
        const JsonValue* plexor = json_object_get(root, "plexor");
        if (plexor != nullptr && is_object(*plexor)) hold = json_object_get(*plexor, "difficulty_lock");
    }
    if (hold == nullptr) return;
    read_optional_block(manifest.warnings, "The manifest's difficulty_lock could not be used, so no difficulty is held: ",
                        Reason::verbatim, [&] { manifest.difficulty_lock = read_difficulty_lock(*hold); });
}

void read_spawn_hold(const JsonValue& root, Manifest& manifest) {
    const JsonValue* hold = json_object_get(root, "spawn_lock");
    if (hold == nullptr) return;
    read_optional_block(manifest.warnings, "The manifest's spawn_lock could not be used, so no creature is held: ",
                        Reason::verbatim, [&] { manifest.spawn_lock = read_spawn_lock(*hold); });
}

void read_creatures(const JsonValue& root, Manifest& manifest) {
    // The built-in list is used when merrin is absent or not an object, when creatures is absent,
    // or when the read gives nothing or an empty list; any warnings come from
    // read_manifest_creatures itself.
    const JsonValue* merrin = json_object_get(root, "merrin");
    const JsonValue* creatures =
        merrin != nullptr && is_object(*merrin) ? json_object_get(*merrin, "creatures") : nullptr;
    if (creatures != nullptr) {
        std::optional<std::vector<CreatureEntry>> entries = read_manifest_creatures(*creatures, manifest.warnings);
        if (entries && !entries->empty()) {
            manifest.creatures = std::move(*entries);
            return;
        }
    }
    manifest.creatures = builtin_creatures();
}

void read_fabric_api(const JsonValue& root, Manifest& manifest) {
    const JsonValue* block = json_object_get(root, "fabric_api");
    if (block == nullptr) return;
    read_optional_block(
        manifest.warnings,
        "The manifest's fabric_api block could not be used, so Pelmont Store has no Fabric API to download: ",
        Reason::as_sentence, [&] {
            // Thrown inside the lambda, so a non-object block becomes a warning rather than
            // refusing the manifest.
            if (!is_object(*block)) throw ManifestError("Manifest field 'fabric_api' must be an object when present");
            const std::string mod_id = require_string(*block, "fabric_api.mod_id");
            const std::string latest = require_string(*block, "fabric_api.latest");
            const std::string download_url = require_string(*block, "fabric_api.download_url");
            const std::string file_name = require_string(*block, "fabric_api.file_name");
            const std::int64_t file_size = require_integer(*block, "fabric_api.file_size");
            const std::string sha256 = require_string(*block, "fabric_api.sha256");
            // Only sha512 may be absent; the rest are required, and any failure lands in the
            // warning.
            const std::optional<std::string> sha512 = optional_string(*block, "fabric_api.sha512");
            FabricApiInfo info =
                read_fabric_api_block(mod_id, latest, download_url, file_name, file_size, sha256, sha512);
            // Source facts are read from the same block only after the rules have passed, and this
            // step never fails.
            info.source = read_fabric_api_source(*block);
            manifest.fabric_api = std::move(info);
        });
}

}  // namespace

Manifest parse_manifest(std::string_view bytes) {
    // Throws ManifestError for non-UTF-8, blank or unparseable bytes before anything else is read.
    const JsonValue root = parse_top_level_object(bytes);
    Manifest manifest;

    const JsonValue* pack = json_object_get(root, "pack");
    // The pack is the one required block: if it is missing or not an object, the whole manifest is
    // refused.
    if (pack == nullptr || !is_object(*pack)) throw ManifestError("Manifest is missing required object field 'pack'");
    manifest.pack = manifest_detail::read_pack_release(*pack);

    // launcher and tamsel are optional members, but once present any fault in them throws straight
    // out, unlike the blocks read below.
    if (const JsonValue* launcher = json_object_get(root, "launcher")) {
        if (!is_object(*launcher)) throw ManifestError("Manifest field 'launcher' must be an object when present");
        manifest.launcher = manifest_detail::read_launcher_release(*launcher);
    }
    if (const JsonValue* tamsel = json_object_get(root, "tamsel")) {
        if (!is_object(*tamsel)) throw ManifestError("Manifest field 'tamsel' must be an object when present");
        manifest.tamsel = manifest_detail::read_tamsel_release(*tamsel);
    }

    read_brand_blocks(root, manifest);
    // Must follow the tamsel release read above, and comes after the table-driven brand blocks, so
    // its entry is appended last.
    read_tamsel_brand_entry(root, manifest);
    read_agent(root, manifest);
    read_plexor(root, manifest);
    read_difficulty_hold(root, manifest);
    read_spawn_hold(root, manifest);
    // Always leaves creatures non-empty, whatever the manifest holds.
    read_creatures(root, manifest);
    read_fabric_api(root, manifest);
    return manifest;
}

}  // namespace tarven

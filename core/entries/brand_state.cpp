/*
 * Reports one brand's install state in a Minecraft folder as a compact JSON object.
 * brand_state_json finds the manifest's block for the row's kind and scans the mods folder's jars
 * once. It then picks the jars whose mod ids belong to the brand, and decide_install_state turns
 * the folder, installed and latest versions into a state. The two append helpers write each later
 * member behind its separating comma.
 */
#include "entries/brand_state.hpp"

#include <optional>
#include <vector>

#include "brandinstall/fabric_api.hpp"
#include "json/json_writer.hpp"
#include "mods/brand_mod_ids.hpp"
#include "mods/install_state.hpp"
#include "mods/mods_scan.hpp"

namespace tarven::inst {
namespace {

void append_bool(std::string& out, std::string_view key, bool value) {
    out.push_back(',');
    json_append_bool_member(out, key, value);
}

void append_optional(std::string& out, std::string_view key, const std::optional<std::string>& value) {
    out.push_back(',');
    json_append_key(out, key);
    json_append_optional_string(out, value);
}

}  // namespace

std::string brand_state_json(const Fs& fs, std::string_view pack_root, const Manifest* manifest,
                             const BrandBlockSpec& row) {
    const BrandInfo* block = manifest != nullptr ? manifest->find_brand_entry(row.kind) : nullptr;
    const bool folder_known = !pack_root.empty();
    // Without a folder no mods path is built and the scan below is skipped, so there are no jars
    // and nothing is installed.
    const std::string mods = folder_known ? mods_folder_of(pack_root) : std::string();

    std::optional<std::string_view> manifest_mod_id;
    if (block != nullptr) manifest_mod_id = block->mod_id;
    const ModIdList ids = brand_mod_ids(row.key, manifest_mod_id);
    // Each jar is read once; the brand's jars and Fabric API both come from that pass.
    const std::vector<ModJar> scanned = folder_known ? scan_mod_jars(fs, mods) : std::vector<ModJar>();
    const std::vector<ModJar> jars = select_mod_jars(scanned, ids);

    // Several copies can lie side by side; the one first in name order is the
    // one the state describes.
    std::optional<std::string_view> installed;
    std::optional<std::string> installed_jar;
    if (!jars.empty()) {
        installed_jar = jars.front().path;
        // A jar whose version can't be read still counts as the installed jar and as a copy, but
        // gives decide_install_state no installed version.
        if (jars.front().version) installed = *jars.front().version;
    }
    std::optional<std::string_view> latest;
    if (block != nullptr) latest = block->latest;
    const InstallDecision decision = decide_install_state(folder_known, installed, latest);

    std::string out = "{";
    json_append_string_member(out, "block", row.key);
    out.push_back(',');
    json_append_string_member(out, "state", install_state_name(decision.state));
    append_optional(out, "installed_version", decision.installed_version);
    append_optional(out, "available_version", decision.available_version);
    append_optional(out, "installed_jar", installed_jar);
    // These two flags only restate the decision: not_installed offers a first install, and
    // update_available marks an update.
    append_bool(out, "first_install_offer", decision.state == InstallState::not_installed);
    append_bool(out, "is_update", decision.state == InstallState::update_available);
    out.push_back(',');
    json_append_key(out, "installed_copies");
    // The number of matching jars as a bare JSON number; for example, two copies side by side
    // write 2.
    out += std::to_string(jars.size());
    append_bool(out, "third_party", row.third_party);
    append_bool(out, "client_only", row.client_only);
    append_bool(out, "needs_fabric_api", row.needs_fabric_api);
    // Checked over every scanned jar, not only the brand's own.
    append_bool(out, "fabric_api_present", has_fabric_api(scanned));
    append_bool(out, "retired", block != nullptr && block->retired.has_value());
    out.push_back('}');
    return out;
}

}  // namespace tarven::inst

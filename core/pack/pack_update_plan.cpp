/*
 * Builds the plan of an update from the pack root's current owned list and the zip. It reads both
 * lists and refuses a new list that is not UTF-8 or any entry leaving the root. When the zip's
 * list is empty, it derives one from the zip's top-level jars. It then indexes module jars by
 * folder and module. backup_entries turns the plan into what the backup must copy.
 */
#include "pack/pack_update_plan.hpp"

#include <algorithm>
#include <optional>

#include "fs/path.hpp"
#include "text/utf.hpp"

namespace tarven::inst {
namespace {

// Control bytes would garble the sentence that names the entry.
std::string shown_entry(std::string_view entry) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    // Control bytes and DEL become \x plus two lower-case hex digits, so TAB shows as \x09. NUL
    // becomes \0, and bytes from 0x80 up pass through unchanged.
    for (const char c : entry) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\0') {
            shown += "\\0";
        } else if (byte < 0x20 || byte == 0x7f) {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xf];
        } else {
            shown += c;
        }
    }
    return shown;
}

void refuse_escaping_entries(const OwnedList& list, std::string_view which, std::string_view pack_root) {
    // The first entry that leaves the root throws, before any change, because the plan is made
    // ahead of the backup.
    for (const std::string& entry : list) {
        if (owned_entry_stays_inside(entry)) continue;
        throw VerificationError("Refusing to apply the pack update: " + std::string(which) + " names " +
                                shown_entry(entry) + ", which is not a path inside " + std::string(pack_root) +
                                ". Nothing in " + std::string(pack_root) + " was changed.");
    }
}

// A zip without a list owns its top-level jars, placed in mods/.
void derive_list(const ZipArchive& zip, PackUpdatePlan& plan) {
    for (const ZipEntry& entry : zip.entries()) {
        const std::string& name = entry.name;
        // Only top-level names ending in .jar are taken: foo.jar becomes the target mods/foo.jar,
        // keyed by its staged name.
        if (name.empty() || name.find('/') != std::string::npos || name.size() < 4 || !name.ends_with(".jar")) {
            continue;
        }
        std::string target = "mods/" + name;
        plan.entry_targets[staged_name(name)] = target;
        plan.new_list.push_back(std::move(target));
    }
}

void find_module_jars(PackUpdatePlan& plan) {
    for (const std::string& entry : plan.new_list) {
        if (entry.empty() || entry.ends_with('/')) continue;
        const std::size_t slash = entry.rfind('/');
        // Entries at the root have no folder part, so they are never treated as module jars.
        if (slash == std::string::npos) continue;
        std::optional<PackJarName> jar = parse_pack_jar_name(std::string_view(entry).substr(slash + 1));
        if (!jar) continue;
        std::string folder = entry.substr(0, slash + 1);
        // The folder keeps its trailing slash, as in mods/, and module_folders keeps first-seen
        // order without duplicates.
        if (std::find(plan.module_folders.begin(), plan.module_folders.end(), folder) == plan.module_folders.end()) {
            plan.module_folders.push_back(folder);
        }
        std::string module = jar->module;
        // A later jar with the same folder and module replaces the earlier one.
        plan.module_jars.insert_or_assign({std::move(folder), std::move(module)}, std::move(*jar));
    }
}

}  // namespace

// Splits the name into path parts and rejoins them with '/', the form used as keys of
// entry_targets.
std::string staged_name(std::string_view entry_name) { return join_path_parts(split_path(entry_name), '/'); }

PackUpdatePlan plan_pack_update(const Fs& fs, std::string_view pack_root, const ZipArchive& zip) {
    PackUpdatePlan plan;
    plan.old_list = read_owned_list(fs, pack_root);
    const std::string new_list_text = owned_list_text_from_pack(zip);
    // Written to the pack root later, a list that is not UTF-8 would make every following update fail.
    std::u16string units;
    if (!java::utf8_to_utf16_strict(new_list_text, units)) {
        throw VerificationError("Refusing to apply the pack update: its " + std::string(kOwnedListFileName) +
                                " is not valid UTF-8. Nothing in " + std::string(pack_root) + " was changed.");
    }
    plan.new_list = parse_owned_list(new_list_text);
    // The old list is checked too, since its entries name files the update may delete.
    refuse_escaping_entries(plan.old_list, "the owned list of the pack folder", pack_root);
    refuse_escaping_entries(plan.new_list, "its owned list", pack_root);
    // An empty parsed list is treated as the zip having none.
    if (plan.new_list.empty()) derive_list(zip, plan);
    find_module_jars(plan);
    return plan;
}

std::vector<std::string> backup_entries(const PackUpdatePlan& plan) {
    std::vector<std::string> entries = plan.old_list;
    const OwnedListIndex old_index(plan.old_list);
    for (const std::string& folder : plan.module_folders) {
        // Module folders the old list does not list exactly are added whole, so the backup also
        // covers what they hold.
        if (!old_index.lists_exactly(folder)) entries.push_back(folder);
    }
    return entries;
}

}  // namespace tarven::inst

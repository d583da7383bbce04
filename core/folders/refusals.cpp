/*
 * Builds the NotAPackRoot sentences that the pack-root checks throw, each ending in advice on what
 * to choose. Sentences that name a path go through naming, which joins a lead, the path and the
 * advice in that order.
 */
#include "folders/refusals.hpp"

namespace tarven::inst::refusal {
namespace {

// Begins with ". " so that it closes the sentence before it: nothing_chosen reads "No folder was
// chosen. Choose your Minecraft folder…".
constexpr std::string_view choose_minecraft_or_mods =
    ". Choose your Minecraft folder — the one that contains a mods folder — or the mods folder itself.";

NotAPackRoot naming(std::string_view lead, std::string_view path, std::string_view advice) {
    std::string sentence(lead);
    sentence += path;
    sentence += advice;
    return NotAPackRoot(sentence);
}

}  // namespace

NotAPackRoot nothing_chosen() {
    return NotAPackRoot("No folder was chosen" + std::string(choose_minecraft_or_mods));
}

// resolve_pack_root raises this when the chosen folder is not a folder; require_pack_root raises
// not_a_folder instead.
NotAPackRoot chosen_folder_gone(std::string_view path) {
    return naming("This folder doesn't exist any more: ", path, choose_minecraft_or_mods);
}

NotAPackRoot not_a_folder(std::string_view path) {
    // An empty path is shown as "null" rather than leaving nothing after the colon.
    return naming("This folder does not exist or is not a directory: ", path.empty() ? "null" : path,
                  choose_minecraft_or_mods);
}

NotAPackRoot no_mods_subfolder() {
    return NotAPackRoot(
        "This folder has no mods/ subdirectory, and it isn't a mods folder itself. Choose your "
        "Minecraft folder — the one that contains a mods folder, for example .minecraft — or the "
        "mods folder inside it.");
}

// Also the sentence for a mods folder that cannot be listed, since require_pack_root treats that
// folder as empty.
NotAPackRoot empty_mods_subfolder() {
    return NotAPackRoot(
        "This folder has a mods/ subdirectory, but it is empty, so there is nothing here to update "
        "yet. Choose the Minecraft folder your mods are actually installed in, or the mods folder "
        "itself.");
}

NotAPackRoot mods_folder_without_jars(std::string_view path) {
    return naming("This mods folder has no mod (.jar) files in it: ", path,
                  ". Choose the folder your mods are actually in, or the Minecraft folder that "
                  "contains it.");
}

NotAPackRoot loose_jars() {
    return NotAPackRoot(
        "This folder has .jar files in it but is not called \"mods\", and Minecraft only loads mods "
        "from a folder called \"mods\". Choose that mods folder, or the Minecraft folder that "
        "contains it (for example .minecraft).");
}

NotAPackRoot unusable_folder() {
    return NotAPackRoot("This folder can't be used" + std::string(choose_minecraft_or_mods));
}

}  // namespace tarven::inst::refusal

// The folder entry points: what a picked folder stands for, and where
// Minecraft's folder usually is.
#include <optional>
#include <string>
#include <vector>

#include <tarven/tarven.h>

#include "capi/buffer.hpp"
#include "entries/arguments.hpp"
#include "folders/minecraft_folders.hpp"
#include "folders/pack_root.hpp"
#include "entries/install_entry.hpp"
#include "json/json_writer.hpp"

namespace {

using tarven::inst::FolderChoice;
using tarven::inst::NotAPackRoot;
using tarven::inst::ResolvedPackRoot;

// "ok":true and the three facts every resolved choice has, without the
// closing brace.
std::string chosen_root_json(const std::string& pack_root, const std::string& chosen, bool adopted) {
    // Returns an object that is left open. Each caller appends its own members and the closing
    // brace, for example
    // {"ok":true,"pack_root":…,"chosen":…,"adopted_parent_of_mods_folder":false}.
    std::string out = "{\"ok\":true,";
    tarven::json_append_string_member(out, "pack_root", pack_root);
    out.push_back(',');
    tarven::json_append_string_member(out, "chosen", chosen);
    out.push_back(',');
    tarven::json_append_bool_member(out, "adopted_parent_of_mods_folder", adopted);
    return out;
}

std::string resolved_json(const ResolvedPackRoot& resolved) {
    // A resolved root adds nothing, so the object is closed at once.
    return chosen_root_json(resolved.pack_root, resolved.chosen, resolved.adopted_parent_of_mods_folder) + "}";
}

std::string choice_json(const FolderChoice& choice) {
    // A folder choice adds two more facts, mods_folder_exists and mods_folder_empty, before
    // closing.
    std::string out = chosen_root_json(choice.pack_root, choice.chosen, choice.adopted_parent_of_mods_folder);
    out.push_back(',');
    tarven::json_append_bool_member(out, "mods_folder_exists", choice.mods_folder_exists);
    out.push_back(',');
    tarven::json_append_bool_member(out, "mods_folder_empty", choice.mods_folder_empty);
    out.push_back('}');
    return out;
}

std::string refusal_json(const NotAPackRoot& refusal) {
    std::string out = "{\"ok\":false,";
    // The message member carries the refusal's own sentence from what().
    tarven::json_append_string_member(out, "message", refusal.what());
    out.push_back('}');
    return out;
}

// A folder picker shows the refusal to the player, so it is an answer, not a
// failure.
template <class Describe>
int answer_choice(tarven_context* ctx, const char* chosen, uint64_t chosen_length, tarven_buffer* out_json,
                  tarven_error* error, Describe describe) {
    // The file system service is checked before out_json. describe runs inside a try that catches
    // only NotAPackRoot and turns it into an {"ok":false} answer. Any other exception goes on to
    // run_install_entry.
    return tarven::run_install_entry(error, [&] {
        if (const int status = tarven::require_install_fs(ctx, error); status != TARVEN_OK) return status;
        if (out_json == nullptr) return tarven::refuse_argument(error, "out_json is required");
        const tarven::inst::Fs fs(ctx);
        std::string json;
        try {
            json = describe(fs, tarven::text_of(chosen, chosen_length));
        } catch (const NotAPackRoot& refusal) {
            json = refusal_json(refusal);
        }
        return tarven::copy_out(json, out_json);
    });
}

}  // namespace

extern "C" {

TARVEN_API int tarven_choose_pack_root(tarven_context* ctx, const char* chosen, uint64_t chosen_length,
                                       tarven_buffer* out_json, tarven_error* error) {
    return answer_choice(ctx, chosen, chosen_length, out_json, error,
                         [](const tarven::inst::Fs& fs, std::string_view folder) {
                             return resolved_json(tarven::inst::resolve_pack_root(fs, folder));
                         });
}

TARVEN_API int tarven_inspect_pack_root(tarven_context* ctx, const char* chosen, uint64_t chosen_length,
                                        tarven_buffer* out_json, tarven_error* error) {
    return answer_choice(ctx, chosen, chosen_length, out_json, error,
                         [](const tarven::inst::Fs& fs, std::string_view folder) {
                             return choice_json(tarven::inst::inspect_folder_choice(fs, folder));
                         });
}

TARVEN_API int tarven_find_pack_roots(tarven_context* ctx, uint32_t os, const char* home, uint64_t home_length,
                                      const char* appdata, uint64_t appdata_length, uint32_t mode,
                                      tarven_buffer* out_json, tarven_error* error) {
    return tarven::run_install_entry(error, [&] {
        if (const int status = tarven::require_install_fs(ctx, error); status != TARVEN_OK) return status;
        // os may be at most TARVEN_OS_LINUX and mode must be 0 or 1. Anything else is refused
        // before the file system is touched.
        if (out_json == nullptr || os > TARVEN_OS_LINUX || mode > 1) {
            return tarven::refuse_argument(error, "out_json, a valid os and mode 0 or 1 are required");
        }
        const tarven::inst::Fs fs(ctx);
        const std::string_view home_text = tarven::text_of(home, home_length);
        const std::string_view appdata_text = tarven::text_of(appdata, appdata_length);
        // The candidate list is reported in both modes. Only the way found is chosen depends on
        // mode.
        const std::vector<std::string> candidates =
            tarven::inst::default_minecraft_folders(os, home_text, appdata_text);
        // Mode 0 asks for the first default pack root, and mode 1 for the first Minecraft folder
        // that exists. When nothing matches, an empty optional is handed to the writer.
        const std::optional<std::string> found =
            mode == 0 ? tarven::inst::first_default_pack_root(fs, os, home_text, appdata_text)
                      : tarven::inst::first_existing_minecraft_folder(fs, os, home_text, appdata_text);
        // The answer has the shape {"candidates":[…],"found":…}.
        std::string json = "{";
        tarven::json_append_string_array(json, "candidates", candidates);
        json.push_back(',');
        tarven::json_append_key(json, "found");
        tarven::json_append_optional_string(json, found);
        json.push_back('}');
        return tarven::copy_out(json, out_json);
    });
}

}  // extern "C"

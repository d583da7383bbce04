// tarven_brand_state: the store's question for each brand row.
#include <string>

#include <tarven/tarven.h>

#include "capi/buffer.hpp"
#include "entries/arguments.hpp"
#include "fs/text.hpp"
#include "entries/brand_state.hpp"
#include "entries/install_entry.hpp"
#include "manifest/brand_table.hpp"
#include "ops/manifest_handle.hpp"

extern "C" {

TARVEN_API int tarven_brand_state(tarven_context* ctx, const char* pack_root, uint64_t pack_root_length,
                                  const tarven_manifest* manifest, const char* block,
                                  uint64_t block_length, tarven_buffer* out_json, tarven_error* error) {
    return tarven::run_install_entry(error, [&] {
        // The file service is checked before the arguments, so a context without one is refused
        // even when the arguments are also missing.
        if (const int status = tarven::require_install_fs(ctx, error); status != TARVEN_OK) return status;
        if (!tarven::text_present(block, block_length) || out_json == nullptr) {
            return tarven::refuse_argument(error, "block and out_json are required");
        }
        const tarven::inst::Fs fs(ctx);
        // The key is trimmed and lowercased before lookup, so " Foo " finds the row keyed foo, and
        // a refusal names the normalized key.
        const std::string key = tarven::inst::lower_copy(tarven::inst::trim_copy(tarven::text_of(block, block_length)));
        const tarven::BrandBlockSpec* row = tarven::manifest_brand_by_key(key);
        if (row == nullptr) return tarven::refuse_argument(error, "block is not a brand this build knows: " + key);
        // A null manifest handle reaches brand_state_json as a null pointer, and the state is then
        // worked out with no manifest block. An empty pack_root means no folder is known.
        const std::string json = tarven::inst::brand_state_json(
            fs, tarven::text_of(pack_root, pack_root_length), manifest != nullptr ? &manifest->manifest : nullptr,
            *row);
        return tarven::copy_out(json, out_json);
    });
}

}  // extern "C"

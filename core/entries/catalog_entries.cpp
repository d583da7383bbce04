// The store catalogue entry points: the catalogue JSON, the search match and
// the maker's web site.
#include <tarven/tarven.h>

#include "capi/buffer.hpp"
#include "catalog/builtin_brands.hpp"
#include "catalog/catalog_json.hpp"
#include "catalog/row_facts.hpp"
#include "catalog/search.hpp"
#include "entries/arguments.hpp"
#include "entries/text_entry.hpp"
#include "ops/manifest_handle.hpp"

extern "C" {

TARVEN_API int tarven_catalog_json(const tarven_manifest* manifest, tarven_buffer* out_json,
                                   tarven_error* error) {
    // A null manifest is allowed; the catalogue is then built without one.
    return tarven::run_text_entry(error, [&] {
        if (out_json == nullptr) return tarven::refuse_argument(error, "out_json is required");
        return tarven::copy_out(tarven::catalog_json(manifest != nullptr ? &manifest->manifest : nullptr), out_json);
    });
}

TARVEN_API int tarven_catalog_match(const char* app_id, uint64_t app_id_length, const char* query,
                                    uint64_t query_length, int32_t* out_match, tarven_error* error) {
    return tarven::run_text_entry(error, [&] {
        // app_id and query may be empty texts with a null pointer; only a null pointer with a
        // nonzero length is refused.
        if (!tarven::text_given(app_id, app_id_length) || !tarven::text_given(query, query_length) ||
            out_match == nullptr) {
            return tarven::refuse_argument(error, "app_id, query and out_match are required");
        }
        // An app id with no catalogue row is not an error; it just gives a match of 0.
        const tarven::BuiltinBrand* row = tarven::find_catalog_row(tarven::text_of(app_id, app_id_length));
        // A null query pointer reaches catalog_row_matches as no query at all, which is distinct
        // from an empty query.
        const bool matches =
            row != nullptr && tarven::catalog_row_matches(*row, tarven::optional_text_of(query, query_length));
        *out_match = matches ? 1 : 0;
        // int{} gives every return in the lambda the same type, int, so its return type can be
        // deduced.
        return int{TARVEN_OK};
    });
}

TARVEN_API int tarven_catalog_maker_site(tarven_buffer* out_url, tarven_error* error) {
    return tarven::run_text_entry(error, [&] {
        if (out_url == nullptr) return tarven::refuse_argument(error, "out_url is required");
        // The maker's site origin is a fixed constant and is copied out unchanged.
        return tarven::copy_out(tarven::kMakerSiteOrigin, out_url);
    });
}

}  // extern "C"

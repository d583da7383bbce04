// The release-notes entry points: addresses beside the update address, and
// feeds and brand lists that the host obtained itself.
#include <string>

#include <tarven/tarven.h>

#include "capi/buffer.hpp"
#include "changelog/addresses.hpp"
#include "changelog/brand_list.hpp"
#include "changelog/feed.hpp"
#include "entries/arguments.hpp"
#include "entries/text_entry.hpp"

using tarven::text_given;
using tarven::text_of;

extern "C" {

// Gives the release-notes feed address for one language, derived from the update address by
// feed_address.
TARVEN_API int tarven_changelog_feed_url(const char* manifest_url, uint64_t manifest_url_length,
                                         const char* lang, uint64_t lang_length, tarven_buffer* out_url,
                                         tarven_error* error) {
    return tarven::run_text_entry(error, [&] {
        // Each view may be empty; a null pointer is refused only when its length is nonzero.
        if (!text_given(manifest_url, manifest_url_length) || !text_given(lang, lang_length) || out_url == nullptr) {
            return tarven::refuse_argument(error, "manifest_url, lang and out_url are required");
        }
        // Both texts go to feed_address as views, and the string it returns is what copy_out
        // writes to out_url.
        return tarven::copy_out(tarven::changelog::feed_address(text_of(manifest_url, manifest_url_length),
                                                                text_of(lang, lang_length)),
                                out_url);
    });
}

// Gives the address of the brand list that lies beside the update address.
TARVEN_API int tarven_changelog_brands_url(const char* manifest_url, uint64_t manifest_url_length,
                                           tarven_buffer* out_url, tarven_error* error) {
    return tarven::run_text_entry(error, [&] {
        // An empty manifest_url passes this check and reaches brand_list_address as it is.
        if (!text_given(manifest_url, manifest_url_length) || out_url == nullptr) {
            return tarven::refuse_argument(error, "manifest_url and out_url are required");
        }
        return tarven::copy_out(tarven::changelog::brand_list_address(text_of(manifest_url, manifest_url_length)),
                                out_url);
    });
}

// Resolves one brand's feed address from the brand's name and feed path against the update
// address.
TARVEN_API int tarven_changelog_url(const char* manifest_url, uint64_t manifest_url_length,
                                    const char* brand_name, uint64_t brand_name_length, const char* feed_path,
                                    uint64_t feed_path_length, const char* lang, uint64_t lang_length,
                                    tarven_buffer* out_url, tarven_error* error) {
    return tarven::run_text_entry(error, [&] {
        if (!text_given(manifest_url, manifest_url_length) || !text_given(brand_name, brand_name_length) ||
            !text_given(feed_path, feed_path_length) || !text_given(lang, lang_length) || out_url == nullptr) {
            return tarven::refuse_argument(error, "the views and out_url are required");
        }
        // The first field, the brand id, stays empty here; only the name and the feed path are
        // filled in.
        const tarven::changelog::ChangelogBrand brand{
            {}, std::string(text_of(brand_name, brand_name_length)), std::string(text_of(feed_path, feed_path_length))};
        return tarven::copy_out(tarven::changelog::resolve_feed_address(text_of(manifest_url, manifest_url_length),
                                                                        brand, text_of(lang, lang_length)),
                                out_url);
    });
}

// Parses a feed that the host fetched itself and returns it as JSON. When a brand id is given, it
// first checks that the feed belongs to that brand.
TARVEN_API int tarven_changelog_folder_json(const char* feed, uint64_t feed_length, const char* brand_id,
                                            uint64_t brand_id_length, const char* brand_name,
                                            uint64_t brand_name_length, const char* source,
                                            uint64_t source_length, tarven_buffer* out_json, tarven_error* error) {
    return tarven::run_text_entry(error, [&] {
        if (!text_given(feed, feed_length) || !text_given(brand_id, brand_id_length) ||
            !text_given(brand_name, brand_name_length) || !text_given(source, source_length) ||
            out_json == nullptr) {
            return tarven::refuse_argument(error, "the views and out_json are required");
        }
        // The feed is parsed before any brand check, so a malformed feed fails even when no brand
        // id is given.
        const tarven::changelog::ChangelogFeed parsed = tarven::changelog::parse_feed(text_of(feed, feed_length));
        // An empty brand id skips the brand check, and the brand name and source texts then go
        // unused.
        if (brand_id_length > 0) {
            // Here the third field, the feed path, is left empty; the check gets the id and the
            // name, together with the source text.
            const tarven::changelog::ChangelogBrand brand{std::string(text_of(brand_id, brand_id_length)),
                                                          std::string(text_of(brand_name, brand_name_length)),
                                                          {}};
            // Any return value is ignored, so a mismatch can only stop this call by throwing.
            tarven::changelog::check_feed_brand(parsed, brand, text_of(source, source_length));
        }
        return tarven::copy_out(tarven::changelog::feed_json(parsed), out_json);
    });
}

// Parses a brand list that the host fetched and writes it back out as JSON through
// brand_list_json.
TARVEN_API int tarven_changelog_brand_list(const char* json, uint64_t json_length, tarven_buffer* out_json,
                                           tarven_error* error) {
    return tarven::run_text_entry(error, [&] {
        if (!text_given(json, json_length) || out_json == nullptr) {
            return tarven::refuse_argument(error, "json and out_json are required");
        }
        return tarven::copy_out(
            tarven::changelog::brand_list_json(tarven::changelog::parse_brand_list(text_of(json, json_length))),
            out_json);
    });
}

}  // extern "C"

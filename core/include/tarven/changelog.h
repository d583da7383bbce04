/*
 * changelog.h -- release notes beside the update address, and the store
 * catalogue. Include <tarven/tarven.h> rather than this file.
 *
 * Release notes live in a folder "changelog_feed/" beside the update
 * manifest: one feed per language ("changelog_feed/<lang>.json"), a brand
 * list ("changelog_feed/brands.json"), and one feed per brand at the path the
 * brand list gives it, "{lang}" standing for the language code.
 *
 * The entry points below take no context, keep no state, touch no file and
 * are safe on any thread, also while other core calls run elsewhere. Texts
 * are pointer and length; NULL with length 0 is the empty text, NULL with a
 * length is refused with TARVEN_E_INVALID_ARGUMENT, as is a NULL out
 * argument. An address that cannot be derived, a refused feed path and a
 * document that cannot be read are TARVEN_E_PARSE with a sentence for the
 * user, for example "No update address is configured, so the changelog
 * address cannot be derived from it." Running out of memory is
 * TARVEN_E_NO_MEMORY. After a failure no out value is written.
 */
#ifndef TARVEN_CHANGELOG_H
#define TARVEN_CHANGELOG_H

#include <stdint.h>

#include <tarven/tarven.h>
#include <tarven/operations.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Addresses ----------------------------------------------------------- */

/* The feed of a language: the update address, trimmed and cut after its last
 * '/', then "changelog_feed/", the language ("en" when blank, else trimmed)
 * and ".json". Refusal: "manifest_url, lang and out_url are required". */
TARVEN_API int tarven_changelog_feed_url(const char* manifest_url, uint64_t manifest_url_length,
                                         const char* lang, uint64_t lang_length,
                                         tarven_buffer* out_url, tarven_error* error);

/* The brand list: the cut update address and "changelog_feed/brands.json".
 * Refusal: "manifest_url and out_url are required". */
TARVEN_API int tarven_changelog_brands_url(const char* manifest_url, uint64_t manifest_url_length,
                                           tarven_buffer* out_url, tarven_error* error);

/* One brand's feed: the cut update address and the brand's feed path with
 * every "{lang}" replaced by the language. The path must lie beside the
 * update address (not empty, no leading '/', no ':' or '\', no ".."
 * segment); the brand name only words the refusal.
 * Refusal: "the views and out_url are required". */
TARVEN_API int tarven_changelog_url(const char* manifest_url, uint64_t manifest_url_length,
                                    const char* brand_name, uint64_t brand_name_length,
                                    const char* feed_path, uint64_t feed_path_length,
                                    const char* lang, uint64_t lang_length,
                                    tarven_buffer* out_url, tarven_error* error);

/* ---- Documents the host fetched or read itself --------------------------- */

/* The host JSON of a feed document. When `brand_id` is not empty the feed
 * must be that brand's (a feed naming no brand passes; letter case aside),
 * else "The changelog feed at <source> is for '<brand>', not for
 * <brand_name>."; `source` names the document in that sentence.
 * Refusal: "the views and out_json are required". */
TARVEN_API int tarven_changelog_folder_json(const char* feed, uint64_t feed_length,
                                            const char* brand_id, uint64_t brand_id_length,
                                            const char* brand_name, uint64_t brand_name_length,
                                            const char* source, uint64_t source_length,
                                            tarven_buffer* out_json, tarven_error* error);

/* The host JSON of a brand-list document.
 * Refusal: "json and out_json are required". */
TARVEN_API int tarven_changelog_brand_list(const char* json, uint64_t json_length,
                                           tarven_buffer* out_json, tarven_error* error);

/* ---- Store catalogue ----------------------------------------------------- */

/* The store catalogue, {"apps":[...],"agent":{...},"self":{...}}: the
 * built-in products with what `manifest` says about them; NULL gives the
 * built-in table alone. Refusal: "out_json is required". */
TARVEN_API int tarven_catalog_json(const tarven_manifest* manifest, tarven_buffer* out_json,
                                   tarven_error* error);

/* *out_match = 1 when the built-in product `app_id` (exact bytes) matches
 * the search `query`, else 0; an unknown id gives 0. A NULL query pointer
 * means no query; an absent or blank query matches every product.
 * Refusal: "app_id, query and out_match are required". */
TARVEN_API int tarven_catalog_match(const char* app_id, uint64_t app_id_length, const char* query,
                                    uint64_t query_length, int32_t* out_match, tarven_error* error);

/* The maker's web site, "https://www.tarven.example" (no '/' at the end):
 * where the recipe album's files lie and the products offered only on the
 * site have their pages. Refusal: "out_url is required". */
TARVEN_API int tarven_catalog_maker_site(tarven_buffer* out_url, tarven_error* error);

#ifdef __cplusplus
}
#endif

#endif /* TARVEN_CHANGELOG_H */

// The constructor entries: each copies its record and hands it to the
// operation's factory (see construct_operation).
#include <tarven/tarven.h>

#include "ops/changelog_fetch.hpp"
#include "ops/download.hpp"
#include "ops/manifest_fetch.hpp"
#include "ops/op_handle.hpp"

extern "C" {

TARVEN_API int tarven_op_download(tarven_context* ctx, const tarven_download_params* params,
                                  tarven_op** out, tarven_error* error) {
    // The status, *out and any error sentence come from construct_operation; make_download builds
    // the operation from the record.
    return tarven::construct_operation(ctx, params, out, error, tarven::make_download);
}

TARVEN_API int tarven_op_manifest_fetch(tarven_context* ctx,
                                        const tarven_manifest_fetch_params* params, tarven_op** out,
                                        tarven_error* error) {
    // The same path as the download entry, with make_manifest_fetch as the factory.
    return tarven::construct_operation(ctx, params, out, error, tarven::make_manifest_fetch);
}

TARVEN_API int tarven_op_changelog_fetch(tarven_context* ctx,
                                         const tarven_changelog_fetch_params* params,
                                         tarven_op** out, tarven_error* error) {
    // The same path as the download entry, with make_changelog_fetch as the factory.
    return tarven::construct_operation(ctx, params, out, error, tarven::make_changelog_fetch);
}

}  // extern "C"

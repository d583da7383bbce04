// The manifest entry points: reading manifest bytes the host holds, and
// questions to a parsed manifest.
#include <memory>
#include <string>

#include <tarven/tarven.h>

#include "capi/buffer.hpp"
#include "capi/context.hpp"
#include "capi/entry_point.hpp"
#include "entries/arguments.hpp"
#include "manifest/reader.hpp"
#include "manifest/writer.hpp"
#include "ops/manifest_handle.hpp"
#include "time/local_date.hpp"

namespace {

// Shared by the two to_json entry points. Its null error record means a refusal carries no
// sentence.
int manifest_json(const tarven_manifest* manifest, bool with_source, tarven_buffer* out) {
    return tarven::run_entry_point(nullptr, [&] {
        if (manifest == nullptr || out == nullptr) return int{TARVEN_E_INVALID_ARGUMENT};
        return tarven::copy_out(tarven::manifest_to_json(manifest->manifest, with_source), out);
    });
}

}  // namespace

extern "C" {

TARVEN_API int tarven_manifest_parse(tarven_context* ctx, const char* json, uint64_t json_length,
                                     tarven_manifest** out_manifest, tarven_error* error) {
    return tarven::run_entry_point(
        error,
        [&] {
            if (out_manifest == nullptr || !tarven::text_given(json, json_length)) {
                return tarven::refuse_argument(error, "json and out_manifest are required");
            }
            auto parsed = std::make_unique<tarven_manifest>(
                tarven_manifest{tarven::parse_manifest(tarven::text_of(json, json_length))});
            // Each parse warning is sent to the host log at level 3. The warnings also stay on the
            // manifest for the warning_count and warning calls.
            for (const std::string& warning : parsed->manifest.warnings) tarven::host_log(ctx, 3, warning);
            *out_manifest = parsed.release();
            return int{TARVEN_OK};
        },
        tarven::on<tarven::ManifestError>(TARVEN_E_MANIFEST));
}

TARVEN_API void tarven_manifest_free(tarven_manifest* manifest) { delete manifest; }

TARVEN_API int tarven_manifest_to_json(const tarven_manifest* manifest, int32_t with_source,
                                       tarven_buffer* out) {
    // Any nonzero with_source counts as true.
    return manifest_json(manifest, with_source != 0, out);
}

TARVEN_API int tarven_manifest_to_json_basic(const tarven_manifest* manifest, tarven_buffer* out) {
    return manifest_json(manifest, false, out);
}

// A null manifest answers 0; there is no status channel here.
TARVEN_API size_t tarven_manifest_warning_count(const tarven_manifest* manifest) {
    return manifest == nullptr ? 0 : manifest->manifest.warnings.size();
}

TARVEN_API int tarven_manifest_warning(const tarven_manifest* manifest, size_t index, tarven_view* out) {
    // Not wrapped in run_entry_point, because nothing here throws. The view points into the
    // manifest's own string, so it stays usable only while the manifest is alive.
    if (manifest == nullptr || out == nullptr || index >= manifest->manifest.warnings.size()) {
        return TARVEN_E_INVALID_ARGUMENT;
    }
    const std::string& warning = manifest->manifest.warnings[index];
    *out = tarven_view{warning.data(), warning.size()};
    return TARVEN_OK;
}

TARVEN_API int tarven_manifest_is_active(const tarven_manifest* manifest, tarven_context* ctx,
                                         int32_t* out_active, tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        if (manifest == nullptr || ctx == nullptr || out_active == nullptr) {
            return tarven::refuse_argument(error, "manifest, ctx and out_active are required");
        }
        // The clock service is checked before host_wall_clock is called. An unknown time is
        // refused rather than treated as inactive.
        if (ctx->services.wall_clock == nullptr) return tarven::refuse_argument(error, "the context has no clock");
        const std::optional<std::int64_t> now = tarven::host_wall_clock(ctx);
        if (!now) return tarven::refuse_argument(error, "the host clock reported that the time is unknown");
        const std::optional<tarven::SpawnLock>& window = manifest->manifest.spawn_lock;
        bool active = false;
        // A manifest without a spawn_lock is never active.
        if (window) {
            const auto today = tarven::java::LocalDate::from_epoch_seconds(*now);
            // The window includes its from day and excludes its until day. Today equal to from is
            // active; today equal to until is not.
            active = !today.is_before(window->from) && today.is_before(window->until);
        }
        *out_active = active ? 1 : 0;
        return int{TARVEN_OK};
    });
}

TARVEN_API int tarven_manifest_summary_json(const char* json, uint64_t json_length, tarven_buffer* out_json,
                                            tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        if (out_json == nullptr || !tarven::text_given(json, json_length)) {
            return tarven::refuse_argument(error, "json and out_json are required");
        }
        // Works straight from the JSON text, with no manifest handle.
        return tarven::copy_out(tarven::manifest_summary_json(tarven::text_of(json, json_length)), out_json);
    });
}

}  // extern "C"

// The version entry points over the core's three comparison rules.
#include <tarven/tarven.h>

#include "capi/entry_point.hpp"
#include "entries/arguments.hpp"
#include "version/release_order.hpp"
#include "version/version.hpp"

namespace {

template <class Body>
int run_version_entry(tarven_error* error, Body&& body) noexcept {
    // Only InvalidVersion gets a status of its own, TARVEN_E_VERSION; anything else takes
    // run_entry_point's common path.
    return tarven::run_entry_point(error, std::forward<Body>(body),
                                   tarven::on<tarven::InvalidVersion>(TARVEN_E_VERSION));
}

}  // namespace

extern "C" {

// The plain comparison rule. The signed result of compare_versions is stored unchanged.
TARVEN_API int tarven_version_compare(const char* a, uint64_t a_length, const char* b,
                                      uint64_t b_length, int32_t* out_result, tarven_error* error) {
    return run_version_entry(error, [&] {
        // Either text may be empty with a null pointer when its length is 0. A null pointer with a
        // nonzero length is refused.
        if (!tarven::text_given(a, a_length) || !tarven::text_given(b, b_length) ||
            out_result == nullptr) {
            return tarven::refuse_argument(
                error, "a and b need a pointer unless their length is 0, and out_result is required");
        }
        *out_result = tarven::compare_versions(tarven::text_of(a, a_length), tarven::text_of(b, b_length));
        return int{TARVEN_OK};
    });
}

// Unlike compare, both versions go through optional_text_of without a presence check, so a missing
// candidate or current is left for is_newer_version to judge.
TARVEN_API int tarven_version_is_newer(const char* candidate, uint64_t candidate_length,
                                       const char* current, uint64_t current_length,
                                       int32_t* out_is_newer, tarven_error* error) {
    return run_version_entry(error, [&] {
        if (out_is_newer == nullptr) return tarven::refuse_argument(error, "out_is_newer is required");
        // The answer is stored as 1 or 0 in the int32 output.
        const bool newer = tarven::is_newer_version(tarven::optional_text_of(candidate, candidate_length),
                                                    tarven::optional_text_of(current, current_length));
        *out_is_newer = newer ? 1 : 0;
        return int{TARVEN_OK};
    });
}

// The hotfix rule takes its texts the same optional way, and only out_result is required.
TARVEN_API int tarven_version_compare_hotfix(const char* a, uint64_t a_length, const char* b,
                                             uint64_t b_length, int32_t* out_result,
                                             tarven_error* error) {
    return run_version_entry(error, [&] {
        if (out_result == nullptr) return tarven::refuse_argument(error, "out_result is required");
        *out_result = tarven::compare_versions_hotfix(tarven::optional_text_of(a, a_length),
                                                      tarven::optional_text_of(b, b_length));
        return int{TARVEN_OK};
    });
}

}  // extern "C"

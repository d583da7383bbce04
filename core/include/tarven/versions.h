/*
 * versions.h -- comparing version texts by the core's rules.
 * Include <tarven/tarven.h> rather than this file.
 *
 * A version text is trimmed of bytes up to 0x20 and read as dot-separated
 * decimal numbers ("1.0" equals "1.0.0", "1.2.10" is above "1.2.9"). An
 * absent, blank or malformed text is refused with TARVEN_E_VERSION and a
 * sentence that names the argument ("a", "b", "candidate" or "current").
 * Running out of memory is TARVEN_E_NO_MEMORY, "out of memory". The result
 * is written only on TARVEN_OK. Safe on any thread.
 */
#ifndef TARVEN_VERSIONS_H
#define TARVEN_VERSIONS_H

#include <stdint.h>

#include <tarven/tarven.h>

#ifdef __cplusplus
extern "C" {
#endif

/* *out_result = -1, 0 or 1 as version a is below, equal to or above b; a
 * missing trailing number counts as 0. A NULL pointer with length 0 is the
 * empty text (and so refused as a version).
 * TARVEN_E_INVALID_ARGUMENT "a and b need a pointer unless their length is
 * 0, and out_result is required". */
TARVEN_API int tarven_version_compare(const char* a, uint64_t a_length, const char* b,
                                      uint64_t b_length, int32_t* out_result,
                                      tarven_error* error);

/* *out_is_newer = 1 when `candidate` is above `current`, else 0. A NULL
 * pointer means the text is absent, whatever its length: an absent (or
 * blank) current version counts as older than any valid candidate; an absent
 * candidate is an invalid version.
 * TARVEN_E_INVALID_ARGUMENT "out_is_newer is required". */
TARVEN_API int tarven_version_is_newer(const char* candidate, uint64_t candidate_length,
                                       const char* current, uint64_t current_length,
                                       int32_t* out_is_newer, tarven_error* error);

/* *out_result = -1, 0 or 1 in the release order of mod releases:
 *   1.2.3 < 1.2.3-hotfix < 1.2.3a < 1.2.3a-hotfix < 1.2.3b < 1.2.4
 * (a build suffix after '+' is ignored; other texts compare as plain
 * versions). A NULL pointer means absent, which is an invalid version.
 * TARVEN_E_INVALID_ARGUMENT "out_result is required". */
TARVEN_API int tarven_version_compare_hotfix(const char* a, uint64_t a_length, const char* b,
                                             uint64_t b_length, int32_t* out_result,
                                             tarven_error* error);

#ifdef __cplusplus
}
#endif

#endif /* TARVEN_VERSIONS_H */

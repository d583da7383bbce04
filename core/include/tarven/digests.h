/*
 * digests.h -- SHA-256 and SHA-512 digests as lower-case hexadecimal text.
 * Include <tarven/tarven.h> rather than this file.
 *
 * None of these entry points takes an error record: they return a status
 * alone (TARVEN_OK, TARVEN_E_INVALID_ARGUMENT, TARVEN_E_NO_MEMORY or
 * TARVEN_E_INTERNAL). A failed call writes nothing to its out arguments.
 * Different `tarven_hash` states may be used on different threads at once;
 * one state is used by one thread at a time.
 */
#ifndef TARVEN_DIGESTS_H
#define TARVEN_DIGESTS_H

#include <stddef.h>
#include <stdint.h>

#include <tarven/tarven.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The algorithms. */
#define TARVEN_HASH_SHA256 1
#define TARVEN_HASH_SHA512 2

/* Room for a digest's text and its NUL: 65 bytes for SHA-256, 129 for
 * SHA-512. */
#define TARVEN_HASH_SHA256_HEX_CAPACITY 65
#define TARVEN_HASH_SHA512_HEX_CAPACITY 129

/* A streaming digest state, made by `tarven_hash_new`. */
typedef struct tarven_hash tarven_hash;

/* Digests `length` bytes at `data` (NULL with length 0 is the empty message)
 * and writes the digest as lower-case hexadecimal followed by a NUL into
 * `out_hex`: 64 characters for SHA-256, 128 for SHA-512.
 * TARVEN_E_INVALID_ARGUMENT when `data` is NULL with a length, the algorithm
 * is neither TARVEN_HASH_SHA256 nor TARVEN_HASH_SHA512, `out_hex` is NULL, or
 * `out_capacity` is below the digest's capacity above. */
TARVEN_API int tarven_hash_hex(int32_t algorithm, const void* data, uint64_t length,
                               char* out_hex, uint64_t out_capacity);

/* Makes a state for the algorithm, ready for the first bytes, in *out.
 * TARVEN_E_INVALID_ARGUMENT when `out` is NULL or the algorithm is unknown. */
TARVEN_API int tarven_hash_new(uint32_t algorithm, tarven_hash** out);

/* Feeds the next `length` bytes. TARVEN_E_INVALID_ARGUMENT when `hash` is
 * NULL, or `data` is NULL with a length. */
TARVEN_API int tarven_hash_update(tarven_hash* hash, const void* data, uint64_t length);

/* Writes the digest of everything fed since the state was made or last
 * finished, as for `tarven_hash_hex`. In every case with a non-NULL `hash` the
 * state then starts over with the empty message, so a finish refused for a
 * missing or small `out_hex` loses its digest. TARVEN_E_INVALID_ARGUMENT when
 * `hash` or `out_hex` is NULL or `out_capacity` is too small. */
TARVEN_API int tarven_hash_finish(tarven_hash* hash, char* out_hex, uint64_t out_capacity);

/* Frees a state; NULL is ignored. */
TARVEN_API void tarven_hash_free(tarven_hash* hash);

#ifdef __cplusplus
}
#endif

#endif /* TARVEN_DIGESTS_H */

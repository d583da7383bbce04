// The digest entry points: thin wrappers over the core's SHA-256 and SHA-512.
#include <cstring>
#include <memory>
#include <string>

#include <tarven/tarven.h>

#include "capi/entry_point.hpp"
#include "entries/arguments.hpp"
#include "hash/hex.hpp"
#include "hash/sha256.hpp"
#include "hash/sha512.hpp"

// Per-handle digest state made by tarven_hash_new and released by tarven_hash_free. Both states
// are set up at creation, but update and finish only touch the one that algorithm selects.
struct tarven_hash {
    // Set once at creation to TARVEN_HASH_SHA256 or TARVEN_HASH_SHA512, because known_algorithm
    // has already accepted it.
    std::uint32_t algorithm;
    tarven::Sha256State sha256;
    tarven::Sha512State sha512;
};

namespace {

// Takes a 64-bit signed value so that the int32_t algorithm of tarven_hash_hex and the uint32_t
// one of tarven_hash_new both convert exactly. A negative or very large input therefore never
// wraps onto a known constant.
bool known_algorithm(std::int64_t algorithm) {
    return algorithm == TARVEN_HASH_SHA256 || algorithm == TARVEN_HASH_SHA512;
}

// Copies the digest text and its NUL when the caller's buffer holds both.
bool copy_hex(const std::string& hex, char* out_hex, std::uint64_t out_capacity) {
    // The terminator needs one byte beyond the text. For example, a 64-character digest needs
    // out_capacity of at least 65, and with 64 nothing is written.
    if (out_hex == nullptr || out_capacity < hex.size() + 1) return false;
    std::memcpy(out_hex, hex.data(), hex.size());
    out_hex[hex.size()] = '\0';
    return true;
}

// The digest of what was fed; the state starts over before anything that
// could fail, so it is ready for a new message whatever happens next.
std::string finish_and_restart(tarven_hash& hash) {
    // Any algorithm other than SHA-256 takes the SHA-512 path. That is sound only because creation
    // accepts no third value.
    if (hash.algorithm == TARVEN_HASH_SHA256) {
        const tarven::Sha256Digest digest = tarven::sha256_final(hash.sha256);
        tarven::sha256_init(hash.sha256);
        return tarven::to_hex(digest);
    }
    const tarven::Sha512Digest digest = tarven::sha512_final(hash.sha512);
    tarven::sha512_init(hash.sha512);
    return tarven::to_hex(digest);
}

}  // namespace

extern "C" {

TARVEN_API int tarven_hash_hex(int32_t algorithm, const void* data, uint64_t length, char* out_hex,
                               uint64_t out_capacity) {
    return tarven::run_entry_point(nullptr, [&] {
        // The one-shot form keeps no state. A bad view or an unknown algorithm is refused before
        // any hashing.
        if (!tarven::text_given(data, length) || !known_algorithm(algorithm)) {
            return int{TARVEN_E_INVALID_ARGUMENT};
        }
        const std::string_view bytes = tarven::text_of(data, length);
        // The whole input is hashed in one call; the result is the hex text of the digest.
        const std::string hex = algorithm == TARVEN_HASH_SHA256 ? tarven::sha256_digest_hex(bytes)
                                                                : tarven::sha512_digest_hex(bytes);
        // A missing or too-small output buffer still answers TARVEN_E_INVALID_ARGUMENT, after the
        // hashing is done.
        return copy_hex(hex, out_hex, out_capacity) ? int{TARVEN_OK} : int{TARVEN_E_INVALID_ARGUMENT};
    });
}

TARVEN_API int tarven_hash_new(uint32_t algorithm, tarven_hash** out) {
    return tarven::run_entry_point(nullptr, [&] {
        // The algorithm is checked here so that update and finish can branch on it without
        // checking again.
        if (out == nullptr || !known_algorithm(algorithm)) return int{TARVEN_E_INVALID_ARGUMENT};
        auto hash = std::make_unique<tarven_hash>();
        hash->algorithm = algorithm;
        tarven::sha256_init(hash->sha256);
        tarven::sha512_init(hash->sha512);
        *out = hash.release();
        return int{TARVEN_OK};
    });
}

TARVEN_API int tarven_hash_update(tarven_hash* hash, const void* data, uint64_t length) {
    return tarven::run_entry_point(nullptr, [&] {
        if (hash == nullptr || !tarven::text_given(data, length)) return int{TARVEN_E_INVALID_ARGUMENT};
        // An empty chunk is accepted and leaves the state unchanged.
        if (length == 0) return int{TARVEN_OK};
        if (hash->algorithm == TARVEN_HASH_SHA256) {
            tarven::sha256_update(hash->sha256, data, static_cast<std::size_t>(length));
        } else {
            tarven::sha512_update(hash->sha512, data, static_cast<std::size_t>(length));
        }
        return int{TARVEN_OK};
    });
}

TARVEN_API int tarven_hash_finish(tarven_hash* hash, char* out_hex, uint64_t out_capacity) {
    return tarven::run_entry_point(nullptr, [&] {
        if (hash == nullptr) return int{TARVEN_E_INVALID_ARGUMENT};
        // The state is restarted before copy_hex runs. A buffer that is too small therefore
        // returns an error and also loses this digest.
        const std::string hex = finish_and_restart(*hash);
        return copy_hex(hex, out_hex, out_capacity) ? int{TARVEN_OK} : int{TARVEN_E_INVALID_ARGUMENT};
    });
}

// Takes only handles from tarven_hash_new. A null handle is allowed, because delete does nothing
// with it.
TARVEN_API void tarven_hash_free(tarven_hash* hash) { delete hash; }

}  // extern "C"

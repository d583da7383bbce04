/*
 * Makes the agent's token. It fills a stack buffer from the random source and encodes it three
 * bytes at a time as four URL-safe Base64 characters. The buffer is zeroed when the function
 * returns or throws.
 */
#include "agentsetup/agent_token.hpp"

#include <array>
#include <string_view>

namespace tarven::inst {
namespace {

constexpr std::string_view kUrlSafeAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Overwrites the raw bytes once the token is made, so no copy lingers on the stack.
struct WipedBytes {
    std::array<unsigned char, kAgentTokenBytes> bytes{};
    ~WipedBytes() {
        // Writing through a volatile pointer keeps the compiler from dropping the zeroing as a
        // dead store.
        volatile unsigned char* p = bytes.data();
        for (std::size_t i = 0; i < bytes.size(); ++i) p[i] = 0;
    }
};

}  // namespace

std::string make_agent_token(const RandomSource& random) {
    WipedBytes raw;
    random(raw.bytes.data(), raw.bytes.size());
    std::string token;
    token.reserve(kAgentTokenBytes / 3 * 4);
    // The loop reads raw.bytes[i + 2] with no bounds check, so kAgentTokenBytes must stay a
    // multiple of three. With 36 bytes that is 12 groups and 48 characters, with no padding.
    for (std::size_t i = 0; i < raw.bytes.size(); i += 3) {
        const unsigned group = (unsigned{raw.bytes[i]} << 16) | (unsigned{raw.bytes[i + 1]} << 8) | raw.bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) token += kUrlSafeAlphabet[(group >> shift) & 0x3F];
    }
    return token;
}

}  // namespace tarven::inst

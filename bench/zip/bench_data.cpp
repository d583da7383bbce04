/*
 * Builds a 16 MiB sample once, from a fixed seed so each run gets the same bytes, and compresses a
 * string with raw deflate in a single call.
 */
#include "bench_data.hpp"

#include <zlib.h>

#include <array>
#include <random>
#include <stdexcept>

namespace tarven::zipbench {

const std::string& sample_data() {
    static const std::string data = [] {
        std::mt19937 random(1951);
        constexpr std::array<const char*, 16> words{
            "net/tarven/mod/Block", "\"id\": ", "fabric", "minecraft:stone", "render", "Ljava/lang/Object;",
            "{\n  \"schemaVersion\": 1,", "version", " ", "\n", "getValue", "()V", "init", "<clinit>",
            "1.20.4", "entrypoints"};
        std::string out;
        out.reserve(16 << 20);
        // Stops after the first chunk reaching 16 << 20 = 16,777,216 bytes, so the sample runs
        // over by up to one chunk.
        while (out.size() < (16U << 20)) {
            // Of ten values, 0–6 add 40 words of text, 7–8 add 300 bytes below 24 and 9 adds 200
            // random bytes.
            const unsigned kind = random() % 10;
            if (kind < 7) {
                for (int i = 0; i < 40; ++i) {
                    out += words[random() % words.size()];
                }
            } else if (kind < 9) {
                for (int i = 0; i < 300; ++i) {
                    out += static_cast<char>(random() % 24);
                }
            } else {
                for (int i = 0; i < 200; ++i) {
                    // The cast keeps only the low 8 bits of the 32-bit value.
                    out += static_cast<char>(random());
                }
            }
        }
        return out;
    }();
    return data;
}

std::string zlib_deflate(const std::string& data, int level) {
    z_stream z{};
    // Window bits of -15 select raw deflate with a 32 KiB window and no zlib header or checksum.
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    // deflateBound sizes the buffer so one deflate with Z_FINISH completes; total_out then trims
    // it to the real length.
    std::string out(deflateBound(&z, data.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) {
        throw std::runtime_error("deflate failed");
    }
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

}  // namespace tarven::zipbench

/*
 * Builds the four JSON texts the reading benchmarks use. Each text lives in a function-local
 * static, so it is built on the first call and the same string is returned afterwards. Each
 * builder has its own mt19937_64 with a fixed seed (1, 2, 4 and 5), so the bytes are the same on
 * every run. Each one appends records until the text reaches a size threshold (1,000,000 or
 * 10,000,000 bytes), then closes the outer brackets. The final size is therefore slightly above
 * the threshold.
 */
#include "json_documents.hpp"

#include <cstdio>
#include <iterator>
#include <random>

namespace tarven::bench {

// About 1 MB shaped like release notes: many objects of short and long
// strings, a few escapes and non-ASCII letters.
const std::string& string_heavy_document() {
    static const std::string document = [] {
        std::mt19937_64 random(1);
        // Some words are multibyte UTF-8 letters. Others already hold JSON escapes: the C++
        // literal "\\\"quoted\\\"" puts \"quoted\" into the text, and "tab\\there" puts a \t
        // escape.
        static const char* const kWords[] = {"fixed", "crash", "when", "loading", "world", "Grüße", "шейдер",
                                             "改善", "the", "mod", "list", "\\\"quoted\\\"", "tab\\there", "ok"};
        std::string out = "{\"releases\":[";
        // The size is checked only before each release, so the text ends after the release that
        // first passes 1,000,000 bytes.
        for (int i = 0; out.size() < 1'000'000; ++i) {
            if (i > 0) out += ',';
            out += "{\"version\":\"1." + std::to_string(i) + ".0\",\"date\":\"2026-01-01\",\"notes\":[";
            for (int n = 0; n < 4; ++n) {
                if (n > 0) out += ',';
                out += '"';
                for (int w = 0; w < 12; ++w) {
                    // random() % 14 picks one of the 14 words. Each note has 12 words and ends
                    // with a space before its closing quote.
                    out += kWords[random() % std::size(kWords)];
                    out += ' ';
                }
                out += '"';
            }
            out += "]}";
        }
        out += "]}";
        return out;
    }();
    return document;
}

// About 10 MB in one flat array of numbers: integers, short decimals and
// full-precision doubles.
const std::string& number_heavy_document() {
    static const std::string document = [] {
        std::mt19937_64 random(2);
        // Values fall in [-1e6, 1e6), so many of them are printed with many decimal digits.
        std::uniform_real_distribution<double> real(-1e6, 1e6);
        std::string out = "[";
        for (int i = 0; out.size() < 10'000'000; ++i) {
            if (i > 0) out += ',';
            // The cases cycle by i % 3: an integer below 100000, a short decimal, then a
            // full-precision double. The fraction is printed without padding, so int 1234 and
            // fraction 7 give "1234.7".
            switch (i % 3) {
                case 0: out += std::to_string(random() % 100000); break;
                case 1: out += std::to_string(static_cast<int>(random() % 10000)) + "." + std::to_string(random() % 100); break;
                default: {
                    char buffer[32];
                    // %.17g prints 17 significant digits, which is enough to round-trip any
                    // double. It fits easily in the 32-byte buffer.
                    std::snprintf(buffer, sizeof buffer, "%.17g", real(random));
                    out += buffer;
                }
            }
        }
        out += "]";
        return out;
    }();
    return document;
}

// About 10 MB of records of numbers, the shape of per-file facts and stats.
const std::string& number_records_document() {
    static const std::string document = [] {
        std::mt19937_64 random(4);
        std::uniform_real_distribution<double> real(0, 1e4);
        std::string out = "{\"rows\":[";
        char buffer[256];
        // Each row is formatted into the 256-byte buffer before it is appended. The %s field adds
        // the separating comma for every row after the first.
        for (int i = 0; out.size() < 10'000'000; ++i) {
            std::snprintf(buffer, sizeof buffer,
                          "%s{\"id\":%d,\"size\":%llu,\"x\":%.6f,\"y\":%.6f,\"z\":%.17g,\"t\":[%d,%d,%d]}",
                          i > 0 ? "," : "", i, static_cast<unsigned long long>(random() % 100000000), real(random),
                          real(random), real(random), static_cast<int>(random() % 1000),
                          static_cast<int>(random() % 1000), static_cast<int>(random() % 1000));
            out += buffer;
        }
        out += "]}";
        return out;
    }();
    return document;
}

// About 10 MB shaped like a manifest: brand blocks with names, versions,
// addresses, hex digests, sizes, flags, nested jar lists and notes.
const std::string& manifest_like_document() {
    static const std::string document = [] {
        std::mt19937_64 random(5);
        // The lambda draws from the same generator as the rest of the builder, so each digest
        // consumes 64 values from that stream.
        const auto hex = [&](int digits) {
            static const char kHex[] = "0123456789abcdef";
            std::string out;
            for (int i = 0; i < digits; ++i) out += kHex[random() % 16];
            return out;
        };
        std::string out = "{\"schema\":3,\"generated_at\":\"2026-12-14T16:00:00Z\",\"blocks\":[";
        for (int i = 0; out.size() < 10'000'000; ++i) {
            if (i > 0) out += ',';
            // For example, i = 40 gives the version "5.9.40".
            const std::string version = std::to_string(i % 7) + "." + std::to_string(i % 31) + "." + std::to_string(i);
            // retired is true on every 13th block. client_only alternates between true and null,
            // so the reader also meets literal null values.
            out += "{\"key\":\"brand-" + std::to_string(i) + "\",\"display\":\"Brand Nº " + std::to_string(i) +
                   "\",\"latest\":\"" + version + "\",\"retired\":" + (i % 13 == 0 ? "true" : "false") +
                   ",\"client_only\":" + (i % 3 == 0 ? "true" : "null") + ",\"min_memory_mb\":" +
                   std::to_string(1024 + random() % 4096) + ",\"jars\":[";
            for (int j = 0; j < 3; ++j) {
                if (j > 0) out += ',';
                out += "{\"path\":\"mods/brand-" + std::to_string(i) + "-" + std::to_string(j) +
                       ".jar\",\"url\":\"https://downloads.example.org/brand/" + version + "/" + std::to_string(j) +
                       ".jar\",\"size\":" + std::to_string(random() % 50'000'000) + ",\"sha256\":\"" + hex(64) +
                       "\",\"mod_id\":\"brand_" + std::to_string(i) + "_" + std::to_string(j) + "\"}";
            }
            out += "],\"notes\":{\"en\":\"Fixes a crash when loading the world \\u2014 see the changelog.\",";
            // The last weight is an integer below 1000 followed by .125, for example "537.125".
            out += "\"de\":\"Behebt einen Absturz beim Laden der Welt.\"},\"weights\":[0.25,0.5," +
                   std::to_string(random() % 1000) + ".125]}";
        }
        out += "]}";
        return out;
    }();
    return document;
}

}  // namespace tarven::bench

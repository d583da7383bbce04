// Reading and writing a realistic update manifest of about 50 KB: seven
// brands of five jars each, every optional block, and 300 creatures. The goal
// is parse plus write well under a millisecond.
#include <benchmark/benchmark.h>

#include <string>

#include "manifest/reader.hpp"
#include "manifest/writer.hpp"

namespace {

// Returns `length` lowercase hex digits that depend only on seed, so the same seed always gives
// the same string. It stands in the manifest's digest fields and is not a digest of anything.
std::string hex_digest(int seed, int length) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    unsigned state = 2166136261u ^ static_cast<unsigned>(seed);
    for (int i = 0; i < length; ++i) {
        // Each step updates the state with a multiply and an add. Bits 13 to 16, (state >> 13) &
        // 15, then pick one of the 16 digits.
        state = state * 16777619u + 12345u;
        hex += digits[(state >> 13) & 15];
    }
    return hex;
}

// Returns the release fields without surrounding braces, so the caller places them inside its own
// object. For example, seed 7 gives version 2.4.7 and file_size 1048576 + 7 * 4099 = 1,077,269.
std::string release_fields(const std::string& name, const std::string& ending, int seed) {
    return "\"latest\":\"2.4." + std::to_string(seed) + "\",\"download_url\":\"https://updates.example.net/" + name +
           "/" + name + "-2.4." + std::to_string(seed) + ending + "\",\"file_name\":\"" + name + "-2.4." +
           std::to_string(seed) + ending + "\",\"file_size\":" + std::to_string(1048576 + seed * 4099) +
           ",\"sha256\":\"" + hex_digest(seed, 64) + "\"";
}

// Builds count creature objects, each with names in four languages and a comma before every one
// but the first.
std::string creature_list(int count) {
    std::string list = "\"creatures\":[";
    for (int i = 0; i < count; ++i) {
        // The character after \xA9 is written as an escape because a plain hex letter right after
        // \xA9 would extend that escape.
        list += std::string(i ? "," : "") + "{\"id\":\"creature_" + std::to_string(i) +
                "\",\"name\":{\"en\":\"Creature number " + std::to_string(i) +
                "\",\"ja\":\"\xE3\x81\x84\xE3\x81\x8D\xE3\x82\x82\xE3\x81\xAE\",\"de\":\"Wesen\","
                "\"fr\":\"Cr\xC3\xA9\x61ture\"},\"dimension\":\"overworld\"}";
    }
    return list + "]";
}

// single_jar only switches the release file ending between .jar and .zip. Every block has five
// jars. Only the "merrin" block also gets the 300 creatures.
std::string brand_block(const std::string& key, bool single_jar, int seed) {
    std::string block = "\"" + key + "\":{\"mod_id\":\"" + key + "\"," +
                        release_fields(key, single_jar ? ".jar" : ".zip", seed) + ",\"sha512\":\"" +
                        hex_digest(seed + 1, 128) +
                        "\",\"source\":\"Example Studio\",\"project_url\":\"https://example.org/" + key +
                        "\",\"license\":\"MIT\",\"hosted_by_tarven\":true,\"jars\":{";
    for (int jar = 0; jar < 5; ++jar) {
        // The first jar's mod id is the key itself. The others are key_part1 to key_part4.
        const std::string mod_id = jar == 0 ? key : key + "_part" + std::to_string(jar);
        if (jar != 0) block += ',';
        block += "\"" + mod_id + "\":{\"path\":\"mods/" + mod_id + "-2.4." + std::to_string(seed) +
                 ".jar\",\"version\":\"2.4." + std::to_string(jar == 0 ? seed : jar) + "\",\"file_size\":" +
                 std::to_string(200000 + jar * 777) + ",\"sha256\":\"" + hex_digest(seed * 10 + jar, 64) + "\"}";
    }
    block += "}";
    // The creature list follows the closed jars object as another field of the same block.
    if (key == "merrin") block += "," + creature_list(300);
    return block + ",\"retired\":{\"date\":\"2026-12-01\",\"remove_after\":\"2027-03-01\","
                   "\"notice_url\":\"https://updates.example.net/notices/" +
           key + ".html\"}}";
}

// Assembles the whole manifest. The six brand blocks get seeds 10 to 15, and the last three (i >=
// 3) use the .jar ending. Every block is followed by a comma because more top-level fields come
// after it.
std::string realistic_manifest() {
    std::string text = "{\"pack\":{\"id\":\"tarven-pack\",\"published_at\":\"2026-11-20T09:00:00Z\",\"title\":\"Winter\","
                       "\"summary\":\"New biomes and a reworked inventory.\",\"changelog_url\":\"https://updates."
                       "example.net/pack/changelog.html\"," +
                       release_fields("pack", ".zip", 1) + "},";
    text += "\"launcher\":{\"notes\":\"Fixes.\"," + release_fields("launcher", ".jar", 2) + ",\"native\":{";
    const char* platforms[] = {"macos", "windows", "linux"};
    for (int i = 0; i < 3; ++i) {
        text += std::string(i ? "," : "") + "\"" + platforms[i] + "\":{" +
                release_fields(platforms[i], ".bin", 3 + i) + ",\"min_os\":\"12\",\"arch\":\"x86_64\"}";
    }
    // The first two closing braces end the native object and then the launcher object.
    text += "}},\"tamsel\":{\"mod_id\":\"tamsel\"," + release_fields("tamsel", ".jar", 7) + "},";
    const char* keys[] = {"plumet", "zenth", "quorine", "fennick", "merrin", "vobble"};
    for (int i = 0; i < 6; ++i) text += brand_block(keys[i], i >= 3, 10 + i) + ",";
    text += "\"agent\":{" + release_fields("agent", ".zip", 20) + "},";
    text += "\"plexor\":{\"mod_id\":\"plexor\"," + release_fields("plexor", ".jar", 21) + "},";
    text += "\"difficulty_lock\":{\"level\":\"ultra\",\"from\":\"2026-12-20\",\"until\":\"2027-01-06\"},";
    text += "\"spawn_lock\":{\"model\":\"merrin\",\"from\":\"2026-12-24\",\"until\":\"2026-12-27\"},";
    text += "\"fabric_api\":{\"mod_id\":\"fabric-api\"," + release_fields("fabric-api", ".jar", 30) +
            ",\"sha512\":\"" + hex_digest(31, 128) + "\",\"source\":\"Fabric\"}}";
    return text;
}

void BM_ParseManifest(benchmark::State& state) {
    // The text is built once, outside the timed loop.
    const std::string text = realistic_manifest();
    for (auto _ : state) benchmark::DoNotOptimize(tarven::parse_manifest(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseManifest)->Unit(benchmark::kMicrosecond);

void BM_ParseAndWriteManifest(benchmark::State& state) {
    const std::string text = realistic_manifest();
    // This check runs once, before timing, so the timings are for a manifest the reader accepts
    // without warnings.
    if (!tarven::parse_manifest(text).warnings.empty()) state.SkipWithError("the bench manifest has warnings");
    for (auto _ : state) {
        // Each iteration parses the text and writes the parsed manifest back out, so both
        // directions are timed together.
        benchmark::DoNotOptimize(tarven::manifest_to_json(tarven::parse_manifest(text), true));
    }
    // The manifest's size is reported so the intended size of about 50 KB can be confirmed from
    // the output.
    state.counters["manifest_bytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseAndWriteManifest)->Unit(benchmark::kMicrosecond);

}  // namespace

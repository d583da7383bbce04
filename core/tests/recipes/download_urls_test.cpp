/*
 * Checks how recipe file names become download URLs. url_encode_path percent-escapes a fixed set
 * of six bytes and leaves every other byte alone. recipe_download_urls puts a mirror URL ahead of
 * the official one only for redistributable recipes. Two tests hand the encoded text to a Python
 * decoding script and compare its answers line by line; they skip when python3 is missing.
 */
#include "recipes/download_urls.hpp"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/hex_text.hpp"
#include "tests/text/oracle_run.hpp"
#include "url/parsed_url.hpp"

namespace tarven {
namespace {

using test::hex_of;

// The six bytes are %, ', (, ), + and space; slashes, query characters, ~ and UTF-8 bytes pass
// through unchanged.
TEST(UrlEncodePath, EncodesTheSixBytesOnly) {
    EXPECT_EQ(url_encode_path("Solas Shader V3.8.zip"), "Solas%20Shader%20V3.8.zip");
    EXPECT_EQ(url_encode_path("sodium-fabric-0.9.2+mc26.3.jar"), "sodium-fabric-0.9.2%2Bmc26.3.jar");
    EXPECT_EQ(url_encode_path("%'()+ "), "%25%27%28%29%2B%20");
    EXPECT_EQ(url_encode_path("a/b?c#d&e=\xC3\xA9~"), "a/b?c#d&e=\xC3\xA9~");
    EXPECT_EQ(url_encode_path(""), "");
}

// Python's percent-decoding gives back the very bytes that were encoded.
TEST(UrlEncodePath, PythonDecodesItBackToTheSameBytes) {
    const auto python = test::find_python3();
    if (!python) GTEST_SKIP() << "python3 is not installed; the decoding check needs it";
    // A fixed seed gives the same 300 random names on every run.
    std::mt19937 random(7);
    const std::string alphabet = " %'()+/?#&=~aZ09.-_\x7F\x80\xC3\xA9";
    std::vector<std::string> names;
    for (const OptimisationRecipe& recipe : recipe_table()) names.emplace_back(recipe.file_name);
    for (int i = 0; i < 300; ++i) {
        std::string name;
        // Each name is 0 to 11 bytes long, drawn from an alphabet that mixes the six encoded bytes
        // with bytes that must pass through.
        for (std::size_t k = random() % 12; k > 0; --k) name.push_back(alphabet[random() % alphabet.size()]);
        // Every name ends in "%2", which looks like the start of an escape, so the round trip only
        // holds if the '%' itself is encoded.
        names.push_back(name + "%2");
    }
    std::ostringstream lines;
    // Lines are sent in hex so every byte reaches Python intact; the script answers with one hex
    // line per input, in order.
    for (const std::string& name : names) lines << hex_of(url_encode_path(name)) << '\n';
    const test::ScratchFile input(lines.str());
    const std::string program = std::string(TARVEN_SOURCE_DIR) + "/core/tests/recipes/oracles/unquote_paths.py";
    const auto output = test::run_and_capture(*python + " " + program + " " + input.path().string());
    ASSERT_TRUE(output.has_value());
    std::istringstream answers(*output);
    for (const std::string& name : names) {
        std::string decoded;
        ASSERT_TRUE(std::getline(answers, decoded));
        EXPECT_EQ(decoded, hex_of(name)) << name;
    }
}

TEST(RecipeDownloadUrls, MirrorFirstOnlyWhenRedistributable) {
    const std::vector<std::string> iris = recipe_download_urls(*find_recipe("iris"));
    ASSERT_EQ(iris.size(), 2u);
    // The "+" in the file name appears as %2B after the mirror base.
    EXPECT_EQ(iris[0], std::string(kRecipeMirrorBase) + "iris-fabric-1.11.7%2Bmc26.3.jar");
    EXPECT_EQ(iris[1], find_recipe("iris")->official_url);
    const std::vector<std::string> bsl = recipe_download_urls(*find_recipe("bsl-shaders"));
    EXPECT_EQ(bsl, std::vector<std::string>{std::string(find_recipe("bsl-shaders")->official_url)});

    // The base parses with path /tools/, so the encoded file name forms the last path segment.
    const auto mirror = parse_url(kRecipeMirrorBase);
    ASSERT_TRUE(mirror.has_value());
    EXPECT_EQ(mirror->scheme, "https");
    EXPECT_EQ(mirror->path, "/tools/");
}

// Every candidate is an https address the HTTP operations accept, and its last
// path segment decodes (by Python) to the file's name.
TEST(RecipeDownloadUrls, EveryCandidateNamesTheFile) {
    std::ostringstream lines;
    std::vector<std::string_view> expected_names;
    for (const OptimisationRecipe& recipe : recipe_table()) {
        for (const std::string& url : recipe_download_urls(recipe)) {
            const auto parsed = parse_url(url);
            ASSERT_TRUE(parsed.has_value()) << url;
            EXPECT_EQ(parsed->scheme, "https") << url;
            lines << "url " << url << '\n';
            expected_names.push_back(recipe.file_name);
        }
    }
    // There are 13 candidates: one official URL for each of the 9 recipes, plus a mirror URL for
    // each of the 4 redistributable ones.
    EXPECT_EQ(expected_names.size(), 13u);
    const auto python = test::find_python3();
    if (!python) GTEST_SKIP() << "python3 is not installed; the decoding check needs it";
    const test::ScratchFile input(lines.str());
    const std::string program = std::string(TARVEN_SOURCE_DIR) + "/core/tests/recipes/oracles/unquote_paths.py";
    const auto output = test::run_and_capture(*python + " " + program + " " + input.path().string());
    ASSERT_TRUE(output.has_value());
    std::istringstream answers(*output);
    for (const std::string_view name : expected_names) {
        std::string line;
        ASSERT_TRUE(std::getline(answers, line));
        // Each answer line is tab-separated, starting with the scheme and ending with the decoded
        // last path segment.
        EXPECT_TRUE(line.starts_with("https\t")) << line;
        EXPECT_TRUE(line.ends_with("\t" + std::string(name))) << line;
    }
}

}  // namespace
}  // namespace tarven

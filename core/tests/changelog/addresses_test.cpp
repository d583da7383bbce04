/*
 * Tests how changelog addresses are derived from the update address. update_address_base trims the
 * address and keeps it up to the last slash of its path. Slashes in a query, a fragment or after
 * the scheme do not count, and a ChangelogError is thrown when no path slash remains.
 * brand_list_address and feed_address append fixed relative paths to that base.
 * resolve_feed_address appends a brand's own feed path, after checking that the path stays beside
 * the update address and filling in a language code. The last test has Python's urljoin resolve
 * every accepted case and checks it gives the same address.
 */
#include "changelog/addresses.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "changelog/changelog_error.hpp"
#include "tests/text/oracle_run.hpp"

namespace tarven::changelog {
namespace {

// A brand whose feed template is the same path feed_address uses, with {lang} filled by the
// language code.
const ChangelogBrand kVarro{"varro", "Varro", "changelog_feed/{lang}.json"};

ChangelogBrand varro_with_feed(std::string feed) { return ChangelogBrand{"varro", "Varro", std::move(feed)}; }

template <typename Call>
std::string refusal_of(Call call) {
    try {
        call();
    } catch (const ChangelogError& error) {
        return error.what();
    }
    return "(accepted)";
}

const std::string kNoAddress = "No update address is configured, so the changelog address cannot be derived from it.";

// The address in the message is the trimmed one, as the padded manifest.json case shows.
std::string no_path(const std::string& trimmed) {
    return "The update address '" + trimmed + "' has no path, so the changelog address cannot be derived from it.";
}

TEST(UpdateAddressBase, KeepsTheTrimmedAddressThroughItsLastSlash) {
    EXPECT_EQ(update_address_base("  https://u.example/x/manifest.json \t"), "https://u.example/x/");
    EXPECT_EQ(update_address_base("https://u.example/"), "https://u.example/");
    EXPECT_EQ(update_address_base("https://u.example/a/b/"), "https://u.example/a/b/");
}

TEST(UpdateAddressBase, LooksForTheSlashBeforeAnyQueryOrFragment) {
    // Slashes inside the query or fragment are not counted, so the base ends at the last slash of
    // the path.
    EXPECT_EQ(update_address_base("https://u.example/x/manifest.json?v=1/2"), "https://u.example/x/");
    EXPECT_EQ(update_address_base("https://u.example/x/manifest.json#part/2"), "https://u.example/x/");
}

TEST(UpdateAddressBase, RefusesBlankAndPathlessAddresses) {
    EXPECT_EQ(refusal_of([] { update_address_base(""); }), kNoAddress);
    // The tab and the U+3000 space are trimmed like plain spaces, which leaves a blank address.
    EXPECT_EQ(refusal_of([] { update_address_base(" \t\u3000"); }), kNoAddress);
    EXPECT_EQ(refusal_of([] { update_address_base(" manifest.json "); }), no_path("manifest.json"));
    // Deriving from these would put "changelog_feed" where the host belongs.
    EXPECT_EQ(refusal_of([] { update_address_base("https://u.example"); }), no_path("https://u.example"));
    // Only the trimmed address appears in the message, and a slash in the query does not count as
    // a path.
    EXPECT_EQ(refusal_of([] { update_address_base(" https://u.example?v=1/2 "); }), no_path("https://u.example?v=1/2"));
    EXPECT_EQ(refusal_of([] { update_address_base("https://u.example#a/b"); }), no_path("https://u.example#a/b"));
}

TEST(ChangelogAddresses, SitBesideTheManifest) {
    const std::string update = " https://u.example/x/manifest.json ";
    // The surrounding spaces are trimmed before the base is taken.
    EXPECT_EQ(brand_list_address(update), "https://u.example/x/changelog_feed/brands.json");
    EXPECT_EQ(feed_address(update, "fr"), "https://u.example/x/changelog_feed/fr.json");
}

TEST(ChangelogAddresses, LanguageIsATableCodeOrEnglish) {
    const std::string update = "https://u.example/x/manifest.json";
    // A language is trimmed, control bytes included, and lower-cased, and must then be a code in
    // the table. Dot segments, unknown codes and inner spaces all fall back to en.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "en"},       {"   ", "en"},     {" pt-br ", "pt-br"}, {"PT-BR", "pt-br"}, {"de", "de"},
        {"..", "en"},     {"../../x", "en"}, {"xx", "en"},         {"en/../ja", "en"}, {"ja\x01", "ja"}, {"j a", "en"},
    };
    for (const auto& [language, code] : cases) {
        EXPECT_EQ(feed_address(update, language), "https://u.example/x/changelog_feed/" + code + ".json") << language;
        // resolve_feed_address applies the same language rule and fills the result into the
        // brand's template.
        EXPECT_EQ(resolve_feed_address(update, varro_with_feed("{lang}/x.json"), language),
                  "https://u.example/x/" + code + "/x.json")
            << language;
    }
}

TEST(ChangelogAddresses, RefuseAnAddressThatDoesNotParse) {
    // The space inside the path makes the built address fail to parse. Each function words its
    // refusal differently, and resolve_feed_address quotes the brand's feed rather than the update
    // address.
    const std::string update = " https://u.example/a b/manifest.json ";
    EXPECT_EQ(refusal_of([&] { feed_address(update, "en"); }),
              "Could not build a changelog address from 'https://u.example/a b/manifest.json'.");
    EXPECT_EQ(refusal_of([&] { brand_list_address(update); }),
              "Could not build the changelog brand list address from 'https://u.example/a b/manifest.json'.");
    EXPECT_EQ(refusal_of([&] { resolve_feed_address(update, kVarro, "en"); }),
              "Could not build Varro's changelog address from 'changelog_feed/{lang}.json'.");
}

TEST(ResolveFeedAddress, RefusesEveryPathThatIsNotBesideTheUpdateAddress) {
    // Parent segments, rooted paths, colons, backslashes, full addresses, scheme-relative paths
    // and blank paths are all refused before any address is built.
    for (const std::string path : {"../x.json", "a/../b.json", "..", "a/..", "/x.json", "a:b.json", "a\\b.json",
                                   "https://elsewhere.example/x.json", "//elsewhere.example/x.json", "  ", ""}) {
        const ChangelogBrand brand{"varro", "Old Varro", path};
        // The message quotes the trimmed feed, so a blank feed shows as empty quotes.
        const std::string trimmed = path == "  " ? "" : path;
        EXPECT_EQ(refusal_of([&] { resolve_feed_address("https://u.example/x/m.json", brand, "de"); }),
                  "The changelog brand list gives Old Varro the feed '" + trimmed +
                      "', which is not a path beside the update address.")
            << path;
    }
}

TEST(ResolveFeedAddress, FillsTheLanguageIntoAnAcceptedPath) {
    const std::string update = "https://u.example/x/m.json";
    EXPECT_EQ(resolve_feed_address(update, varro_with_feed(" {lang}/{lang}.json "), "de"), "https://u.example/x/de/de.json");
    // ..b is an ordinary segment name, and ./ and a doubled slash are kept exactly as written.
    EXPECT_EQ(resolve_feed_address(update, varro_with_feed("a/..b/c.json"), "de"), "https://u.example/x/a/..b/c.json");
    EXPECT_EQ(resolve_feed_address(update, varro_with_feed("./{lang}.json"), "de"), "https://u.example/x/./de.json");
    EXPECT_EQ(resolve_feed_address(update, varro_with_feed("a//b.json"), "de"), "https://u.example/x/a//b.json");
    // Every {lang} occurrence is filled, even when two are adjacent.
    EXPECT_EQ(resolve_feed_address(update, varro_with_feed("{lang}{lang}.json"), "ko"), "https://u.example/x/koko.json");
}

TEST(ResolveFeedAddress, PathsThatPassTheRuleCanStillFailToParse) {
    // A space, an unknown placeholder, {LANG} in upper case and a malformed percent escape all
    // pass the path rule but fail when the built address is parsed.
    for (const std::string path : {"a b.json", "{id}.json", "{LANG}.json", "x/{lang}%zz.json"}) {
        EXPECT_EQ(refusal_of([&] { resolve_feed_address("https://u.example/x/m.json", varro_with_feed(path), "en"); }),
                  "Could not build Varro's changelog address from '" + path + "'.")
            << path;
    }
    // A base with no path is refused first, with the same message update_address_base gives.
    EXPECT_EQ(refusal_of([] { resolve_feed_address("https://u.example", kVarro, "en"); }), no_path("https://u.example"));
}

// Python's urljoin resolves each accepted relative path against the update
// address to the same address the core derives.
TEST(ChangelogAddresses, PythonUrljoinAgreesWithEveryAcceptedAddress) {
    const auto python = test::find_python3();
    if (!python) GTEST_SKIP() << "python3 is not installed; the urljoin check needs it";
    const std::vector<std::string> updates = {
        "https://u.example/x/manifest.json",  "https://u.example/manifest.json?v=1/2", "https://u.example/a/b/",
        "https://u.example:8443/x/m.json#a/b", "http://127.0.0.1:8080/feeds/m.json",   "https://u.example/%7Ex/m.json",
    };
    const std::vector<std::string> paths = {
        "changelog_feed/{lang}.json", "{lang}/{lang}.json", "a/..b/c.json", "./{lang}.json", "a//b.json",
        "notes.json?lang={lang}",     "x/./y/{lang}.json",  "...json",      "a/b/",
    };
    // Blank input and .. both fall back to en, and the padded pt-br is trimmed, matching the code
    // mapping below.
    const std::vector<std::string> languages = {"de", " pt-br ", "", ".."};
    std::ostringstream lines;
    std::size_t count = 0;
    // Each update gives one brand-list line, then for each language one feed line and one line per
    // path: 6 * (1 + 4 * (1 + 9)) = 246 lines.
    for (const auto& update : updates) {
        lines << update << '\t' << "changelog_feed/brands.json" << '\t' << brand_list_address(update) << '\n';
        ++count;
        for (const auto& language : languages) {
            // Repeats the language rule for these four inputs to build the expected relative path.
            const std::string code = language == " pt-br " ? "pt-br" : language == "de" ? "de" : "en";
            lines << update << "\tchangelog_feed/" << code << ".json\t" << feed_address(update, language) << '\n';
            ++count;
            for (const auto& path : paths) {
                std::string filled = path;
                // Replaces every {lang}; no language code contains {lang}, so the loop always
                // ends.
                for (std::size_t at; (at = filled.find("{lang}")) != std::string::npos;) filled.replace(at, 6, code);
                lines << update << '\t' << filled << '\t' << resolve_feed_address(update, varro_with_feed(path), language)
                      << '\n';
                ++count;
            }
        }
    }
    const test::ScratchFile input(lines.str());
    const std::string program = std::string(TARVEN_SOURCE_DIR) + "/core/tests/changelog/oracles/urljoin_check.py";
    const auto output = test::run_and_capture(*python + " " + program + " " + input.path().string());
    ASSERT_TRUE(output.has_value()) << "the urljoin check did not run";
    std::istringstream answers(*output);
    std::size_t seen = 0;
    // Every output line must hold two tab-separated values that are equal, and there must be
    // exactly one output line per input line.
    for (std::string line; std::getline(answers, line); ++seen) {
        const auto tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        EXPECT_EQ(line.substr(0, tab), line.substr(tab + 1)) << "urljoin and the derived address differ";
    }
    EXPECT_EQ(seen, count);
}

}  // namespace
}  // namespace tarven::changelog

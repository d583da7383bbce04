/*
 * Derives the release-note addresses from the update address. update_address_base cuts it back to
 * the folder of its path. Each builder then appends a fixed or brand-given path and checks that
 * the result parses as an address. Language codes are taken only from the language table, and
 * brand feed paths must be relative and free of ".." segments. Each failure throws ChangelogError
 * with a sentence naming the input.
 */
#include "changelog/addresses.hpp"

#include <string>

#include "changelog/changelog_error.hpp"
#include "i18n/language.hpp"
#include "text/trim.hpp"
#include "uri/uri_parts.hpp"

namespace tarven::changelog {
namespace {

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool is_scheme_char(char c) {
    return is_ascii_letter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// True when the '/' at `slash` is the second of the "//" right after a
// "scheme:" at the start of `address`.
bool closes_authority_marker(std::string_view address, std::size_t slash) {
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0 || !is_ascii_letter(address[0])) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        if (!is_scheme_char(address[i])) return false;
    }
    return address.substr(colon + 1, 2) == "//" && slash == colon + 2;
}

// Only a code of the language table goes into a path: anything else (such as
// "..") could lead the address out of the release-notes folder.
std::string feed_language_code(std::string_view language) {
    const i18n::Language* row = i18n::find_language(language);
    // Unknown or blank input falls back to "en", and otherwise the table row's own code is used,
    // never the caller's text.
    return row != nullptr ? row->code : std::string("en");
}

bool parses_as_address(const std::string& address) { return java::uri_parts(address).ok; }

bool is_path_beside(std::string_view path) {
    // Refuses an absolute path, any ':' and any backslash.
    if (path.empty() || path.front() == '/') return false;
    if (path.find_first_of(":\\") != std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        // Walks the '/'-separated segments. Only a segment exactly equal to ".." fails; the empty
        // segments from "a//b" or a trailing '/' pass.
        const std::size_t end = path.find('/', start);
        const std::string_view segment = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        if (segment == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

std::string replace_all(std::string_view text, std::string_view placeholder, std::string_view value) {
    std::string out;
    std::size_t start = 0;
    // Each search resumes after the previous replacement, so text inserted from the value is never
    // searched again.
    for (std::size_t hit = text.find(placeholder); hit != std::string_view::npos;
         hit = text.find(placeholder, start)) {
        out.append(text.substr(start, hit - start));
        out.append(value);
        start = hit + placeholder.size();
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace

std::string update_address_base(std::string_view update_address) {
    if (java::is_blank(update_address)) {
        throw ChangelogError("No update address is configured, so the changelog address cannot be derived from it.");
    }
    const std::string trimmed = java::trim(update_address);
    // The query and fragment are cut off first, so a '/' inside "?a/b" is not taken as the end of
    // the folder.
    const std::string_view before_query = std::string_view(trimmed).substr(0, trimmed.find_first_of("?#"));
    const std::size_t last_slash = before_query.rfind('/');
    if (last_slash == std::string_view::npos || closes_authority_marker(before_query, last_slash)) {
        throw ChangelogError("The update address '" + trimmed +
                             "' has no path, so the changelog address cannot be derived from it.");
    }
    return trimmed.substr(0, last_slash + 1);
}

std::string feed_address(std::string_view update_address, std::string_view language) {
    const std::string address =
        update_address_base(update_address) + "changelog_feed/" + feed_language_code(language) + ".json";
    // Only the finished address is checked for parsing; update_address_base itself never parses
    // anything.
    if (!parses_as_address(address)) {
        throw ChangelogError("Could not build a changelog address from '" + java::trim(update_address) + "'.");
    }
    return address;
}

std::string brand_list_address(std::string_view update_address) {
    const std::string address = update_address_base(update_address) + "changelog_feed/brands.json";
    if (!parses_as_address(address)) {
        throw ChangelogError("Could not build the changelog brand list address from '" + java::trim(update_address) +
                             "'.");
    }
    return address;
}

std::string resolve_feed_address(std::string_view update_address, const ChangelogBrand& brand,
                                 std::string_view language) {
    const std::string base = update_address_base(update_address);
    const std::string path = java::trim(brand.feed);
    if (!is_path_beside(path)) {
        throw ChangelogError("The changelog brand list gives " + brand.name + " the feed '" + path +
                             "', which is not a path beside the update address.");
    }
    // The path is checked before "{lang}" is replaced. For example, the feed
    // "changelog_feed/{lang}.json" with language "en" gives <base>changelog_feed/en.json.
    const std::string address = base + replace_all(path, "{lang}", feed_language_code(language));
    if (!parses_as_address(address)) {
        throw ChangelogError("Could not build " + brand.name + "'s changelog address from '" + path + "'.");
    }
    return address;
}

}  // namespace tarven::changelog

// Any bytes, read as a brand list and as a feed: each either parses or is
// refused with ChangelogError; what parses is written as pure ASCII JSON, and
// every feed address resolved from a parsed list stays in the folder of the
// update address. The first line also serves as an update address.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "changelog/addresses.hpp"
#include "changelog/brand_list.hpp"
#include "changelog/changelog_error.hpp"
#include "changelog/feed.hpp"

namespace {

void check_ascii(const std::string& json) {
    if (json.empty() || json.front() != '{' || json.back() != '}') std::abort();
    for (const char c : json) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || byte < 0x20) std::abort();
    }
}

bool has_dot_dot_segment(std::string_view path) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find_first_of("/?#", start);
        if (path.substr(start, end == path.npos ? path.npos : end - start) == "..") return true;
        if (end == path.npos || path[end] != '/') return false;
        start = end + 1;
    }
}

void check_list(const tarven::changelog::ChangelogBrandList& list) {
    check_ascii(tarven::changelog::brand_list_json(list));
    const std::string update = "https://u.example/x/manifest.json";
    for (const auto& brand : list.brands) {
        for (const char* language : {"de", "..", ""}) {
            try {
                const std::string address = tarven::changelog::resolve_feed_address(update, brand, language);
                if (!address.starts_with("https://u.example/x/")) std::abort();
                if (has_dot_dot_segment(std::string_view(address).substr(20))) std::abort();
            } catch (const tarven::changelog::ChangelogError&) {
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        check_list(tarven::changelog::parse_brand_list(bytes));
    } catch (const tarven::changelog::ChangelogError&) {
    }
    try {
        const auto feed = tarven::changelog::parse_feed(bytes);
        check_ascii(tarven::changelog::feed_json(feed));
    } catch (const tarven::changelog::ChangelogError&) {
    }
    try {
        const std::string_view first_line = bytes.substr(0, bytes.find('\n'));
        const std::string base = tarven::changelog::update_address_base(first_line);
        if (base.empty() || base.back() != '/') std::abort();
        (void)tarven::changelog::brand_list_address(first_line);
    } catch (const tarven::changelog::ChangelogError&) {
    }
    return 0;
}

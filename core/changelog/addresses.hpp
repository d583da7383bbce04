// Where the release notes lie: beside the update manifest, in the folder of
// the update address, under changelog_feed/.
#pragma once

#include <string>
#include <string_view>

#include "changelog/brand_list.hpp"

namespace tarven::changelog {

// The trimmed update address up to and including the last '/' of its path
// (a query or fragment is not looked into). Throws ChangelogError when the
// address is blank, or when it has no path: no '/' at all, or only the "//"
// that opens the authority, which would put "changelog_feed" in the host's
// place.
std::string update_address_base(std::string_view update_address);

// <base>changelog_feed/<language>.json. The language is trimmed and
// lower-cased and must be one of the program's 13 language codes; any other
// value, blank included, means "en".
std::string feed_address(std::string_view update_address, std::string_view language);

// <base>changelog_feed/brands.json
std::string brand_list_address(std::string_view update_address);

// <base> followed by the brand's trimmed feed path with every "{lang}"
// replaced by the language code (chosen as for feed_address). Refuses a path
// that is empty, starts with '/', holds ':' or '\', or has a ".." segment,
// and an address that does not parse.
std::string resolve_feed_address(std::string_view update_address, const ChangelogBrand& brand,
                                 std::string_view language);

}  // namespace tarven::changelog

// The list of brands that have release notes: read from the update server's
// changelog_feed/brands.json, or the built-in one when that cannot be had.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarven::changelog {

struct ChangelogBrand {
    std::string id;    // a lowercase word, unique in its list
    std::string name;  // shown to the user; never empty in a list read from a document
    std::string feed;  // path beside the update address; "{lang}" stands for the language code
};

struct ChangelogBrandList {
    bool from_index = false;  // read from a document (true) or built in (false)
    std::string default_id;   // the id of one of `brands`: the brand shown first
    std::vector<ChangelogBrand> brands;  // document order; at least one
};

// Reads and checks a brand list document: "schema" 1, a non-empty "brands"
// array of objects with a lowercase-word "id" (first byte a-z or 0-9, then
// a-z, 0-9, '_' or '-'), a "name" and a "feed", ids unique, and a "default"
// naming one of them. Texts are stored trimmed. The first rule broken throws
// ChangelogError with its sentence.
ChangelogBrandList parse_brand_list(std::string_view bytes);

// The list used when the server offers none: Varro alone, feeds by language.
ChangelogBrandList default_brand_list();

// {"from_index":…,"default":"…","brands":[{"id":"…","name":"…","feed":"…"},…]}
// without whitespace, in pure ASCII.
std::string brand_list_json(const ChangelogBrandList& list);

}  // namespace tarven::changelog

/*
 * Decides whether one catalogue row matches a search query using constant data only. It runs
 * ASCII-lowered substring tests on the display name and the key, then an exact test on the
 * Japanese name.
 */
#include "catalog/search.hpp"

#include <string>

#include "catalog/row_facts.hpp"
#include "text/trim.hpp"

namespace tarven {

bool catalog_row_matches(const BuiltinBrand& row, std::optional<std::string_view> query) {
    if (!query || java::is_blank(*query)) return true;
    const std::string trimmed = java::trim(*query);
    const std::string lowered = java::ascii_lower(trimmed);
    // Only control bytes that Java does not count as whitespace were typed.
    if (lowered.empty()) return true;
    if (java::ascii_lower(row.display_name).find(lowered) != std::string::npos) return true;
    // The key is not lowered; the row's key field is lower-case ASCII, so the lowered query can
    // match it directly.
    if (row.key.find(lowered) != std::string_view::npos) return true;
    const std::optional<std::string> native = native_brand_name(row.key);
    return native && native->find(trimmed) != std::string::npos;
}

}  // namespace tarven

/*
 * Answers Java's whitespace and digit questions from two sorted range tables searched by binary
 * search, after ASCII or low-range shortcuts that skip the search for common input. digit10 feeds
 * digit16, which adds the Latin and full-width letters a to f.
 */
#include "text/java_chars.hpp"

#include <algorithm>
#include <array>

namespace tarven::java {
namespace {

// Sorted by first code point and non-overlapping, as find_row's binary search needs.
constexpr std::array<CodePointRange, 8> kWhitespace{{
    {0x0009, 0x000D},
    {0x001C, 0x0020},
    {0x1680, 0x1680},
    {0x2000, 0x2006},
    {0x2008, 0x200A},
    {0x2028, 0x2029},
    {0x205F, 0x205F},
    {0x3000, 0x3000},
}};

// Unicode 16.0, General Category Nd.
constexpr std::array<CodePointRange, 71> kDecimalDigits{{
    {0x0030, 0x0039},   {0x0660, 0x0669},   {0x06F0, 0x06F9},   {0x07C0, 0x07C9},
    {0x0966, 0x096F},   {0x09E6, 0x09EF},   {0x0A66, 0x0A6F},   {0x0AE6, 0x0AEF},
    {0x0B66, 0x0B6F},   {0x0BE6, 0x0BEF},   {0x0C66, 0x0C6F},   {0x0CE6, 0x0CEF},
    {0x0D66, 0x0D6F},   {0x0DE6, 0x0DEF},   {0x0E50, 0x0E59},   {0x0ED0, 0x0ED9},
    {0x0F20, 0x0F29},   {0x1040, 0x1049},   {0x1090, 0x1099},   {0x17E0, 0x17E9},
    {0x1810, 0x1819},   {0x1946, 0x194F},   {0x19D0, 0x19D9},   {0x1A80, 0x1A89},
    {0x1A90, 0x1A99},   {0x1B50, 0x1B59},   {0x1BB0, 0x1BB9},   {0x1C40, 0x1C49},
    {0x1C50, 0x1C59},   {0xA620, 0xA629},   {0xA8D0, 0xA8D9},   {0xA900, 0xA909},
    {0xA9D0, 0xA9D9},   {0xA9F0, 0xA9F9},   {0xAA50, 0xAA59},   {0xABF0, 0xABF9},
    {0xFF10, 0xFF19},   {0x104A0, 0x104A9}, {0x10D30, 0x10D39}, {0x10D40, 0x10D49},
    {0x11066, 0x1106F}, {0x110F0, 0x110F9}, {0x11136, 0x1113F}, {0x111D0, 0x111D9},
    {0x112F0, 0x112F9}, {0x11450, 0x11459}, {0x114D0, 0x114D9}, {0x11650, 0x11659},
    {0x116C0, 0x116C9}, {0x116D0, 0x116E3}, {0x11730, 0x11739}, {0x118E0, 0x118E9},
    {0x11950, 0x11959}, {0x11BF0, 0x11BF9}, {0x11C50, 0x11C59}, {0x11D50, 0x11D59},
    {0x11DA0, 0x11DA9}, {0x11F50, 0x11F59}, {0x16130, 0x16139}, {0x16A60, 0x16A69},
    {0x16AC0, 0x16AC9}, {0x16B50, 0x16B59}, {0x16D70, 0x16D79}, {0x1CCF0, 0x1CCF9},
    {0x1D7CE, 0x1D7FF}, {0x1E140, 0x1E149}, {0x1E2F0, 0x1E2F9}, {0x1E4F0, 0x1E4F9},
    {0x1E5F1, 0x1E5FA}, {0x1E950, 0x1E959}, {0x1FBF0, 0x1FBF9},
}};

// The row holding the code point, or nullptr.
template <std::size_t N>
const CodePointRange* find_row(const std::array<CodePointRange, N>& table, char32_t code_point) {
    // upper_bound finds the first row starting after the code point, so the row before it is the
    // only one that can hold it; e.g. U+2007 lands after row 0x2000..0x2006, past its end, so
    // nullptr.
    const auto it = std::upper_bound(table.begin(), table.end(), code_point,
                                     [](char32_t cp, const CodePointRange& row) { return cp < row.first; });
    if (it == table.begin()) return nullptr;
    const CodePointRange* row = &*(it - 1);
    return code_point <= row->last ? row : nullptr;
}

}  // namespace

std::span<const CodePointRange> whitespace_ranges() { return kWhitespace; }

std::span<const CodePointRange> decimal_digit_ranges() { return kDecimalDigits; }

bool is_whitespace(char32_t code_point) {
    // Covers U+0009..U+000D and U+001C..U+0020 without a search, matching the table's first two
    // rows.
    if (code_point <= 0x20) return (code_point >= 0x09 && code_point <= 0x0D) || code_point >= 0x1C;
    // The table has no row between U+0020 and U+1680.
    if (code_point < 0x1680) return false;
    return find_row(kWhitespace, code_point) != nullptr;
}

bool digit10(char16_t unit, std::int32_t* value) {
    if (unit < 0x80) {
        if (unit < u'0' || unit > u'9') return false;
        if (value != nullptr) *value = unit - u'0';
        return true;
    }
    const CodePointRange* row = find_row(kDecimalDigits, unit);
    if (row == nullptr) return false;
    // Rows merged from consecutive runs of ten restart at 0 every ten code points; e.g. U+0663 in
    // row 0x0660..0x0669 gives 3.
    if (value != nullptr) *value = static_cast<std::int32_t>((unit - row->first) % 10);
    return true;
}

int digit16(char16_t unit) {
    std::int32_t value = 0;
    // Decimal digits of any script count, and their value 0..9 is checked first.
    if (digit10(unit, &value)) return value;
    if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
    if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
    // Full-width A to F and a to f give 10..15, like their ASCII forms.
    if (unit >= 0xFF21 && unit <= 0xFF26) return unit - 0xFF21 + 10;
    if (unit >= 0xFF41 && unit <= 0xFF46) return unit - 0xFF41 + 10;
    return -1;
}

}  // namespace tarven::java

/*
 * Turns owned-list text into entries and answers which paths those entries cover. Text is split by
 * a byte scan for line breaks, then trimmed, and comment lines are dropped; it comes from the pack
 * root's file, which is checked as UTF-8 first, or from a pack zip. Coverage is decided either by
 * a linear scan of the list or through OwnedListIndex's hash sets, both treating '\' as '/'.
 */
#include "pack/owned_list.hpp"

#include <algorithm>
#include <cstdint>

#include "fs/path.hpp"
#include "fs/text.hpp"
#include "text/utf.hpp"

namespace tarven::inst {
namespace {

// 256 MiB cap for the pack root's list; the next line sets 16 MiB for the copy inside a zip.
constexpr std::uint64_t kRootListMaxBytes = 268435456;
constexpr std::uint64_t kPackListMaxBytes = 16777216;

// The length of the line break starting at `at`, or 0 when none starts there.
std::size_t break_length(std::string_view text, std::size_t at) {
    // Reading past the end yields 0, which matches no second or third byte, so a lone trailing
    // 0xC2 or 0xE2 is no break.
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    switch (byte(at)) {
        // CR LF counts as one break of two bytes, so "a\r\nb" gives the entries "a" and "b".
        case '\r': return byte(at + 1) == '\n' ? 2 : 1;
        case '\n':
        case 0x0B:
        case 0x0C: return 1;
        // NEL and U+2028/U+2029 are matched as their UTF-8 byte sequences.
        case 0xC2: return byte(at + 1) == 0x85 ? 2 : 0;
        case 0xE2: return byte(at + 1) == 0x80 && (byte(at + 2) == 0xA8 || byte(at + 2) == 0xA9) ? 3 : 0;
        default: return 0;
    }
}

void append_entry(OwnedList& list, std::string_view line) {
    // Trimming comes before the '#' test, so "  # note" is a comment too.
    std::string entry = trim_copy(line);
    if (!entry.empty() && entry.front() != '#') list.push_back(std::move(entry));
}

std::string with_slashes(std::string_view path) {
    std::string text(path);
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

}  // namespace

OwnedList parse_owned_list(std::string_view text) {
    OwnedList list;
    std::size_t line_start = 0;
    // `at` steps one byte at a time past ordinary text and jumps over a whole break; `line_start`
    // always sits just after the last break.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = break_length(text, at);
        if (length == 0) {
            ++at;
            continue;
        }
        append_entry(list, text.substr(line_start, at - line_start));
        at += length;
        line_start = at;
    }
    // The text after the last break, or the whole text when there is none, is an entry too; empty
    // text gives an empty list.
    append_entry(list, text.substr(line_start));
    return list;
}

OwnedList read_owned_list(const Fs& fs, std::string_view pack_root) {
    const std::string path = path_join(pack_root, kOwnedListFileName);
    if (fs.stat(path, true) != FileKind::file) return {};
    const std::string bytes = fs.read_all(path, kRootListMaxBytes);
    std::u16string units;
    // The converted units are thrown away; the conversion serves only as the validity test, and
    // parsing uses the original bytes.
    if (!java::utf8_to_utf16_strict(bytes, units)) {
        throw IoError(5, "Input length = 1: " + path + " is not valid UTF-8");
    }
    return parse_owned_list(bytes);
}

std::string owned_list_text_from_pack(const ZipArchive& zip) {
    const ZipEntry* entry = zip.find(kOwnedListFileName);
    return entry == nullptr ? std::string() : zip.read_all(*entry, kPackListMaxBytes);
}

OwnedList owned_list_from_pack(const ZipArchive& zip) { return parse_owned_list(owned_list_text_from_pack(zip)); }

bool owned_list_covers(const OwnedList& list, std::string_view path) {
    const std::string wanted = with_slashes(path);
    for (const std::string& raw : list) {
        const std::string entry = with_slashes(raw);
        // A folder entry covers by prefix alone: "mods/" covers "mods/" and "mods/a.jar" but not
        // "mods".
        if (!entry.empty() && entry.back() == '/') {
            if (wanted.starts_with(entry)) return true;
        } else if (wanted == entry || (wanted.starts_with(entry) && wanted.size() > entry.size() &&
                                       wanted[entry.size()] == '/')) {
            return true;
        }
    }
    return false;
}

bool owned_entry_stays_inside(std::string_view entry) {
    if (entry.empty()) return true;
    if (entry.front() == '/' || entry.front() == '\\') return false;
    std::size_t start = 0;
    // `<=` lets the part after the last separator be checked; a trailing separator leaves an empty
    // last part, which passes, and `start` then moves past the end.
    while (start <= entry.size()) {
        const std::size_t end = std::min(entry.find_first_of("/\\", start), entry.size());
        const std::string_view part = entry.substr(start, end - start);
        // Empty and "." parts name no file of their own; the path layer drops them.
        if (!part.empty() && part != "." && !is_plain_file_name(part)) return false;
        start = end + 1;
    }
    return true;
}

OwnedListIndex::OwnedListIndex(const OwnedList& list) {
    for (const std::string& raw : list) {
        // exact_ keeps the raw spelling, so lists_exactly does no '\' conversion.
        exact_.insert(raw);
        std::string entry = with_slashes(raw);
        if (!entry.empty() && entry.back() == '/') {
            folders_.insert(std::move(entry));
        } else {
            plains_.insert(std::move(entry));
        }
    }
}

bool OwnedListIndex::covers(std::string_view path) const {
    const std::string wanted = with_slashes(path);
    if (plains_.contains(wanted)) return true;
    // Every entry that covers a longer path ends just before or just after one of its slashes.
    for (std::size_t slash = wanted.find('/'); slash != std::string::npos; slash = wanted.find('/', slash + 1)) {
        if (plains_.contains(wanted.substr(0, slash)) || folders_.contains(wanted.substr(0, slash + 1))) {
            return true;
        }
    }
    return false;
}

// "mods\a.jar" is not listed exactly by an entry "mods/a.jar".
bool OwnedListIndex::lists_exactly(std::string_view path) const { return exact_.contains(std::string(path)); }

}  // namespace tarven::inst

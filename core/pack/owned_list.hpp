#pragma once

// "pravine-owned.txt": the paths a pack puts into its pack root, one a line.
// A pack update zip carries the new pack's list at its top level; the pack
// root keeps the list of the pack applied last. Entries are pack-relative,
// '/' (or '\') between parts; one ending in '/' stands for a whole folder.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "fs/fs.hpp"
#include "zip/zip_archive.hpp"

namespace tarven::inst {

inline constexpr std::string_view kOwnedListFileName = "pravine-owned.txt";

// Entries in file order; duplicates stay.
using OwnedList = std::vector<std::string>;

// Splits at CR LF, CR, LF, 0x0B, 0x0C, NEL (C2 85), U+2028 and U+2029; trims
// each line of bytes up to 0x20 and drops empty lines and lines starting '#'.
OwnedList parse_owned_list(std::string_view text);

// The list in `<pack_root>/pravine-owned.txt`; empty when that is no regular
// file. Above 256 MiB, or not valid UTF-8 ("Input length = 1: <path> is not
// valid UTF-8"), it is an IoError of kind 5.
OwnedList read_owned_list(const Fs& fs, std::string_view pack_root);

// The raw bytes of the zip's top-level "pravine-owned.txt", or "" when it has
// none. Above 16 MiB, or damaged, it is the zip reader's error.
std::string owned_list_text_from_pack(const ZipArchive& zip);

// The parsed list of the zip's top-level "pravine-owned.txt", empty when it
// has none; no UTF-8 test is made.
OwnedList owned_list_from_pack(const ZipArchive& zip);

// Whether an entry covers `path`: a folder entry (ending '/') covers what
// begins with it, any other entry the path itself and what lies below it.
// '\' counts as '/'; bytes are compared as they are, case counting.
bool owned_list_covers(const OwnedList& list, std::string_view path);

// False for an entry that could reach outside the pack root or name a file
// that is not where it seems: not absolute, and each of its parts, split at
// '/' or '\', empty or "." or else a plain file name (so no drive, no "..",
// no control byte).
bool owned_entry_stays_inside(std::string_view entry);

// The same answers as owned_list_covers and exact listing, in time that does
// not grow with the list's length; for checking many paths against one list.
class OwnedListIndex {
public:
    explicit OwnedListIndex(const OwnedList& list);

    bool covers(std::string_view path) const;
    // Byte-equal to one of the entries.
    bool lists_exactly(std::string_view path) const;

private:
    std::unordered_set<std::string> exact_;
    std::unordered_set<std::string> folders_;  // '\' as '/', ending '/'
    std::unordered_set<std::string> plains_;   // '\' as '/', not ending '/'
};

}  // namespace tarven::inst

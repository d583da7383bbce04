/*
 * Turns a Journal into line-based text and back, and refuses mods folders whose paths that text
 * could not hold. format_journal writes a header line, then part, aside and place records and a
 * last commit line. parse_journal splits the text at LF, skips the first line and hands each other
 * line to read_record, which keeps only records of a known type with the right field count.
 */
#include "install/journal.hpp"

#include "fs/io_error.hpp"

namespace tarven::inst {
namespace {

// Empty pieces are kept and the result is never empty: "a\tb\t" gives "a", "b" and "", and a text
// without `at` gives itself, so callers may use front() and back().
std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(at, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

void read_record(std::string_view line, Journal& journal) {
    // A line ending in CR is dropped whole rather than trimmed.
    if (!line.empty() && line.back() == '\r') return;  // damaged, not to be guessed at
    const std::vector<std::string_view> fields = split(line, '\t');
    const std::string_view type = fields.front();
    if (type == "part" && fields.size() == 2) {
        journal.part_files.emplace_back(fields[1]);
    } else if (type == "aside" && fields.size() == 3) {
        journal.asides.push_back({std::string(fields[1]), std::string(fields[2])});
    } else if (type == "place" && fields.size() == 4) {
        // The third field is "1" for a new name; any other text reads as false.
        journal.places.push_back({std::string(fields[1]), fields[2] == "1", std::string(fields[3])});
    } else if (type == "commit") {
        journal.committed = true;
    }
}

}  // namespace

std::string format_journal(const Journal& journal) {
    std::string text = "tarven-journal 1\n";
    for (const std::string& part : journal.part_files) {
        text.append("part\t").append(part).append("\n");
    }
    for (const JournalAside& aside : journal.asides) {
        text.append("aside\t").append(aside.stale).append("\t").append(aside.aside).append("\n");
    }
    for (const JournalPlace& place : journal.places) {
        text.append("place\t").append(place.target).append(place.new_name ? "\t1\t" : "\t0\t");
        text.append(place.part).append("\n");
    }
    if (journal.committed) text.append("commit\n");
    return text;
}

Journal parse_journal(std::string_view text) {
    Journal journal;
    std::vector<std::string_view> lines = split(text, '\n');
    // For "tarven-journal 1\ncommit\n" the split gives three pieces, the last empty; an empty text
    // leaves no lines at all.
    if (lines.back().empty()) lines.pop_back();  // the LF that ends the last line
    // Index 0 is the header line, skipped unread.
    for (std::size_t i = 1; i < lines.size(); ++i) read_record(lines[i], journal);
    return journal;
}

void require_recordable_mods_folder(std::string_view mods_folder) {
    if (mods_folder.find_first_of("\t\n\r") == std::string_view::npos) return;
    const std::string mods(mods_folder);
    throw IoError(5, "The mods folder " + mods +
                         " has a tab or line break in its path, which the install journal cannot "
                         "record. Nothing in " +
                         mods + " was changed.");
}

}  // namespace tarven::inst

/*
 * Unpacks a zip archive in two passes. plan_extraction judges every entry name and works out its
 * destination before anything is written. extract_zip_safely then walks that plan in archive
 * order. For each entry it checks the folders on the way, then either creates the folder or
 * streams the file through archive.read into a truncated output file. Each PlannedEntry points
 * into the archive's entry list, so the archive must outlive the plan.
 */
#include "zip/extract.hpp"

#include <unordered_set>
#include <vector>

#include "fs/path.hpp"
#include "fs/text.hpp"
#include "zip/zip_archive.hpp"

namespace tarven::inst {
namespace {

// No single entry may unpack to more than a terabyte.
constexpr std::uint64_t kEntryCap = std::uint64_t{1} << 40;

// destination holds the split parts used for the depth and folder checks; destination_text is the
// same path joined with the target's own separator, for calls on fs.
struct PlannedEntry {
    const ZipEntry* entry;
    PathParts destination;
    std::string destination_text;
};

std::string quoted(std::string_view name) {
    return "'" + std::string(name) + "'";
}

bool is_ascii_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Refuses a leading '/' or '\\' and a drive prefix such as "C:". It reads name.front(), so the
// blank check must run first.
bool looks_absolute(std::string_view name) {
    return name.front() == '/' || name.front() == '\\' ||
           (name.size() >= 2 && name[1] == ':' && is_ascii_letter(name.front()));
}

// Decides where every entry goes, or refuses the archive before anything is
// written.
std::vector<PlannedEntry> plan_extraction(const ZipArchive& archive, std::string_view target) {
    const PathParts base = split_path(target);
    const char separator = separator_for(target);
    std::unordered_set<std::string> seen;
    std::vector<PlannedEntry> plan;
    plan.reserve(archive.entries().size());
    for (const ZipEntry& entry : archive.entries()) {
        const std::string& name = entry.name;
        if (is_blank(name)) {
            throw ZipSlipError("Zip entry has an empty name");
        }
        if (name.find('\0') != std::string::npos) {
            throw ZipSlipError("Refusing to extract zip entry with an unsafe name: " + quoted(name));
        }
        if (looks_absolute(name)) {
            throw ZipSlipError("Refusing to extract zip entry with an absolute path: " + quoted(name));
        }
        // Escape is judged on the path after joining and splitting, not on the raw name. The check
        // below shows that "a/.." lands on the target itself.
        PathParts destination = split_path(path_join(target, name));
        if (!is_within(destination, base)) {
            throw ZipSlipError("Refusing to extract zip entry that escapes the target directory: " + quoted(name));
        }
        // A file entry that resolves to the target itself ("." or "a/..") would
        // replace the folder it is unpacked into.
        if (destination.parts.size() == base.parts.size() && !name.ends_with('/')) {
            throw ZipSlipError("Refusing to extract zip entry with an unsafe name: " + quoted(name));
        }
        // Every part below the target must be a name that means the same file everywhere.
        for (std::size_t i = base.parts.size(); i < destination.parts.size(); ++i) {
            if (!is_plain_file_name(destination.parts[i])) {
                throw ZipSlipError("Refusing to extract zip entry with an unsafe name: " + quoted(name));
            }
        }
        // The key is lower-cased and always joined with '/', so "Mods/A.txt" and "mods/a.txt"
        // produce the same key and the second entry is refused.
        if (!seen.insert(lower_copy(join_path_parts(destination, '/'))).second) {
            throw ZipSlipError("Refusing to extract: the zip entry " + quoted(name) +
                               " names the same file as an earlier entry (duplicate or differing only in letter case)");
        }
        std::string text = join_path_parts(destination, separator);
        plan.push_back({&entry, std::move(destination), std::move(text)});
    }
    return plan;
}

// A link or a file where the entry needs a folder refuses it.
void require_folder_or_nothing(const Fs& fs, const std::string& path) {
    // A symlink result means the link itself is examined. A regular file, or any other kind not
    // listed, is refused with IoError kind 5.
    switch (fs.stat(path, false)) {
    case FileKind::missing:
    case FileKind::folder:
        return;
    case FileKind::symlink:
        throw ZipSlipError("Refusing to extract through a symbolic link: " + path);
    default:
        throw IoError(5, "Not a folder: " + path);
    }
}

// The folders strictly between the target and the destination, outermost first.
void check_folders_on_the_way(const Fs& fs, const PlannedEntry& planned, std::size_t base_depth, char separator) {
    // Grows the path one part at a time from the destination's root. With target /t (depth 1) and
    // entry a/b/c.txt, it checks /t/a and then /t/a/b. The parts of the target itself and the last
    // part, the entry's own name, are skipped.
    PathParts folder{planned.destination.root, {}};
    const std::vector<std::string>& parts = planned.destination.parts;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        folder.parts.push_back(parts[i]);
        if (i >= base_depth) {
            require_folder_or_nothing(fs, join_path_parts(folder, separator));
        }
    }
}

void write_file_entry(const Fs& fs, const ZipArchive& archive, const PlannedEntry& planned) {
    const std::string& path = planned.destination_text;
    // The parent is made first, then the final path is examined so that a link or a folder sitting
    // there is refused before it is opened.
    fs.create_folder(parent_folder(path));
    switch (fs.stat(path, false)) {
    case FileKind::symlink:
        throw ZipSlipError("Refusing to extract through a symbolic link: " + path);
    case FileKind::folder:
        throw IoError(5, "Cannot replace a folder with a file: " + path);
    default:
        break;
    }
    // Truncating replaces the content of a plain file already at the path.
    OutputFile out = fs.open_output(path, open_truncate);
    // Decoded bytes arrive in chunks and go straight to the file. kEntryCap is passed as the limit
    // on how much one entry may produce.
    archive.read(
        *planned.entry, [&](const char* bytes, std::size_t count) { out.write({bytes, count}); }, kEntryCap);
    out.close();
}

}  // namespace

void extract_zip_safely(const Fs& fs, std::string_view zip_path, std::string_view target) {
    // The target exists before its depth is taken, and it stays in place even if the plan is
    // refused.
    fs.create_folder(target);
    const std::size_t base_depth = split_path(target).parts.size();
    const char separator = separator_for(target);
    const ZipArchive archive(fs, zip_path);
    // The whole plan is built before the loop, so a bad name anywhere in the archive refuses it
    // before any entry is written.
    const std::vector<PlannedEntry> plan = plan_extraction(archive, target);
    for (const PlannedEntry& planned : plan) {
        // These checks run at write time, after earlier entries may already have made folders, so
        // links placed on disk are caught too.
        check_folders_on_the_way(fs, planned, base_depth, separator);
        if (planned.entry->name.ends_with('/')) {
            require_folder_or_nothing(fs, planned.destination_text);
            fs.create_folder(planned.destination_text);
        } else {
            write_file_entry(fs, archive, planned);
        }
    }
}

}  // namespace tarven::inst

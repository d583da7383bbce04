/*
 * Finds a folder's start scripts, orders them, reads them as UTF-8, splits them into lines and
 * recognises a line that runs java. find_start_scripts feeds both has_java_start_script here and
 * the command search in server_command, so both see the same scripts in the same order.
 * read_script_text throws, while the folder-level functions give empty results or false.
 */
#include "serverfolder/start_scripts.hpp"

#include <algorithm>

#include "fs/path.hpp"
#include "serverfolder/command_line.hpp"
#include "serverfolder/file_tests.hpp"
#include "serverfolder/plain_entries.hpp"
#include "text/trim.hpp"
#include "text/utf.hpp"

namespace tarven::inst {
namespace {

bool is_ascii_space(char c) noexcept {
    // The same six characters that C's isspace accepts in the C locale, tested without any locale.
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ';
}

bool is_start_script_name(std::string_view lower_name) noexcept {
    // Called on the lowered name, so "RUN.SH" and "Start.BAT" count.
    return ends_with(lower_name, ".bat") || ends_with(lower_name, ".sh");
}

}  // namespace

bool java_string_less(std::string_view a, std::string_view b) {
    const std::u16string units_a = java::utf8_to_utf16(a);
    const std::u16string units_b = java::utf8_to_utf16(b);
    // Comparing UTF-16 units, not bytes, matches Java's order: a character above U+FFFF begins
    // with a surrogate unit such as 0xD83D and so sorts before U+FF01, though its UTF-8 bytes
    // would sort after it.
    return std::lexicographical_compare(units_a.begin(), units_a.end(), units_b.begin(), units_b.end());
}

bool start_script_less(const StartScript& a, const StartScript& b) {
    const std::string lower_a = java::ascii_lower(a.name);
    const std::string lower_b = java::ascii_lower(b.name);
    const bool bat_a = ends_with(lower_a, ".bat");
    const bool bat_b = ends_with(lower_b, ".bat");
    // When exactly one name ends in ".bat", that one comes first; for example, "Run.bat" comes
    // before "a.sh".
    if (bat_a != bat_b) return bat_a;
    // Names equal after lowering, such as "Start.bat" and "start.bat", compare equal here and keep
    // listing order through the stable sort.
    return java_string_less(lower_a, lower_b);
}

std::vector<StartScript> find_start_scripts(const Fs& fs, std::string_view folder) {
    std::vector<DirEntry> entries;
    try {
        entries = plain_entries(fs, folder);
    } catch (const IoError&) {
        // An unlistable folder gives no scripts and no error.
        return {};
    }
    std::vector<StartScript> scripts;
    for (const DirEntry& entry : entries) {
        if (!is_start_script_name(java::ascii_lower(entry.name))) continue;
        std::string path = path_join(folder, entry.name);
        // Only regular files are kept (links followed), so a folder named "x.sh" is skipped; the
        // joined path is moved into the result.
        if (is_regular_file(fs, path)) scripts.push_back({std::move(path), entry.name});
    }
    std::stable_sort(scripts.begin(), scripts.end(), start_script_less);
    return scripts;
}

std::string read_script_text(const Fs& fs, std::string_view path) {
    std::string bytes = fs.read_all(path, kServerTextFileMaxBytes);
    // The whole file is read before the check, and callers catch this like any other read failure.
    if (!java::utf8_is_well_formed(bytes)) throw IoError(5, "Input length = 1");
    return bytes;
}

std::vector<std::string> script_lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // A lone CR also breaks a line, and CRLF counts as one break; for example, "a\r\n\nb"
        // gives "a", "", "b".
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // The loop ends once start reaches the end, so a break at the very end adds no empty line.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

std::vector<std::string> read_script_lines(const Fs& fs, std::string_view path) {
    return script_lines(read_script_text(fs, path));
}

std::optional<std::string> java_command_of_line(std::string_view line) {
    const std::string trimmed = java::trim(line);
    std::string_view rest = trimmed;
    // Skips any run of leading quotes, apostrophes and '@'; for example, `@java -jar s.jar` gives
    // "-jar s.jar".
    const std::size_t word = rest.find_first_not_of("\"'@");
    rest.remove_prefix(word == std::string_view::npos ? rest.size() : word);
    // The word is matched ignoring case, so "JAVA" counts, but "javaw" or "java.exe" fail the next
    // test because a blank must follow.
    if (rest.size() < 4 || !java::equals_ignore_case(rest.substr(0, 4), "java")) return std::nullopt;
    rest.remove_prefix(4);
    // A bare "java" with nothing after it runs no command and gives none.
    if (rest.empty() || !is_ascii_space(rest.front())) return std::nullopt;
    while (!rest.empty() && is_ascii_space(rest.front())) rest.remove_prefix(1);
    // script_lines splits only at CR and LF, so U+0085, U+2028 or U+2029 can still be inside; such
    // a line is refused.
    if (holds_java_line_terminator(rest)) return std::nullopt;
    return std::string(rest);
}

bool has_java_start_script(const Fs& fs, std::string_view folder) {
    // The first java line in any readable script settles the answer; unreadable scripts are
    // skipped.
    for (const StartScript& script : find_start_scripts(fs, folder)) {
        std::vector<std::string> lines;
        try {
            lines = read_script_lines(fs, script.path);
        } catch (const std::exception&) {
            continue;
        }
        for (const std::string& line : lines) {
            if (java_command_of_line(line)) return true;
        }
    }
    return false;
}

}  // namespace tarven::inst

/*
 * Reads Implementation-Version from a jar manifest held in memory. ManifestLineReader hands out
 * one line at a time, line end included, capped at 512 bytes. parse_jar_manifest reads one section
 * of "Name: value" headers and joins continuation lines that start with a space.
 * manifest_implementation_version takes the version from the main section, then walks each later
 * section only to check its form. A malformed line anywhere gives no version.
 */
#include "agentpackage/jar_manifest.hpp"

#include "agentpackage/utf8_replacing.hpp"
#include "text/trim.hpp"

namespace tarven::inst::agentpackage {
namespace {

// A line that reaches 512 bytes without a line end is reported as too long.
constexpr std::size_t kLineBufferBytes = 512;
constexpr std::size_t kMaxHeaderNameBytes = 70;

// The line without its line end (a CRLF loses both bytes).
std::string_view content_of(std::string_view line) noexcept {
    // Needs a line that ends in a line-end byte, as next() returns for Line::read. "a\r\n" gives
    // "a", and "a\n" or "a\r" give "a".
    line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool is_valid_header_name(std::string_view name) noexcept {
    // A name is 1 to 70 bytes of ASCII letters, digits, '-' and '_'.
    if (name.empty() || name.size() > kMaxHeaderNameBytes) return false;
    for (const char c : name) {
        const bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!alpha && !digit && c != '-' && c != '_') return false;
    }
    return true;
}

// A per-entry section starts with "Name: " in any letter case.
bool is_section_start(std::string_view content) noexcept {
    return content.size() >= 6 && java::equals_ignore_case(content.substr(0, 4), "name") && content[4] == ':' &&
           content[5] == ' ';
}

}  // namespace

ManifestLineReader::Line ManifestLineReader::next(std::string& line) {
    line.clear();
    while (line.size() < kLineBufferBytes) {
        // Reaching the end of the bytes returns end even when `line` already holds bytes. A last
        // line with no line end is therefore not used.
        if (position_ >= bytes_.size()) return Line::end;
        // Each pass scans no further than the rest of the bytes or the room left under the cap.
        const std::size_t limit = position_ + std::min(kLineBufferBytes - line.size(), bytes_.size() - position_);
        std::size_t cursor = position_;
        char last = 0;
        while (cursor < limit) {
            last = bytes_[cursor++];
            if (last == '\n' || last == '\r') break;
        }
        // A CR and the LF after it stay in one line when both fit under the limit.
        if (last == '\r' && cursor < limit && bytes_[cursor] == '\n') ++cursor;
        line.append(bytes_.substr(position_, cursor - position_));
        position_ = cursor;
        // At least one byte was appended, so back() is valid here.
        if (line.back() == '\n' || line.back() == '\r') return Line::read;
    }
    return Line::too_long;
}

int ManifestLineReader::peek() const noexcept {
    // Returns -1 at the end; callers compare the result with ' ' to spot a continuation line.
    return position_ < bytes_.size() ? static_cast<unsigned char>(bytes_[position_]) : -1;
}

bool parse_jar_manifest(ManifestLineReader& reader, std::optional<std::string>* version) {
    std::string line;
    std::optional<std::string> name;
    std::string held_value;  // raw bytes of a value that continues on the next line
    while (true) {
        const ManifestLineReader::Line got = reader.next(line);
        // The end of the bytes and an empty line both finish the section successfully.
        if (got == ManifestLineReader::Line::end) return true;
        if (got == ManifestLineReader::Line::too_long) return false;
        const std::string_view content = content_of(line);
        if (content.empty()) return true;
        std::string raw_value;
        if (content.front() == ' ') {
            // A continuation line before any header makes the section malformed.
            if (!name) return false;
            raw_value = held_value;
            raw_value.append(content.substr(1));
        } else {
            const std::size_t colon = content.find(':');
            // The separator must be a colon followed by a space. "Key:" and "Key:x" fail, while
            // "Key: " gives an empty value.
            if (colon == std::string_view::npos || colon + 1 >= content.size() || content[colon + 1] != ' ') {
                return false;
            }
            name = std::string(content.substr(0, colon));
            raw_value = std::string(content.substr(colon + 2));
        }
        // The next line is a continuation, so the value is held and the header is finished later.
        // Example: "Implementation-Version: 1.2" followed by " .3" gives 1.2.3.
        if (reader.peek() == ' ') {
            held_value = std::move(raw_value);
            continue;
        }
        held_value.clear();
        // The name is checked only once its value is complete.
        if (!is_valid_header_name(*name)) return false;
        // The name match ignores case, and a later matching header overwrites an earlier one.
        if (version != nullptr && java::equals_ignore_case(*name, "implementation-version")) {
            *version = decode_utf8_replacing(raw_value);
        }
    }
}

std::optional<std::string> manifest_implementation_version(std::string_view bytes) {
    ManifestLineReader reader(bytes);
    std::optional<std::string> version;
    // Only the main section is asked for the version.
    if (!parse_jar_manifest(reader, &version)) return std::nullopt;
    std::string line;
    bool between_sections = true;
    bool name_continues = false;
    while (true) {
        const ManifestLineReader::Line got = reader.next(line);
        if (got == ManifestLineReader::Line::end) break;
        if (got == ManifestLineReader::Line::too_long) return std::nullopt;
        const std::string_view content = content_of(line);
        // Blank lines between sections are skipped.
        if (content.empty() && between_sections) continue;
        between_sections = false;
        // A line continuing a "Name: " header must not be empty.
        if (name_continues) {
            if (content.empty()) return std::nullopt;
        } else if (!is_section_start(content)) {
            return std::nullopt;
        }
        // The rest of the section is parsed only after the Name value's last continuation line.
        name_continues = reader.peek() == ' ';
        if (name_continues) continue;
        // The section body is only validated; its headers are not kept.
        if (!parse_jar_manifest(reader, nullptr)) return std::nullopt;
        between_sections = true;
    }
    // A missing or blank version gives none; otherwise it is trimmed, so " 2.0 " gives 2.0.
    if (!version || java::is_blank(*version)) return std::nullopt;
    return java::trim(*version);
}

}  // namespace tarven::inst::agentpackage

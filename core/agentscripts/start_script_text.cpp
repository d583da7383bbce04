/*
 * Builds the agent's Windows and POSIX start scripts for a given jar name, and recognises a script
 * made this way. Recognition finds a candidate jar name after a fixed marker, rebuilds the script
 * for that name and compares it byte for byte with the text. Any edit to the file therefore makes
 * it count as not generated.
 */
#include "agentscripts/start_script_text.hpp"

#include <optional>

namespace tarven::inst {
namespace {

constexpr std::string_view kWindowsMarker = "%~dp0tarven-agent";
constexpr std::size_t kWindowsNameOffset = 5;  // just after "%~dp0"
constexpr std::string_view kWindowsAfterName = "\" --config";
constexpr std::string_view kPosixMarker = "exec java -jar tarven-agent";
constexpr std::size_t kPosixNameOffset = 15;  // just after "exec java -jar "
constexpr std::string_view kPosixAfterName = " --config";
// The marker already holds tarven-agent, so a name needs those 12 characters plus ".jar".
// tarven-agent.jar is exactly 16.
constexpr std::size_t kShortestJarName = 16;  // "tarven-agent" + ".jar"

bool names_a_jar(std::string_view name) {
    return name.size() >= kShortestJarName && name.ends_with(".jar");
}

bool is_ascii_space(char c) {
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ';
}

std::optional<std::string> windows_candidate(std::string_view text) {
    for (std::size_t at = text.find(kWindowsMarker); at != std::string_view::npos;
         at = text.find(kWindowsMarker, at + 1)) {
        // The name must end at a quote. If a line break comes first, this occurrence is not in the
        // generated line shape and is skipped.
        const std::size_t end = text.find_first_of("\n\r\"", at + kWindowsMarker.size());
        if (end == std::string_view::npos || text[end] != '"') continue;
        // The name starts right after %~dp0, so it includes the marker's tarven-agent. For example
        // %~dp0tarven-agent-2.jar" --config gives tarven-agent-2.jar.
        const std::string_view name = text.substr(at + kWindowsNameOffset, end - at - kWindowsNameOffset);
        if (names_a_jar(name) && text.substr(end).starts_with(kWindowsAfterName)) return std::string(name);
    }
    return std::nullopt;
}

std::optional<std::string> posix_candidate(std::string_view text) {
    // Each occurrence is tried in turn, searching from one byte past the previous start, so an
    // earlier false match does not hide a later real one.
    for (std::size_t at = text.find(kPosixMarker); at != std::string_view::npos;
         at = text.find(kPosixMarker, at + 1)) {
        std::size_t end = at + kPosixMarker.size();
        while (end < text.size() && !is_ascii_space(text[end])) ++end;
        // A name that runs to the end of the text cannot be followed by --config, so this
        // occurrence is skipped.
        if (end == text.size()) continue;
        const std::string_view name = text.substr(at + kPosixNameOffset, end - at - kPosixNameOffset);
        if (names_a_jar(name) && text.substr(end).starts_with(kPosixAfterName)) return std::string(name);
    }
    return std::nullopt;
}

}  // namespace

std::string posix_start_script(std::string_view jar_name) {
    std::string text = "#!/bin/sh\ncd \"$(dirname \"$0\")\" || exit 1\nexec java -jar ";
    text += jar_name;
    text += " --config ";
    text += kAgentConfigName;
    text += '\n';
    return text;
}

std::string windows_start_script(std::string_view jar_name) {
    std::string text = "@echo off\r\ntitle Tarven server\r\njava -jar \"%~dp0";
    text += jar_name;
    text += "\" --config \"%~dp0";
    text += kAgentConfigName;
    text += "\"\r\npause\r\n";
    return text;
}

bool is_generated_start_script(std::string_view text, bool windows) {
    const std::optional<std::string> jar = windows ? windows_candidate(text) : posix_candidate(text);
    if (!jar) return false;
    // Comparing the whole rebuilt text rejects any extra line, changed line end or different
    // configuration name.
    return text == (windows ? windows_start_script(*jar) : posix_start_script(*jar));
}

}  // namespace tarven::inst

#include "serverfolder/start_script_text.hpp"

#include <optional>

namespace tarven::inst {
namespace {

constexpr std::string_view kWindowsMarker = "%~dp0tarven-agent";
constexpr std::size_t kWindowsNameOffset = 5;  // just after "%~dp0"
constexpr std::string_view kWindowsNameEnds = "\n\r\"";
constexpr std::string_view kWindowsAfterName = "\" --config";
constexpr std::string_view kPosixMarker = "exec java -jar tarven-agent";
constexpr std::size_t kPosixNameOffset = 15;  // just after "exec java -jar "
constexpr std::string_view kPosixNameEnds = "\t\n\v\f\r ";  // ASCII white space
constexpr std::string_view kPosixAfterName = " --config";
constexpr std::size_t kShortestJarName = 16;  // "tarven-agent" + ".jar"

bool names_a_jar(std::string_view name) {
    return name.size() >= kShortestJarName && name.ends_with(".jar");
}

// The first jar name in `text` that follows `marker` (from `name_offset`
// bytes into it) up to the first of `name_ends`, is followed by `after_name`
// and names a jar. The end found for one occurrence of the marker also
// serves every later occurrence that starts before it, so a text of
// repeated markers is scanned once, not once per marker.
std::optional<std::string> candidate_jar(std::string_view text, std::string_view marker, std::size_t name_offset,
                                         std::string_view name_ends, std::string_view after_name) {
    std::size_t end = 0;
    for (std::size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker, at + 1)) {
        const std::size_t name_searched_from = at + marker.size();
        if (end < name_searched_from) end = text.find_first_of(name_ends, name_searched_from);
        if (end == std::string_view::npos) return std::nullopt;  // no later occurrence has an end either
        const std::string_view name = text.substr(at + name_offset, end - at - name_offset);
        if (names_a_jar(name) && text.substr(end).starts_with(after_name)) return std::string(name);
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
    const std::optional<std::string> jar =
        windows ? candidate_jar(text, kWindowsMarker, kWindowsNameOffset, kWindowsNameEnds, kWindowsAfterName)
                : candidate_jar(text, kPosixMarker, kPosixNameOffset, kPosixNameEnds, kPosixAfterName);
    if (!jar) return false;
    return text == (windows ? windows_start_script(*jar) : posix_start_script(*jar));
}

}  // namespace tarven::inst

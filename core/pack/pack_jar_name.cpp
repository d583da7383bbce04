/*
 * Recognises pack module jar names of the form prefix, module, '-', version, "+mc", Minecraft
 * version, ".jar", with prefix "pravine-varro-" or "varro-", and splits them into those parts; any
 * other name gives nullopt. "varro-my-mod-2.0+mc1.21.jar" gives module "my-mod", version "2.0" and
 * Minecraft version "1.21".
 */
#include "pack/pack_jar_name.hpp"

#include <algorithm>

namespace tarven::inst {
namespace {

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

bool is_ascii_alnum(char c) { return is_ascii_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Letters and digits, with single '-' or '_' joining two of them.
bool is_module_name(std::string_view module) {
    if (module.empty() || !is_ascii_alnum(module.front()) || !is_ascii_alnum(module.back())) return false;
    for (std::size_t i = 0; i < module.size(); ++i) {
        const char c = module[i];
        if (is_ascii_alnum(c)) continue;
        if (c != '-' && c != '_') return false;
        // Indexes i-1 and i+1 stay in range because the first and last characters were tested as
        // alphanumeric; "a--b" fails here.
        if (!is_ascii_alnum(module[i - 1]) || !is_ascii_alnum(module[i + 1])) return false;
    }
    return true;
}

}  // namespace

bool is_version_char(char c) { return is_ascii_alnum(c) || c == '.' || c == '_'; }

bool is_plain_version(std::string_view text) {
    // Versions must start with a digit and hold only letters, digits, '.' and '_'.
    return !text.empty() && is_ascii_digit(text.front()) && std::all_of(text.begin(), text.end(), is_version_char);
}

std::optional<PackJarName> parse_pack_jar_name(std::string_view name) {
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) return std::nullopt;
    std::string_view prefix;
    if (name.size() > 13 && name.starts_with("pravine-varro-")) {
        prefix = name.substr(0, 14);
    } else if (name.size() >= 6 && name.starts_with("varro-")) {
        prefix = name.substr(0, 6);
    } else {
        return std::nullopt;
    }
    if (name.size() - prefix.size() < 4 || !name.ends_with(".jar")) return std::nullopt;
    const std::string_view body = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    const std::size_t plus = body.find('+');
    // The first '+' splits the name; a second '+' lands in the Minecraft version and fails
    // is_plain_version.
    if (plus == std::string_view::npos || body.substr(plus + 1, 2) != "mc") return std::nullopt;
    const std::string_view minecraft_version = body.substr(plus + 3);
    if (!is_plain_version(minecraft_version)) return std::nullopt;
    const std::string_view head = body.substr(0, plus);
    // The last '-' separates the version, so the module part may itself contain '-'.
    const std::size_t dash = head.rfind('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view module = head.substr(0, dash);
    const std::string_view version = head.substr(dash + 1);
    if (!is_module_name(module) || !is_plain_version(version)) return std::nullopt;
    return PackJarName{std::string(prefix), std::string(module), std::string(version), std::string(minecraft_version),
                       std::string(name)};
}

}  // namespace tarven::inst

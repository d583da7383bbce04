/*
 * Reads "server-port" the way a Java server would. The file's bytes are widened as ISO-8859-1 into
 * UTF-16 and parsed as a properties text, then the value is trimmed and parsed by Integer.parseInt
 * rules. Every failure except a malformed properties text falls back to 25565.
 */
#include "serverfolder/server_port.hpp"

#include "fs/path.hpp"
#include "i18n/properties.hpp"
#include "serverfolder/agent_setup_error.hpp"
#include "serverfolder/file_tests.hpp"
#include "serverfolder/start_scripts.hpp"
#include "text/java_chars.hpp"
#include "text/utf.hpp"

namespace tarven::inst {
namespace {

// Trims units at or below U+0020 from both ends, as Java's String.trim does, so control characters
// go too.
std::u16string_view trim_units(std::u16string_view text) {
    while (!text.empty() && text.front() <= u' ') text.remove_prefix(1);
    while (!text.empty() && text.back() <= u' ') text.remove_suffix(1);
    return text;
}

}  // namespace

bool parse_java_int(std::u16string_view text, std::int32_t& value) {
    bool negative = false;
    if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    // A lone "+" or "-" leaves nothing to parse and is refused, as is an empty text.
    if (text.empty()) return false;
    // Accumulated as a negative number, so that the lowest int fits.
    const std::int64_t limit = negative ? -std::int64_t{2147483648} : -std::int64_t{2147483647};
    std::int64_t result = 0;
    for (const char16_t unit : text) {
        std::int32_t digit = 0;
        if (!java::digit10(unit, &digit)) return false;
        // result is never below the limit before this step, so multiplying by 10 stays far inside
        // 64 bits.
        result = result * 10 - digit;
        if (result < limit) return false;
    }
    // Negating back cannot overflow, because a positive result is at most 2147483647 in size.
    value = static_cast<std::int32_t>(negative ? result : -result);
    return true;
}

std::int32_t read_server_port(const Fs& fs, std::string_view folder) {
    const std::string path = path_join(folder, "server.properties");
    // A missing path or a folder named server.properties gives the default without a read.
    if (!is_regular_file(fs, path)) return kDefaultServerPort;
    std::string bytes;
    try {
        bytes = fs.read_all(path, kServerTextFileMaxBytes);
    } catch (const IoError&) {
        return kDefaultServerPort;
    }
    // A properties file is ISO-8859-1: every byte is the unit of its value.
    std::u16string text(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) text[i] = static_cast<unsigned char>(bytes[i]);
    i18n::MessageCatalog properties;
    try {
        properties = i18n::parse_properties(text);
    } catch (const i18n::PropertiesError& error) {
        // The one failure that is passed on: the properties parser's message becomes the
        // AgentSetupError text.
        throw AgentSetupError(error.what());
    }
    const auto found = properties.find("server-port");
    if (found == properties.end()) return kDefaultServerPort;
    std::int32_t port = 0;
    // The stored value is UTF-8 and is turned back into UTF-16 units, so digits of any script are
    // recognised.
    if (!parse_java_int(trim_units(java::utf8_to_utf16(found->second)), port)) return kDefaultServerPort;
    // A well-formed number outside 1..65535, such as "0" or "70000", also gives the default.
    return port >= 1 && port <= 65535 ? port : kDefaultServerPort;
}

}  // namespace tarven::inst

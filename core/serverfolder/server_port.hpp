#pragma once

// The port a dedicated server listens on, from its server.properties.

#include <cstdint>
#include <string_view>

#include "fs/fs.hpp"

namespace tarven::inst {

inline constexpr std::int32_t kDefaultServerPort = 25565;

// "server-port" read by Java's Properties and Integer.parseInt rules. A
// missing or unreadable file, a missing key or a value that is no port in
// 1..65535 gives 25565. Throws AgentSetupError only when the file is not a
// properties text at all (a malformed \u escape).
std::int32_t read_server_port(const Fs& fs, std::string_view folder);

// Java's Integer.parseInt on UTF-16 units: one optional sign, then decimal
// digits of any script, within 32 bits; false for anything else.
bool parse_java_int(std::u16string_view text, std::int32_t& value);

}  // namespace tarven::inst

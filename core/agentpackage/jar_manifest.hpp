#pragma once

// A jar's META-INF/MANIFEST.MF read exactly as Java's java.util.jar.Manifest
// reads it, for the one header this program needs: the main section's
// Implementation-Version. A manifest Java would refuse gives no version.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarven::inst::agentpackage {

// Java's line reading over manifest bytes: lines end at LF, CR or CRLF and
// pass through a 512-byte line buffer, so a CRLF whose LF would be the 513th
// byte counts as two line ends (the second making an empty line).
class ManifestLineReader {
public:
    enum class Line { read, end, too_long };

    explicit ManifestLineReader(std::string_view bytes) noexcept : bytes_(bytes) {}

    // The next line with its line end. A last line without one is dropped
    // (end); 512 bytes without a line end are too_long.
    Line next(std::string& line);

    // The next byte, or -1 at the end.
    int peek() const noexcept;

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

// Reads one section's headers up to an empty line or the end; gives false for
// a manifest Java refuses. The last Implementation-Version header (name in
// any letter case) goes to `version` when one is given.
bool parse_jar_manifest(ManifestLineReader& reader, std::optional<std::string>* version);

// The main section's Implementation-Version of a whole manifest, trimmed;
// none when the manifest is refused or the value is missing or blank.
std::optional<std::string> manifest_implementation_version(std::string_view bytes);

}  // namespace tarven::inst::agentpackage

// Python's json module as the judge of the JSON texts the core writes.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/text/oracle_run.hpp"

namespace tarven::test {

// For each text, Python's compact re-writing of it (json.dumps of json.loads
// with "," and ":" separators), which equals the text whenever the text is
// pure ASCII JSON escaped the way the core escapes (no \b or \f in it).
// Nothing when Python is missing; a text Python refuses gives an empty list.
inline std::optional<std::vector<std::string>> python_redump(const std::vector<std::string>& texts) {
    const auto python = find_python3();
    if (!python) return std::nullopt;
    std::string lines;
    for (const std::string& text : texts) lines += text + "\n";
    const ScratchFile input(lines);
    const std::string program = std::string(TARVEN_SOURCE_DIR) + "/core/tests/changelog/oracles/redump_json.py";
    const auto output = run_and_capture(*python + " " + program + " " + input.path().string());
    std::vector<std::string> redumped;
    if (!output) return redumped;
    std::istringstream stream(*output);
    for (std::string line; std::getline(stream, line);) redumped.push_back(line);
    return redumped;
}

}  // namespace tarven::test

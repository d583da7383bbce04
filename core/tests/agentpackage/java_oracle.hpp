// Runs AgentPackageOracle.java on a batch of cases: one JVM for them all.
#pragma once

#include <string>
#include <vector>

#include "support/hex_text.hpp"
#include "text/oracle_run.hpp"

namespace tarven::agenttest {

// Java's answer for each case, or nothing when there is no JDK here.
inline std::vector<std::string> java_answers(const std::string& reading, const std::vector<std::string>& cases) {
    std::string input = reading + "\n";
    for (const std::string& bytes : cases) input += test::hex_of(bytes) + "\n";
    return test::java_program_lines(
        std::string(TARVEN_SOURCE_DIR) + "/core/tests/agentpackage/AgentPackageOracle.java", input);
}

}  // namespace tarven::agenttest

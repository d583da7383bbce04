// Python's json module as the oracle for the JSON texts the core hands out:
// Python reads the text and writes it back in a canonical form, which for
// the core's compact ASCII output must give the same bytes again.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/text/oracle_run.hpp"

namespace tarven::test {

// The text as Python's json.loads reads it (strictly ASCII input) and
// json.dumps writes it back compactly with ASCII escapes and members in order.
inline std::string python_canonical_json(std::string_view text) {
    const auto output = run_python_script(
        "import json,sys\n"
        "t=sys.stdin.buffer.read().decode('ascii')\n"
        "sys.stdout.write(json.dumps(json.loads(t),separators=(',',':')))",
        text);
    if (!output) {
        ADD_FAILURE() << "python3 is needed as the JSON oracle";
        return {};
    }
    return *output;
}

// Expects `text` to be pure ASCII JSON that Python accepts and writes back
// unchanged (so no white space, and escapes in Python's lower-case form).
inline void expect_python_round_trip(std::string_view text) {
    EXPECT_EQ(python_canonical_json(text), text);
}

}  // namespace tarven::test

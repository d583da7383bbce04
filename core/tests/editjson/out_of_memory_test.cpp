// Fails the n-th allocation of one call, for every n until the call gets
// through, to show that running out of memory anywhere gives status 5 with
// "out of memory", hands nothing out and (under LeakSanitizer) leaks nothing.

#include <tarven/editjson.h>

#include <gtest/gtest.h>

#include <string>

#include "allocation_limit.hpp"

namespace tarven::editjson {
namespace {

TEST(EditJsonApply, RunningOutOfMemoryAnywhereGivesStatusFive) {
    const std::string document = R"({"name":"x","list":[1,{"a":true}],"n":1.50,"s":"caf\u00e9"})";
    const std::string edits = R"([{"op":"set","path":["list"],"type":"object"},)"
                              R"({"op":"set","path":["list","k"],"type":"string","value":"v"},)"
                              R"({"op":"remove","path":["n"]},{"op":"set","path":["d"],"type":"double","value":2}])";
    int failures_seen = 0;
    for (long budget = 0; budget < 100000; ++budget) {
        tarven_buffer out{};
        tarven_error error{};
        error.struct_size = sizeof error;
        testing::limit_allocations(budget);
        const int status = tarven_editjson_apply(document.data(), document.size(), edits.data(), edits.size(),
                                                 &out, &error);
        testing::limit_allocations(-1);
        if (status == TARVEN_OK) {
            EXPECT_GT(failures_seen, 10);
            EXPECT_NE(std::string(out.data, out.length).find("\"k\": \"v\""), std::string::npos);
            tarven_buffer_free(&out);
            return;
        }
        ++failures_seen;
        ASSERT_EQ(status, TARVEN_E_NO_MEMORY) << "budget " << budget << ": " << error.message;
        EXPECT_STREQ(error.message, "out of memory");
        EXPECT_EQ(out.data, nullptr);
    }
    FAIL() << "the call never got through";
}

}  // namespace
}  // namespace tarven::editjson

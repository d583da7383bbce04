#include "fs/joinable_entries.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

// Names as Linux keeps them on disk: a backslash is an ordinary byte there,
// while the join reads it as a separator.
TEST(JoinableEntries, PassOverExactlyTheNamesAJoinWouldSplit) {
    test::TestHost host;
    for (const char* name : {"plain.jar", "a\\b.jar", "..\\..\\victim.jar", "trailing\\", "a..b.jar",
                             "tab\tname.jar", "trailing dot.", "colon:name"}) {
        host.dir.write(std::string("f/") + name, "");
    }
    host.dir.write("f/sub\\dir/x", "");
    host.dir.write("f/sub/x", "");
    const std::vector<DirEntry> expected = {{"a..b.jar", FileKind::file},      {"colon:name", FileKind::file},
                                            {"plain.jar", FileKind::file},     {"sub", FileKind::folder},
                                            {"tab\tname.jar", FileKind::file}, {"trailing dot.", FileKind::file}};
    EXPECT_EQ(joinable_entries(Fs(host.context()), host.path("f")), expected);
}

}  // namespace
}  // namespace tarven::inst

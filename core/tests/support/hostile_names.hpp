// One table of names that must never reach the disk as a file name the way
// they are written, run against every reader that turns outside text into a
// file name or path: the manifest reader, zip extraction, the commit
// journal's confinement and the pack's owned list. Modelled on the hostile
// checkout names that version-control tools test against.
#pragma once

#include <string>
#include <vector>

namespace tarven::test {

struct HostileName {
    const char* label;
    std::string name;
    // As a path (not as one file name) it names a place inside the folder it
    // is read against: readers of paths may resolve it there instead of
    // refusing it. Readers of file names refuse every row.
    bool resolves_inside = false;
};

inline const std::vector<HostileName>& hostile_names() {
    static const std::vector<HostileName> names = {
        {"empty", "", true},
        {"dot", ".", true},
        {"dot_dot", ".."},
        {"parent", "../b.jar"},
        {"down_and_further_up", "a/../../b.jar"},
        {"up_and_back", "a/../b.jar", true},
        {"leading_dot_part", "./b.jar", true},
        {"empty_part", "a//b.jar", true},
        {"slash", "a/b.jar", true},
        {"backslash", "a\\b.jar", true},
        {"absolute", "/abs.jar"},
        {"absolute_backslash", "\\abs.jar"},
        {"drive", "C:x.jar"},
        {"drive_backslash", "C:\\x.jar"},
        {"stream", "b.jar:stream"},
        {"nul", std::string("a\0b.jar", 7)},
        {"control", "a\x01" "b.jar"},
        {"escape_sequence", "a\x1b[2Jb.jar"},
        {"tab", "a\tb.jar"},
        {"del", "a\x7f" "b.jar"},
        {"two_dots_inside", "a..b.jar"},
        {"trailing_dot", "b.jar."},
        {"trailing_dots", "b.jar..."},
        {"trailing_space", "b.jar "},
        {"overlong", std::string(252, 'a') + ".jar"},
    };
    return names;
}

}  // namespace tarven::test

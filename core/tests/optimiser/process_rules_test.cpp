// The protected test, the application key and the stat-field reader, on the
// examples the rules were written for.
#include <gtest/gtest.h>

#include "optimiser/proc_stat.hpp"
#include "optimiser/process_list.hpp"
#include "optimiser/process_rules.hpp"

namespace {

// One row of the protected-process table: the pid, name and path given to is_protected_process,
// and whether that process must be left alone.
struct ProtectedCase {
    std::int64_t pid;
    const char* name;
    const char* path;
    bool expected;
};

TEST(ProcessRules, ProtectedProcesses) {
    // The caller's own pid here; pids 0, 1, any negative pid and this one must all count as
    // protected even with an ordinary name and path, while pid 2 with the same name and path does
    // not.
    constexpr std::int64_t own = 500;
    // Path prefixes are matched without regard to case, so /USR/SBIN and c:\windows count, but
    // /usr/lib/x and C:\Win do not. Known names are protected wherever they live, with or without
    // a trailing .exe, but only as whole names: finder2, swaybg and a bare .exe are not.
    // kwin_wayland_wr is the 15-character form of the name that the kernel's comm field shows.
    const ProtectedCase cases[] = {
        {0, "top", "/usr/bin/top", true},
        {1, "top", "/usr/bin/top", true},
        {-7, "top", "/usr/bin/top", true},
        {own, "top", "/usr/bin/top", true},
        {2, "top", "/usr/bin/top", false},
        {600, "top", "", true},
        {600, "systemd-logind", "/usr/lib/systemd/systemd-logind", true},
        {600, "x", "/USR/SBIN/x", true},
        {600, "x", "/usr/libexec/x", true},
        {600, "x", "/bin/x", true},
        {600, "x", "/Library/Apple/x", true},
        {600, "x", "/usr/lib/x/x", false},
        {600, "x", "/usr/local/bin/x", false},
        {600, "x", "c:\\windows\\explorer2.exe", true},
        {600, "x", "C:\\Windows\\x", true},
        {600, "x", "C:\\Win\\x", false},
        {600, "gnome-shell", "/usr/bin/gnome-shell", true},
        {600, "Xorg", "/usr/local/bin/Xorg", true},
        {600, "explorer.EXE", "/home/u/explorer.EXE", true},
        {600, ".exe", "/home/u/.exe", false},
        {600, "finder", "/home/u/f", true},
        {600, "finder2", "/home/u/f", false},
        {600, "pipewire.exe", "/home/u/p", true},
        // Wayland compositors: pausing one freezes the desktop.
        {600, "sway", "/usr/bin/sway", true},
        {600, "Hyprland", "/usr/bin/Hyprland", true},
        {600, "kwin_wayland", "/usr/bin/kwin_wayland", true},
        {600, "kwin_wayland_wr", "/usr/bin/kwin_wayland_wrapper", true},
        {600, "mutter", "/usr/bin/mutter", true},
        {600, "weston", "/usr/bin/weston", true},
        {600, "labwc", "/usr/bin/labwc", true},
        {600, "river", "/usr/bin/river", true},
        {600, "wayfire", "/usr/bin/wayfire", true},
        {600, "niri", "/usr/bin/niri", true},
        {600, "Xwayland", "/usr/bin/Xwayland", true},
        {600, "swaybg", "/usr/bin/swaybg", false},
    };
    // Streaming pid, name and path after the check names the row that failed.
    for (const ProtectedCase& c : cases) {
        EXPECT_EQ(tarven::is_protected_process(c.pid, own, c.name, c.path), c.expected)
            << c.pid << " " << c.name << " " << c.path;
    }
}

// The listed key falls back to the last path component when app_key_of_path finds no application
// folder: /usr/bin/top gives "" and then "top", and a path ending in a slash gives "" both times.
struct KeyCase {
    const char* path;
    const char* key;     // app_key_of_path
    const char* listed;  // the key a listed process gets
};

TEST(ProcessRules, ApplicationKeys) {
    // A .app bundle gives its name without .app, and an empty bundle name gives nothing. Program
    // Files (in any case, also the x86 one) and AppData\Local\Programs give the folder after them,
    // but only if something follows that folder. /opt/<name>/ gives the name only with a further
    // component after it, and only in lower case.
    const KeyCase cases[] = {
        {"/Applications/Notes.app/Contents/MacOS/Notes", "Notes", "Notes"},
        {"Notes.app/x", "Notes", "Notes"},
        {"/x/.app/y", "", "y"},
        {"C:\\Program Files\\Vendor\\bin\\tool.exe", "Vendor", "Vendor"},
        {"C:\\PROGRAM FILES\\Vendor\\x.exe", "Vendor", "Vendor"},
        {"C:\\Program Files\\tool.exe", "", "tool.exe"},
        {"C:\\Program Files (x86)\\Old\\a.exe", "Old", "Old"},
        {"C:\\Users\\u\\AppData\\Local\\Programs\\App\\a.exe", "App", "App"},
        {"/opt/editor/bin/editor", "editor", "editor"},
        {"/opt/editor/lib/tool", "editor", "editor"},
        {"/opt//x", "", "x"},
        {"/opt/editor", "", "editor"},
        {"/OPT/editor/x", "", "x"},
        {"/usr/bin/top", "", "top"},
        {"/usr/bin/", "", ""},
        {"plain", "", "plain"},
        {"", "", ""},
    };
    // Each path goes through both functions, so a row shows how the listed key is built on top of
    // the plain key.
    for (const KeyCase& c : cases) {
        EXPECT_EQ(tarven::app_key_of_path(c.path), c.key) << c.path;
        EXPECT_EQ(tarven::listed_app_key(c.path), c.listed) << c.path;
    }
}

// Here the name between the first "(" and the last ")" itself holds parentheses and spaces.
// Counting from after the last ")", "S" is field 3 and 987654 is field 22. Asking past the end, or
// giving text without a ")", yields nullopt.
TEST(ProcessRules, StatFieldsAreCountedAfterTheLastParenthesis) {
    const std::string stat = "42 (a) b (c)) S 1 42 42 0 -1 4194304 1 2 3 4 5 6 7 8 20 0 1 0 987654 10 ";
    EXPECT_EQ(tarven::stat_field(stat, 3), "S");
    EXPECT_EQ(tarven::stat_field(stat, 22), "987654");
    EXPECT_EQ(tarven::stat_field(stat, 60), std::nullopt);
    EXPECT_EQ(tarven::stat_field("no parenthesis", 3), std::nullopt);
}

// A proc folder that does not exist yields an empty list, not an error or a throw.
TEST(ProcessRules, AProcFolderWithoutProcessesListsNothing) {
    EXPECT_TRUE(tarven::list_user_processes_in("/nonexistent-proc").empty());
}

}  // namespace

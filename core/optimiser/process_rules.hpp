// The two rules the optimiser applies to every process it lists: which
// application a program belongs to, and which programs must never be paused,
// focused or demoted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarven {

// The application key of an executable path, or the empty text. The first
// rule that yields a key wins:
//   - a bundle: the name before the first ".app/" ("/x/Notes.app/y" gives
//     "Notes"; once ".app/" occurs no later rule is tried);
//   - a program folder: the folder after "\program files (x86)\",
//     "\program files\" or "\appdata\local\programs\" (matched in any case,
//     returned in the path's own case) when another "\" follows it;
//   - "/opt/<key>/..." (case-sensitive).
std::string app_key_of_path(std::string_view path);

// True for processes that must never be touched: pids below 2 and our own,
// an unknown executable (empty path), system paths, and desktop and system
// services and display servers (X, Wayland compositors) by name.
bool is_protected_process(std::int64_t pid, std::int64_t own_pid, std::string_view name,
                          std::string_view path);

// ASCII letters folded to lower case, other bytes unchanged.
std::string ascii_lower(std::string_view text);

}  // namespace tarven

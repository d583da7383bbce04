// The user's folders as the environment names them, read afresh each time.
#pragma once

#include <optional>
#include <string>

namespace tarven {

// The variable's value; absent when it is unset or empty.
std::optional<std::string> environment_value(const char* name);

// HOME, else the password entry's home folder.
std::optional<std::string> home_folder();

// An absolute XDG_DATA_HOME, else HOME + "/.local/share" (a relative value
// is invalid and counts as unset).
std::optional<std::string> data_home_folder();

}  // namespace tarven

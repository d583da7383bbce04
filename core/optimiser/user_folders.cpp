/*
 * Reads the user's folder locations from the environment on every call; only the home folder falls
 * back to the password entry.
 */
#include "optimiser/user_folders.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace tarven {

std::optional<std::string> environment_value(const char* name) {
    const char* value = std::getenv(name);
    // An empty value counts as unset, so callers never build paths such as "/.cache" from an empty
    // HOME.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

std::optional<std::string> home_folder() {
    if (auto home = environment_value("HOME")) return home;
    const passwd* entry = ::getpwuid(::getuid());
    if (entry == nullptr || entry->pw_dir == nullptr || *entry->pw_dir == '\0') return std::nullopt;
    return std::string(entry->pw_dir);
}

std::optional<std::string> data_home_folder() {
    // A relative XDG_DATA_HOME falls through to HOME. With no HOME the result is absent, because
    // the password entry is not consulted here.
    if (auto data = environment_value("XDG_DATA_HOME"); data && data->front() == '/') return data;
    if (auto home = environment_value("HOME")) return *home + "/.local/share";
    return std::nullopt;
}

}  // namespace tarven

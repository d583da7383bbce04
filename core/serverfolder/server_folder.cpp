/*
 * Decides whether a folder is a server folder by trying the tests in order: a mods folder, then a
 * server jar among the plain entries, then a start script with a java line. Every file-layer error
 * counts as "not found", and the script test, which reads files, runs only when the others fail.
 */
#include "serverfolder/server_folder.hpp"

#include "fs/path.hpp"
#include "mods/mods_scan.hpp"
#include "serverfolder/file_tests.hpp"
#include "serverfolder/plain_entries.hpp"
#include "serverfolder/start_scripts.hpp"
#include "text/trim.hpp"

namespace tarven::inst {
namespace {

bool is_server_jar_name(std::string_view lower_name) {
    constexpr std::string_view prefix = "fabric-server";
    constexpr std::string_view suffix = ".jar";
    // Accepts exactly "server.jar", or a name that starts with "fabric-server" and ends with
    // ".jar". The size test makes "fabric-server.jar", 17 characters, the shortest such name.
    if (lower_name == "server.jar") return true;
    return lower_name.size() >= prefix.size() + suffix.size() && lower_name.starts_with(prefix) &&
           ends_with(lower_name, suffix);
}

}  // namespace

bool is_server_folder(const Fs& fs, std::string_view folder) {
    // An empty folder string is refused before any file-system call.
    if (folder.empty() || !is_directory(fs, folder)) return false;
    if (is_directory(fs, mods_folder_of(folder))) return true;
    std::vector<DirEntry> entries;
    try {
        entries = plain_entries(fs, folder);
    } catch (const IoError&) {
        return false;
    }
    for (const DirEntry& entry : entries) {
        if (is_server_jar_name(java::ascii_lower(entry.name)) &&
            is_regular_file(fs, path_join(folder, entry.name))) {
            return true;
        }
    }
    return has_java_start_script(fs, folder);
}

}  // namespace tarven::inst

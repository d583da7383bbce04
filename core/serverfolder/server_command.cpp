/*
 * Guesses a dedicated server's start command in three tiers: the first java line of the first
 * readable start script this program did not write, else the folder's only server jar, else a
 * fixed placeholder. Scripts are tried in find_start_scripts order, so a ".bat" comes before a
 * ".sh". Read and listing errors are swallowed, so detect_server_command always returns a guess.
 */
#include "serverfolder/server_command.hpp"

#include <optional>

#include "fs/path.hpp"
#include "serverfolder/command_line.hpp"
#include "serverfolder/file_tests.hpp"
#include "serverfolder/plain_entries.hpp"
#include "serverfolder/start_script_text.hpp"
#include "serverfolder/start_scripts.hpp"
#include "text/trim.hpp"

namespace tarven::inst {
namespace {

constexpr std::string_view kPlaceholderNote =
    "WARNING: no start script or server jar was found in this folder, so the command is a placeholder. "
    "Edit \"serverCommand\" before starting the agent.";

// Takes an ASCII-lowered name. "server.jar" counts, and so does "fabric-server" plus any rest
// without a Java line terminator, then ".jar". For example, "fabric-server-launch.jar" and
// "fabric-server.jar" (empty rest) both qualify.
bool is_server_jar_candidate(std::string_view lower_name) {
    constexpr std::string_view prefix = "fabric-server";
    if (!ends_with(lower_name, ".jar")) return false;
    // 4 is the length of ".jar", which the line above has already checked.
    const std::string_view stem = lower_name.substr(0, lower_name.size() - 4);
    if (stem == "server") return true;
    return stem.starts_with(prefix) && !holds_java_line_terminator(stem.substr(prefix.size()));
}

// A script this program wrote starts the agent, not the server: taking its
// java line as the server command would make the agent start itself.
bool is_own_script(std::string_view text, const StartScript& script) {
    // The flavour is chosen by the file's extension, not by what the text looks like.
    return is_generated_start_script(text, ends_with(java::ascii_lower(script.name), ".bat"));
}

std::optional<ServerCommandGuess> command_from_scripts(const Fs& fs, std::string_view folder) {
    for (const StartScript& script : find_start_scripts(fs, folder)) {
        std::string text;
        try {
            // A script that cannot be read or is not UTF-8 is skipped and the next script is
            // tried.
            text = read_script_text(fs, script.path);
        } catch (const std::exception&) {
            continue;
        }
        if (is_own_script(text, script)) continue;
        // Within a script, only the first line that yields tokens counts; a later script is
        // reached only when this one gives nothing.
        for (const std::string& line : script_lines(text)) {
            const std::optional<std::string> rest = java_command_of_line(line);
            if (!rest) continue;
            std::vector<std::string> tokens = split_command_line(*rest);
            // A trailing "pause" token is dropped, so `java -jar server.jar pause` gives "java",
            // "-jar", "server.jar".
            if (!tokens.empty() && is_pause_word(tokens.back())) tokens.pop_back();
            // A line of just "java pause" leaves no tokens, so the search moves on to the next
            // line.
            if (tokens.empty()) continue;
            ServerCommandGuess guess;
            // java_command_of_line removes the command word, so "java" is put back in lower case
            // whatever case the script used.
            guess.command.push_back("java");
            guess.command.insert(guess.command.end(), tokens.begin(), tokens.end());
            guess.guess_note = "The command was read from " + script.name + ".";
            return guess;
        }
    }
    return std::nullopt;
}

std::vector<std::string> server_jar_candidates(const Fs& fs, std::string_view folder) {
    std::vector<DirEntry> entries;
    try {
        entries = plain_entries(fs, folder);
    } catch (const IoError&) {
        // An unlistable folder gives no candidates, which leads to the placeholder.
        return {};
    }
    std::vector<std::string> names;
    for (const DirEntry& entry : entries) {
        // Only a regular file counts, so a folder named "server.jar" is passed over.
        if (is_server_jar_candidate(java::ascii_lower(entry.name)) &&
            is_regular_file(fs, path_join(folder, entry.name))) {
            names.push_back(entry.name);
        }
    }
    return names;
}

}  // namespace

ServerCommandGuess detect_server_command(const Fs& fs, std::string_view folder) {
    if (std::optional<ServerCommandGuess> from_script = command_from_scripts(fs, folder)) return *from_script;
    const std::vector<std::string> jars = server_jar_candidates(fs, folder);
    // Two or more candidate jars are treated like none, and both fall through to the placeholder.
    if (jars.size() == 1) {
        return {{"java", "-Xmx4G", "-jar", jars.front(), "nogui"},
                "The command was built from the server jar " + jars.front() + " (4 GB of memory, nogui).",
                false};
    }
    return {{"java", "-Xmx4G", "-jar", "fabric-server-launch.jar", "nogui"}, std::string(kPlaceholderNote), true};
}

}  // namespace tarven::inst

/*
 * Helpers that tests use to build jar files with outside programs: a shell runner that captures
 * output, shell quoting, and lookup of the Python and JDK jar programs. PythonJars builds from a
 * plan: it appends one text line per jar and one per entry. build then writes that plan into the
 * scratch folder, runs make_jars.py on it once, and removes and clears it, so a batch can follow.
 * build_with_jar_tool instead starts one background jar process per jar and waits for all of them.
 */
#include "jar_tools.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "support/hex_text.hpp"

namespace tarven::modstest {
namespace {

using test::hex_of;

// Missing parent folders are created first, so a path deep in a scratch tree can be written
// directly. Binary mode keeps the bytes untranslated.
void write_file(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::string run_capturing(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run: " << command;
        return output;
    }
    char buffer[65536];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, count);
    // pclose gives the command's exit status. A non-zero status is recorded as a test failure, but
    // the output read so far is still returned.
    const int status = ::pclose(pipe);
    EXPECT_EQ(status, 0) << "command failed: " << command;
    return output;
}

std::string shell_quote(std::string_view text) {
    std::string quoted = "'";
    // Each single quote becomes '\'' (close the quoted run, add an escaped quote, reopen), so it's
    // becomes 'it'\''s'.
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string tool(std::string_view name) {
    return shell_quote(std::string(TARVEN_SOURCE_DIR) + "/core/tests/mods/tools/" + std::string(name));
}

std::string python() {
    // Version shims on PATH can take seconds to start.
    return ::access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

void PythonJars::add(std::string path, JarEntries entries, bool deflated) {
    // Plan lines are tab-separated. A jar line gives the path and stored or deflated; each entry
    // line then gives a member name and its bytes as hex text, so the entry bytes never hold a raw
    // tab or newline.
    plan_ += "jar\t" + path + (deflated ? "\tdeflated\n" : "\tstored\n");
    for (const auto& [name, bytes] : entries) plan_ += "entry\t" + name + "\t" + hex_of(bytes) + "\n";
}

void PythonJars::add_padded(std::string path, std::string name, std::string_view bytes,
                            std::size_t length) {
    plan_ += "jar\t" + path + "\tdeflated\n";
    // The padded form adds the target length as a fourth field and is always deflated.
    plan_ += "entry\t" + name + "\t" + hex_of(bytes) + "\t" + std::to_string(length) + "\n";
}

void PythonJars::build() {
    const std::string plan = scratch_ + "/jars.plan";
    write_file(plan, plan_);
    run_capturing(python() + " " + tool("make_jars.py") + " " + shell_quote(plan));
    // Removing and clearing the plan after the run lets the same object collect and build a
    // further batch.
    std::filesystem::remove(plan);
    plan_.clear();
}

std::string jar_tool() {
    for (const char* candidate : {"/usr/bin/jar", "/usr/lib/jvm/default-java/bin/jar"}) {
        if (::access(candidate, X_OK) == 0) return candidate;
    }
    // Empty when neither of the two checked locations holds an executable jar program.
    return "";
}

void build_with_jar_tool(const std::string& scratch_folder,
                         const std::vector<std::pair<std::string, std::string>>& jar_and_metadata) {
    // One JVM per jar: started side by side, they cost about one start-up.
    std::string command;
    for (std::size_t i = 0; i < jar_and_metadata.size(); ++i) {
        const std::string content = scratch_folder + "/jar-content-" + std::to_string(i);
        write_file(content + "/fabric.mod.json", jar_and_metadata[i].second);
        // Each command ends in &, so all the jar processes run at once. The wait inside the braces
        // makes the shell finish only once they have all exited.
        command += jar_tool() + " --create --file " + shell_quote(jar_and_metadata[i].first) + " -C " +
                   shell_quote(content) + " fabric.mod.json & ";
    }
    run_capturing("{ " + command + "wait; }");
    for (const auto& [jar, metadata] : jar_and_metadata) {
        // A bare wait returns zero whatever the jobs did, so each jar's presence is checked
        // instead.
        EXPECT_TRUE(std::filesystem::is_regular_file(jar)) << "the jar tool did not write " << jar;
    }
}

}  // namespace tarven::modstest

// Peak memory of reading each document: the UTF-8 check plus the core's JSON
// reader, against nlohmann-json's DOM parser on the same bytes. Target:
// no more than nlohmann's on every document.
//
// Each read runs in a child process of its own. Once the document is in
// memory the child resets its peak resident size (Linux's clear_refs "5"), so
// the figure is how far the read raised the peak above the document itself.
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <string>

#include "json/json_reader.hpp"
#include "json_documents.hpp"
#include "text/utf.hpp"

namespace {

// A field of /proc/self/status in kB, or -1.
long status_kb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

bool reset_peak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

std::size_t read_with_core(const std::string& document) {
    if (!tarven::java::utf8_is_well_formed(document)) return 0;
    const tarven::JsonValue value = tarven::parse_json_utf8(document);
    return value.members().size() + value.elements().size();
}

std::size_t read_with_nlohmann(const std::string& document) { return nlohmann::json::parse(document).size(); }

// The peak's rise in kB while `read` runs in a child, or -1.
long peak_rise_kb(const std::string& document, std::size_t (*read)(const std::string&)) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        long rise = -1;
        if (reset_peak()) {
            const long before = status_kb("VmRSS");
            if (read(document) > 0) rise = status_kb("VmHWM") - before;
        }
        const bool sent = write(pipe_ends[1], &rise, sizeof rise) == static_cast<ssize_t>(sizeof rise);
        _exit(sent ? 0 : 1);
    }
    close(pipe_ends[1]);
    long rise = -1;
    if (child < 0 || ::read(pipe_ends[0], &rise, sizeof rise) != static_cast<ssize_t>(sizeof rise)) rise = -1;
    close(pipe_ends[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return rise;
}

}  // namespace

int main() {
    struct Document {
        const char* name;
        const std::string& (*text)();
    };
    const Document documents[] = {
        {"StringHeavy1MB", tarven::bench::string_heavy_document},
        {"NumberHeavy10MB", tarven::bench::number_heavy_document},
        {"NumberRecords10MB", tarven::bench::number_records_document},
        {"ManifestLike10MB", tarven::bench::manifest_like_document},
    };
    std::printf("%-20s %12s %12s %8s\n", "peak rise (MB)", "core", "nlohmann", "ratio");
    int failures = 0;
    for (const Document& document : documents) {
        const std::string& text = document.text();
        malloc_trim(0);  // the builder's garbage must not serve either reader
        const long core = peak_rise_kb(text, read_with_core);
        const long nlohmann = peak_rise_kb(text, read_with_nlohmann);
        if (core < 0 || nlohmann < 0) {
            std::printf("%-20s could not be measured\n", document.name);
            ++failures;
            continue;
        }
        std::printf("%-20s %12.1f %12.1f %8.2f\n", document.name, core / 1024.0, nlohmann / 1024.0,
                    nlohmann > 0 ? static_cast<double>(core) / static_cast<double>(nlohmann) : 0.0);
    }
    return failures == 0 ? 0 : 1;
}

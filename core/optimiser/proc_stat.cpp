#include "optimiser/proc_stat.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>

#include "fs/unique_fd.hpp"

namespace tarven {

namespace {

// Reads a whole small file (stat and comm files are far below 4 KiB).
std::optional<std::string> read_small_file(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) return std::nullopt;
    std::string text;
    char chunk[1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        text.append(chunk, static_cast<std::size_t>(got));
    }
    return text;
}

}  // namespace

std::optional<std::string> stat_field(std::string_view stat_text, int field) {
    const std::size_t close = stat_text.rfind(')');
    if (close == std::string_view::npos || field < 3) return std::nullopt;
    std::size_t pos = close + 1;
    for (int current = 3;; ++current) {
        while (pos < stat_text.size() && stat_text[pos] == ' ') ++pos;
        const std::size_t end = stat_text.find_first_of(" \n", pos);
        const std::size_t stop = end == std::string_view::npos ? stat_text.size() : end;
        if (pos >= stop) return std::nullopt;
        if (current == field) return std::string(stat_text.substr(pos, stop - pos));
        pos = stop;
    }
}

std::optional<StartTime> read_start_time(std::int64_t pid) {
    return read_start_time_at("/proc/" + std::to_string(pid));
}

std::optional<StartTime> read_start_time_at(const std::string& folder) {
    const auto text = read_small_file(folder + "/stat");
    if (!text) return std::nullopt;
    const auto field = stat_field(*text, 22);
    if (!field) return std::nullopt;
    StartTime value = 0;
    const auto [end, error] = std::from_chars(field->data(), field->data() + field->size(), value);
    if (error != std::errc{} || end != field->data() + field->size()) return std::nullopt;
    return value;
}

std::optional<std::string> read_first_line(const std::string& path) {
    auto text = read_small_file(path);
    if (!text) return std::nullopt;
    const std::size_t end = text->find('\n');
    if (end != std::string::npos) text->resize(end);
    return text;
}

}  // namespace tarven

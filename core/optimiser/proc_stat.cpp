/*
 * Reads single fields of a task's /proc stat file and other small proc files, each read whole
 * through a raw fd. stat_field counts blank-separated fields after the last ')' so that a command
 * name with blanks or parentheses cannot shift them, and numeric fields go through from_chars.
 * start_time_now turns the boot-time clock into the tick unit of start times so the two can be
 * compared.
 */
#include "optimiser/proc_stat.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <ctime>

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
        // A read error discards what was read so far rather than returning a partial text.
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        text.append(chunk, static_cast<std::size_t>(got));
    }
    return text;
}

// Field `field` of the stat file in `folder`, read as a decimal number.
template <typename Number>
std::optional<Number> numeric_stat_field(const std::string& folder, int field) {
    const auto text = read_small_file(folder + "/stat");
    if (!text) return std::nullopt;
    const auto digits = stat_field(*text, field);
    if (!digits) return std::nullopt;
    Number value = 0;
    const auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), value);
    // Trailing characters make the field invalid: "12a" gives nullopt, not 12.
    if (error != std::errc{} || end != digits->data() + digits->size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::string> stat_field(std::string_view stat_text, int field) {
    // The last ')' counts: for "1 (a) b) S 0" the fields start after "b)", so field 3 is "S".
    const std::size_t close = stat_text.rfind(')');
    if (close == std::string_view::npos || field < 3) return std::nullopt;
    std::size_t pos = close + 1;
    for (int current = 3;; ++current) {
        while (pos < stat_text.size() && stat_text[pos] == ' ') ++pos;
        const std::size_t end = stat_text.find_first_of(" \n", pos);
        const std::size_t stop = end == std::string_view::npos ? stat_text.size() : end;
        // Past the end, or a line end right at pos, the field does not exist: asking for field 60
        // of a 52-field text gives nullopt.
        if (pos >= stop) return std::nullopt;
        if (current == field) return std::string(stat_text.substr(pos, stop - pos));
        pos = stop;
    }
}

std::optional<StartTime> read_start_time(std::int64_t pid) {
    return read_start_time_at("/proc/" + std::to_string(pid));
}

std::optional<StartTime> read_start_time_at(const std::string& folder) {
    return numeric_stat_field<StartTime>(folder, 22);
}

std::optional<char> read_state(std::int64_t pid) {
    const auto text = read_small_file("/proc/" + std::to_string(pid) + "/stat");
    if (!text) return std::nullopt;
    const auto field = stat_field(*text, 3);
    if (!field || field->empty()) return std::nullopt;
    return field->front();
}

std::optional<std::int64_t> read_parent_at(const std::string& folder) {
    return numeric_stat_field<std::int64_t>(folder, 4);
}

StartTime start_time_now() {
    // The kernel counts start times in clock ticks of the boot-time clock.
    timespec now {};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    const auto ticks_per_second = static_cast<StartTime>(::sysconf(_SC_CLK_TCK));
    // With 100 ticks per second at 12.5 s this gives 1200 + 50 = 1250; the fraction of a tick is
    // truncated.
    return static_cast<StartTime>(now.tv_sec) * ticks_per_second +
           static_cast<StartTime>(now.tv_nsec) * ticks_per_second / 1000000000U;
}

std::optional<std::string> read_first_line(const std::string& path) {
    auto text = read_small_file(path);
    if (!text) return std::nullopt;
    const std::size_t end = text->find('\n');
    // Without a newline the whole text counts as the line.
    if (end != std::string::npos) text->resize(end);
    return text;
}

}  // namespace tarven

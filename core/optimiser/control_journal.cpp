/*
 * Writes and reads the optimiser's control journal, a line-based text that starts with a fixed
 * header and then holds the boot id, the owner process, the focus start time and the paused and
 * demoted processes. `journal_text` and `parse_journal` are inverse: lines that do not read are
 * skipped, and a wrong header yields an empty Journal. `JournalFile::keep_in` must succeed before
 * `save` does anything, since it fixes the folder, the owner, the file name and the boot id that
 * `save` writes under.
 */
#include "optimiser/control_journal.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <vector>

#include "fs/write_all.hpp"

namespace tarven {

namespace {

constexpr std::string_view header = "tarven optimiser journal 1";

// Runs of spaces count as one separator: "paused  12 345" gives "paused", "12" and "345".
std::vector<std::string_view> words_of(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        const std::size_t end = line.find(' ');
        words.push_back(line.substr(0, end));
        line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    }
    return words;
}

template <typename Number>
std::optional<Number> number_of(std::string_view word) {
    Number value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be the number, so "12x" or "+12" reads as nothing.
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// "<pid> <start time>" from words[1] and words[2].
std::optional<StartedProcess> process_of(const std::vector<std::string_view>& words) {
    if (words.size() < 3) return std::nullopt;
    const auto pid = number_of<std::int64_t>(words[1]);
    const auto start_time = number_of<StartTime>(words[2]);
    if (!pid || *pid < 1 || !start_time) return std::nullopt;
    return StartedProcess{*pid, *start_time};
}

void read_line(const std::vector<std::string_view>& words, Journal& journal) {
    if (words.empty()) return;
    const std::string_view kind = words[0];
    // Boot and focus-began lines need exactly one value, and the other kinds need a readable pid
    // of at least 1 and a start time. Unknown kinds are ignored, and a later line for the same pid
    // replaces the earlier one.
    if (kind == "boot" && words.size() == 2) {
        journal.boot_id = std::string(words[1]);
    } else if (kind == "focus-began" && words.size() == 2) {
        journal.record.focus_began = number_of<StartTime>(words[1]);
    } else if (const auto process = process_of(words)) {
        if (kind == "owner") {
            journal.owner = process;
        } else if (kind == "paused") {
            journal.record.paused[process->pid] = process->start_time;
        } else if (kind == "demoted") {
            DemotedProcess demoted{process->start_time, {}};
            for (std::size_t i = 3; i < words.size(); ++i) {
                // Thread ids that do not read are skipped, and the rest of the line still counts.
                if (const auto tid = number_of<std::int64_t>(words[i])) demoted.demotion.batch_before.insert(*tid);
            }
            journal.record.demoted[process->pid] = std::move(demoted);
        }
    }
}

void append_process(std::string& out, std::string_view kind, std::int64_t pid, StartTime start_time) {
    out.append(kind).append(" ").append(std::to_string(pid)).append(" ").append(std::to_string(start_time));
}

}  // namespace

std::string journal_file_name(const StartedProcess& owner) {
    // Example: owner pid 42 with start time 900 gives "optimiser-42-900.journal".
    return "optimiser-" + std::to_string(owner.pid) + "-" + std::to_string(owner.start_time) + ".journal";
}

std::string journal_text(const ControlRecord& record, const StartedProcess& owner, std::string_view boot_id) {
    std::string out(header);
    out.append("\nboot ").append(boot_id).append("\n");
    append_process(out, "owner", owner.pid, owner.start_time);
    out.push_back('\n');
    if (record.focus_began) out.append("focus-began ").append(std::to_string(*record.focus_began)).append("\n");
    for (const auto& [pid, start_time] : record.paused) {
        append_process(out, "paused", pid, start_time);
        out.push_back('\n');
    }
    for (const auto& [pid, demoted] : record.demoted) {
        append_process(out, "demoted", pid, demoted.start_time);
        for (const std::int64_t tid : demoted.demotion.batch_before) out.append(" ").append(std::to_string(tid));
        out.push_back('\n');
    }
    return out;
}

Journal parse_journal(std::string_view text) {
    Journal journal;
    std::size_t end = text.find('\n');
    // Any text whose first line is not exactly the header gives the default Journal.
    if (text.substr(0, end) != header) return journal;
    while (end != std::string_view::npos) {
        text.remove_prefix(end + 1);
        end = text.find('\n');
        // A last line without a newline is still read, because substr with npos takes the rest.
        read_line(words_of(text.substr(0, end)), journal);
    }
    return journal;
}

// An unreadable boot id becomes the empty string.
std::string current_boot_id() { return read_first_line("/proc/sys/kernel/random/boot_id").value_or(std::string()); }

bool JournalFile::keep_in(const std::string& folder) {
    UniqueFd opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    // The folder must be owned by the current user. Its descriptor is kept so that every later
    // save works relative to this same directory.
    if (!opened || ::fstat(opened.get(), &status) != 0 || status.st_uid != ::getuid()) return false;
    const auto own_start = read_start_time(::getpid());
    if (!own_start) return false;
    owner_ = StartedProcess{::getpid(), *own_start};
    name_ = journal_file_name(owner_);
    boot_id_ = current_boot_id();
    folder_ = std::move(opened);
    return true;
}

void JournalFile::save(const ControlRecord& record) const {
    if (!folder_) return;
    // An empty record leaves no journal behind.
    if (record.empty()) {
        ::unlinkat(folder_.get(), name_.c_str(), 0);
        return;
    }
    // A new file renamed over the old one: a crash leaves one whole journal.
    const std::string fresh = name_ + ".new";
    ::unlinkat(folder_.get(), fresh.c_str(), 0);
    // O_EXCL after removing a stale ".new" makes sure a fresh file is written, and O_NOFOLLOW
    // refuses a link in its place. If the open fails, the old journal stays as it was.
    const UniqueFd file(
        ::openat(folder_.get(), fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file) return;
    // On a failed write or rename the partial ".new" is removed and the previous journal is left
    // in place.
    if (!write_all(file.get(), journal_text(record, owner_, boot_id_)) ||
        ::renameat(folder_.get(), fresh.c_str(), folder_.get(), name_.c_str()) != 0) {
        ::unlinkat(folder_.get(), fresh.c_str(), 0);
    }
}

}  // namespace tarven

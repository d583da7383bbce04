/*
 * Builds the optimiser's JSON reports by appending to one string. Keys come from json_append_key,
 * texts from json_append_string_member, and numbers or null from the two append_optional helpers.
 * Commas are pushed between members by hand, so the output holds no whitespace and its member
 * order is fixed by the order of these calls.
 */
#include "optimiser/reports.hpp"

#include "json/json_writer.hpp"

namespace tarven {

void append_optional_u64(std::string& out, const std::optional<std::uint64_t>& value) {
    // std::to_string writes plain decimal, so 4096 appends "4096" and an absent value appends the
    // bare literal null.
    out += value ? std::to_string(*value) : "null";
}

void append_optional_i64(std::string& out, const std::optional<std::int64_t>& value) {
    out += value ? std::to_string(*value) : "null";
}

std::string process_report_json(const std::vector<ProcessInfo>& processes,
                                const std::optional<std::int64_t>& front,
                                const std::optional<std::int64_t>& focus,
                                const std::vector<std::int64_t>& paused) {
    std::string out = "{";
    json_append_key(out, "processes");
    out.push_back('[');
    // `first` is cleared by the first process written, not the first one listed, so protected
    // entries at the front leave no leading comma.
    bool first = true;
    for (const ProcessInfo& info : processes) {
        // Protected processes are dropped from this array only; front, focus and paused are
        // written as given, even when one names a protected pid.
        if (info.is_protected) continue;
        if (!first) out.push_back(',');
        first = false;
        out.push_back('{');
        json_append_key(out, "pid");
        out += std::to_string(info.pid);
        out.push_back(',');
        json_append_string_member(out, "name", info.name);
        out.push_back(',');
        json_append_string_member(out, "path", info.path);
        out.push_back(',');
        json_append_key(out, "rss");
        append_optional_u64(out, info.rss);
        out.push_back(',');
        json_append_string_member(out, "app", info.app);
        out.push_back(',');
        json_append_key(out, "start");
        append_optional_u64(out, info.start_time);
        out.push_back('}');
    }
    // Closes the process array and leads into "front"; with no unprotected process the array is
    // "[]".
    out += "],";
    json_append_key(out, "front");
    append_optional_i64(out, front);
    out.push_back(',');
    json_append_key(out, "focus");
    append_optional_i64(out, focus);
    out.push_back(',');
    json_append_key(out, "paused");
    out.push_back('[');
    // Comma only before the second and later pids, so an empty list gives "paused":[].
    for (std::size_t i = 0; i < paused.size(); ++i) {
        if (i > 0) out.push_back(',');
        out += std::to_string(paused[i]);
    }
    out += "]}";
    return out;
}

std::string scratch_report_json(const ScratchScan& scan) {
    std::string out = "{";
    json_append_key(out, "bytes");
    out += std::to_string(scan.bytes) + ",";
    json_append_key(out, "old_bytes");
    out += std::to_string(scan.old_bytes) + ",";
    json_append_key(out, "old_files");
    out += std::to_string(scan.old_files) + ",";
    json_append_key(out, "folders");
    out.push_back('[');
    for (std::size_t i = 0; i < scan.folders.size(); ++i) {
        if (i > 0) out.push_back(',');
        out.push_back('{');
        json_append_string_member(out, "path", scan.folders[i].path);
        out.push_back(',');
        json_append_key(out, "bytes");
        out += std::to_string(scan.folders[i].bytes);
        out.push_back('}');
    }
    out += "],";
    // json_append_string_array writes the key and the whole array, so only the closing brace
    // follows.
    json_append_string_array(out, "old_paths", scan.old_paths);
    out.push_back('}');
    return out;
}

std::string memory_report_json(const MemoryInfo& memory) {
    std::string out = "{";
    json_append_key(out, "available");
    // An unknown figure is written as null rather than 0.
    append_optional_u64(out, memory.available);
    out.push_back(',');
    json_append_key(out, "total");
    append_optional_u64(out, memory.total);
    out.push_back('}');
    return out;
}

}  // namespace tarven

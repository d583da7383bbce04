// The optimiser's three JSON reports: compact objects, members in a fixed
// order, texts in pure ASCII.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "optimiser/memory_info.hpp"
#include "optimiser/process_list.hpp"
#include "optimiser/scratch_scan.hpp"

namespace tarven {

// Appends the number, or null when absent.
void append_optional_u64(std::string& out, const std::optional<std::uint64_t>& value);
void append_optional_i64(std::string& out, const std::optional<std::int64_t>& value);

// {"processes":[{"pid","name","path","rss","app","start"}...],"front","focus","paused"};
// protected processes are left out.
std::string process_report_json(const std::vector<ProcessInfo>& processes,
                                 const std::optional<std::int64_t>& front,
                                 const std::optional<std::int64_t>& focus,
                                 const std::vector<std::int64_t>& paused);

// {"bytes","old_bytes","old_files","folders":[{"path","bytes"}...],"old_paths":[...]}
std::string scratch_report_json(const ScratchScan& scan);

// {"available","total"}
std::string memory_report_json(const MemoryInfo& memory);

}  // namespace tarven

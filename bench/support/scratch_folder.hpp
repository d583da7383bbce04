// Scratch folders for benchmark data, made once per run.
#pragma once

#include <string>

namespace tarven::bench {

// Makes a new folder named `prefix` followed by six random characters and
// returns its path; throws std::runtime_error when it cannot.
std::string make_scratch_folder(const std::string& prefix);

// Removes the folder and all it holds, ignoring any failure.
void remove_scratch_folder(const std::string& folder);

}  // namespace tarven::bench

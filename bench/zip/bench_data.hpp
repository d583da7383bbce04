#pragma once

#include <string>

namespace tarven::zipbench {

// About 16 MiB resembling a mod jar's contents: class-file-like binary
// stretches, JSON and text, and some incompressible bytes.
const std::string& sample_data();

// `data` compressed by zlib as raw DEFLATE at `level`.
std::string zlib_deflate(const std::string& data, int level);

}  // namespace tarven::zipbench

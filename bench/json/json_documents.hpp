// The documents the JSON reading benchmarks read, each built once per
// process from a fixed seed.
#pragma once

#include <string>

namespace tarven::bench {

// About 1 MB shaped like release notes.
const std::string& string_heavy_document();
// About 10 MB in one flat array of numbers.
const std::string& number_heavy_document();
// About 10 MB of records of numbers.
const std::string& number_records_document();
// About 10 MB shaped like a manifest.
const std::string& manifest_like_document();

}  // namespace tarven::bench

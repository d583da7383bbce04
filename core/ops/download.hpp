// The verified download with resume, for the C entry point and for the install
// operations that fetch their packages through it.
#pragma once

#include <tarven/tarven.h>

#include <memory>

#include "ops/operation.hpp"

namespace tarven {

// A new download of `params` (already copied by the versioned-record rule).
// Throws std::invalid_argument, in this order: a text view with a null pointer
// and a length; the user agent; "downloads need the host file system
// service"; "dest_path is required"; "expected_size must be above zero";
// "sha256_hex must be 64 hexadecimal digits"; "sha512_hex must be 128
// hexadecimal digits when present". The context must outlive the operation.
std::unique_ptr<Operation> make_download(const tarven_context& context,
                                         const tarven_download_params& params);

}  // namespace tarven

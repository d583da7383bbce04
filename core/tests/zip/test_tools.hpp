#pragma once

// Small helpers of the zip tests: running the outside programs (zip, jar,
// Python) that build test archives and reference streams, and whole files.

#include <filesystem>
#include <string>
#include <string_view>

namespace tarven::ziptest {

// True in AddressSanitizer builds, where big inputs take ten times longer:
// tests then keep one large case and drop the rest.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

// Runs a shell command; fails the calling test (with the command) when it exits non-zero.
void run_or_fail(const std::string& command);

// Quotes a text for the shell.
std::string shell_quote(std::string_view text);

// Path of a program kept in core/tests/zip/tools.
std::string tool_path(std::string_view name);

// The Python interpreter for the oracle programs.
std::string python();

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tarven::ziptest

#pragma once

// The installer's error family. Every file-layer failure is an IoError whose
// kind is the host's status (1 not found, 2 no space, 3 in use, 4 access
// denied, 5 input/output error, 6 already exists, 7 buffer too small), so
// callers can tell the cases apart and the C interface can map them.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarven::inst {

class IoError : public std::runtime_error {
public:
    IoError(int kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    int kind() const noexcept { return kind_; }

private:
    int kind_;
};

// Another writer holds the mods folder beyond the caller's deadline.
class LockedError : public IoError {
public:
    explicit LockedError(const std::string& message) : IoError(3, message) {}
};

// A package or placed file failed a size, digest or identity check.
class VerificationError : public IoError {
public:
    explicit VerificationError(const std::string& message) : IoError(5, message) {}
};

class HashMismatchError : public IoError {
public:
    explicit HashMismatchError(const std::string& message) : IoError(5, message) {}
};

// Installed jars that cannot live beside the package; `conflicts` holds their
// file names in the order found.
class ConflictError : public IoError {
public:
    ConflictError(const std::string& message, std::vector<std::string> conflicts)
        : IoError(5, message), conflicts_(std::move(conflicts)) {}
    const std::vector<std::string>& conflicts() const noexcept { return conflicts_; }

private:
    std::vector<std::string> conflicts_;
};

// An archive entry would land outside the folder it is extracted into.
class ZipSlipError : public IoError {
public:
    explicit ZipSlipError(const std::string& message) : IoError(5, message) {}
};

class ZipFormatError : public IoError {
public:
    explicit ZipFormatError(const std::string& message) : IoError(5, message) {}
};

class CancelledError : public std::runtime_error {
public:
    CancelledError() : std::runtime_error("cancelled") {}
};

class NotAPackRoot : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reason that ends a file-layer sentence, for a host status.
std::string_view io_error_kind_text(int kind) noexcept;

// Throws IoError(status, "<verb> <path>: <reason>").
[[noreturn]] void throw_io_error(int status, std::string_view verb, std::string_view path);

}  // namespace tarven::inst

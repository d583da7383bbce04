// The one way the desktop host reads a file it did not just write itself (a
// product list, a settings file, a cached album file): opened without waiting,
// read only when it is a regular file, and never past a cap, so that a FIFO,
// a device or a huge file can neither hang nor exhaust the program. Built on
// the host's reader (host/bounded_file.hpp), which the Qt-free host uses too.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

namespace tarven::qt {

struct RegularFileRead {
    enum class Status { Read, NotOpened, TooLarge };
    Status status = Status::NotOpened;
    QByteArray bytes;
};

// NotOpened also stands for a link at the path's last name (never followed),
// for anything that is not a regular file (a folder, a FIFO, a device) and
// for a read that failed.
RegularFileRead readRegularFile(const QString& path, std::int64_t maxBytes);

// readRegularFile for a file the program looks for at start (its settings):
// whatever is at `path` but is not read (no regular file, too large, not
// readable) reads as missing and is logged with the path; a file that does
// not exist is not logged.
RegularFileRead readSettingsFile(const QString& path, std::int64_t maxBytes);

// Reads the regular file at `path` into `buffer` (`capacity` bytes) and
// nowhere else, so that a caller holding a secret can wipe every copy.
// Read: the whole file, `size` bytes; TooLarge: the file fills the buffer
// (give one byte more than the largest size you accept); NotOpened as above.
RegularFileRead::Status readRegularFileInto(const QString& path, unsigned char* buffer, std::size_t capacity,
                                            std::size_t& size);

}  // namespace tarven::qt

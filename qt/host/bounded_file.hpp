// Reading a file this program did not write itself (a configuration file in a
// folder the user chose, a table of the kernel's): opened without waiting,
// read only when it is a regular file, and never past a cap, so that a FIFO,
// a device or a huge file can neither hang nor exhaust the program. A link
// at the file's own name is never followed (links among the folders above it
// are): whoever may write the folder could point it at any file of the
// user's. The Qt host's file reader is built on it, so there is one such
// reader.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace tarven::host {

enum class BoundedRead {
    read,        // the whole file
    not_opened,  // missing, a link, not a regular file (a folder, a FIFO, a device), or a failed read
    too_large,   // more bytes than the cap
};

// Reads the regular file `name`, taken relative to the open folder
// `folder_fd` (AT_FDCWD: the working folder; an absolute name ignores it),
// to its end, handing each piece to `append`, and never more than
// `max_bytes` in all. The file is read to its end rather than to the size it
// claims: /proc files claim 0 bytes, and a file may grow. After a result
// other than `read` the pieces handed over are not the whole file. `opened`,
// when given, receives the status of the file that was opened (its owner,
// its count of links), taken from its descriptor, whenever one was.
BoundedRead read_regular_file(int folder_fd, const char* name, std::uint64_t max_bytes,
                              const std::function<void(const char* data, std::size_t size)>& append,
                              struct stat* opened = nullptr);

// Reads the regular file `name` (relative to `folder_fd` as above) into
// `buffer` of `capacity` bytes and nowhere else, so that a caller holding a
// secret can wipe every copy. `read`: the whole file, `size` bytes;
// `too_large`: the file fills the buffer (give one byte more than the largest
// size you accept). `opened`, when given, receives the status of the file
// that was opened, as above.
BoundedRead read_regular_file_into(int folder_fd, const char* name, unsigned char* buffer,
                                   std::size_t capacity, std::size_t& size,
                                   struct stat* opened = nullptr);

}  // namespace tarven::host

// Listing folders and removing trees.

#include <algorithm>
#include <exception>

#include "fs/fs.hpp"
#include "fs/joinable_entries.hpp"
#include "fs/path.hpp"

namespace tarven::inst {

std::vector<DirEntry> Fs::list(std::string_view folder) const {
    // No exception may unwind through the host's frames: a failure inside the
    // callback stops the listing and is thrown again here.
    struct Listing {
        std::vector<DirEntry> entries;
        std::exception_ptr failure;
    } listing;
    const auto collect = [](void* into, const char* name, std::size_t length, std::uint32_t kind) -> int {
        auto& target = *static_cast<Listing*>(into);
        try {
            target.entries.push_back({std::string(name, length), static_cast<FileKind>(kind)});
            return 0;
        } catch (...) {
            target.failure = std::current_exception();
            return 1;
        }
    };
    const int status = service_->list_dir(service_->user, folder.data(), folder.size(), collect, &listing);
    if (listing.failure) std::rethrow_exception(listing.failure);
    if (status != 0) throw_io_error(status, "Cannot list", folder);
    // std::string compares through char_traits<char>, which orders bytes as unsigned.
    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    return std::move(listing.entries);
}

void Fs::remove_all(std::string_view path) const {
    switch (stat(path, false)) {
        case FileKind::missing:
            return;
        case FileKind::folder:
            // An entry the join cannot name is kept, and with it the folder,
            // whose removal then fails: what lies outside is never reached.
            for (const DirEntry& entry : joinable_entries(*this, path)) remove_all(path_join(path, entry.name));
            remove_folder(path);
            return;
        default:
            remove_file(path);
            return;
    }
}

}  // namespace tarven::inst

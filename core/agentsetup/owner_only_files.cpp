#include "agentsetup/owner_only_files.hpp"

#include <tarven/host_services.h>

#include "fs/path.hpp"

namespace tarven::inst {

bool host_offers_owner_only_files(const Fs& fs, std::string_view folder) {
    // "<folder>/." rather than "<folder>/": Linux answers an exclusive create
    // of a path with a trailing slash with EISDIR, which reads as an I/O
    // error, but of "." inside an existing folder with EEXIST.
    try {
        fs.open_output(path_join(folder, "."), open_private);  // nothing can be created there
        return true;
    } catch (const IoError& error) {
        return error.kind() != TARVEN_SERVICE_IO_ERROR;
    }
}

}  // namespace tarven::inst

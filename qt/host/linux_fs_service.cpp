/*
 * Builds the file-service record from the detail members; the fields are positional, so the list
 * must follow the order in which `tarven_fs_service` declares its members.
 */
#include "qt/host/linux_fs_service.hpp"

namespace tarven::host {

tarven_fs_service make_linux_fs_service() noexcept {
    using namespace detail;
    return tarven_fs_service{
        TARVEN_FS_SERVICE_SIZE, nullptr, fs_open,     fs_read,       fs_write,   fs_sync,
        fs_close,               fs_size, fs_rename,   fs_remove,     fs_make_dirs,
        fs_free_space,          fs_lock, fs_unlock,   fs_stat,       fs_list_dir,
        fs_remove_dir,          fs_read_at, fs_same_file,
    };
}

}  // namespace tarven::host

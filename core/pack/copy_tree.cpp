#include "pack/copy_tree.hpp"

#include <string>
#include <vector>

#include "fs/joinable_entries.hpp"
#include "fs/path.hpp"

namespace tarven::inst {
namespace {

enum class FileCopy { direct, through_temporary };

class TreeCopier {
public:
    TreeCopier(const Fs& fs, FileCopy mode) : fs_(fs), mode_(mode) {}

    void copy(const std::string& from, const std::string& to, bool reached_through_link) {
        switch (fs_.stat(from, true)) {
            case FileKind::folder:
                if (reached_through_link && leads_back(from)) {
                    // A backup already holds everything the link would add;
                    // putting one back over the pack must not quietly skip
                    // part of what the player asked to restore.
                    if (mode_ == FileCopy::through_temporary) {
                        throw IoError(5, "Cannot copy " + from +
                                             ": it is a symbolic link that leads back into a folder being copied.");
                    }
                    return;
                }
                copy_folder(from, to);
                return;
            case FileKind::file:
                copy_file(from, to);
                return;
            default:
                return;
        }
    }

private:
    // Without this a link such as a/loop -> a would be followed for ever.
    bool leads_back(const std::string& folder) const {
        for (const std::string& open : open_folders_) {
            if (fs_.same_file(folder, open)) return true;
        }
        return false;
    }

    void copy_folder(const std::string& from, const std::string& to) {
        fs_.create_folder(to);
        open_folders_.push_back(from);
        for (const DirEntry& entry : joinable_entries(fs_, from)) {
            copy(path_join(from, entry.name), path_join(to, entry.name), entry.kind == FileKind::symlink);
        }
        open_folders_.pop_back();
    }

    // Through a temporary name in both modes: a power cut during the copy
    // must not leave a partly written file under the destination's name.
    void copy_file(const std::string& from, const std::string& to) const {
        const std::string folder = parent_folder(to);
        if (!folder.empty()) fs_.create_folder(folder);
        const std::string temporary = to + ".tarven-tmp";
        try {
            fs_.copy_file(from, temporary, true);
            fs_.move(temporary, to, true);
        } catch (...) {
            const tarven_fs_service& service = fs_.service();
            service.remove(service.user, temporary.data(), temporary.size());
            throw;
        }
    }

    const Fs& fs_;
    FileCopy mode_;
    std::vector<std::string> open_folders_;
};

}  // namespace

void copy_tree(const Fs& fs, std::string_view from, std::string_view to) {
    TreeCopier(fs, FileCopy::direct).copy(std::string(from), std::string(to), false);
}

void copy_tree_into_place(const Fs& fs, std::string_view from, std::string_view to) {
    TreeCopier(fs, FileCopy::through_temporary).copy(std::string(from), std::string(to), false);
}

}  // namespace tarven::inst

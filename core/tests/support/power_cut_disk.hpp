// What a disk may hold after a power cut, given the file calls made so far.
//
// The model follows what the file service promises and nothing more: a
// file's bytes are durable once `sync` returns, a rename or a new folder once
// it returns (the service syncs the folder that now holds the name), and any
// other change of a folder's names (a create, a remove, a removed folder)
// only once a later rename or new folder there has synced it. Until then such a change may be undone
// by the cut, in any combination; bytes written since the last sync are lost
// or read back as garbage.
//
// FaultInjectingFs feeds it with every call it performs below its root; a
// test then asks for each variant's image and writes it over the root.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarven::test {

struct PowerCutVariant {
    // Unsynced bytes read back as garbage instead of being lost.
    bool garbage_tail = false;
    // Which unsettled name changes the cut undoes: none, all, or the one at
    // index `lost_one` among them.
    enum class Names { all_kept, all_lost, one_lost } names = Names::all_kept;
    int lost_one = -1;
};

// "names all kept, unsynced bytes lost": for failure messages.
std::string describe(const PowerCutVariant& variant);

class PowerCutDisk {
public:
    // Takes everything now below `root` as durable.
    explicit PowerCutDisk(std::string root);

    // Calls that were performed and succeeded, as the service saw them.
    void opened(void* handle, const std::string& path, std::uint32_t mode);
    void wrote(void* handle, std::string_view bytes);
    void synced(void* handle);
    void closed(void* handle);
    void renamed(const std::string& from, const std::string& to);
    void removed(const std::string& path);
    void made_dirs(const std::string& path);
    void removed_dir(const std::string& path);
    void locked(const std::string& path);

    // Name changes not yet made durable by a sync of their folder.
    int unsettled_count() const;
    // Every variant worth trying: names all kept, all lost and each single
    // one lost, each with unsynced bytes lost and with garbage.
    std::vector<PowerCutVariant> variants() const;
    // Replaces everything below the root with what the variant leaves.
    void write_image(const PowerCutVariant& variant) const;
    // What the variant leaves below `folder` (a path below the root; empty
    // for all of it), as text that is equal for two variants exactly when
    // their images are there: many variants of one cut leave the same image
    // (no unsynced bytes to garble, a lost name in a folder nobody reads).
    std::string image_key(const PowerCutVariant& variant, std::string_view folder = {}) const;

private:
    struct Inode {
        std::string content;  // as written
        std::string synced;   // as of the last sync
        bool truncated_since_sync = false;
    };
    enum class NodeKind { file, folder, link };
    struct Node {
        NodeKind kind = NodeKind::file;
        int inode = -1;           // files
        std::string link_target;  // links
    };
    using Tree = std::map<std::string, Node>;  // path below the root -> node
    enum class OpKind { create, remove, rename, make_folder, remove_folder };
    struct NameOp {
        OpKind kind;
        std::string path;
        std::string to;  // rename target
        Node node;       // what was created, removed or moved
        std::string folder;
        bool settled = false;
    };

    std::string relative(const std::string& path) const;
    bool below_root(const std::string& path) const;
    void record(NameOp op);
    void settle_folder(const std::string& folder);
    Tree replay(const PowerCutVariant& variant) const;
    std::string bytes_of(int inode, bool garbage_tail) const;

    std::string root_;
    std::vector<Inode> inodes_;
    Tree base_;
    Tree live_;
    std::vector<NameOp> ops_;
    std::unordered_map<void*, int> open_inodes_;
};

}  // namespace tarven::test

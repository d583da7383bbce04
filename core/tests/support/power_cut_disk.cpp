/*
 * Models what a disk may hold after a power cut. The constructor takes the root as the durable
 * base tree. The fault-injecting service then reports each performed call, which updates the live
 * tree and inode contents and appends name changes to an ordered log, some of them settled at once
 * by a folder sync. replay rebuilds a tree from the base by reapplying that log while dropping the
 * unsettled changes a variant loses, and image_key and write_image render the result, each file's
 * bytes chosen by bytes_of from its synced and written content.
 */
#include "support/power_cut_disk.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <tarven/host_services.h>

namespace tarven::test {
namespace {

namespace stdfs = std::filesystem;

// Fill byte for every unsynced byte in a garbage-tail variant.
constexpr char kGarbage = '\xA5';

// Folder part of a root-relative path, empty for a name directly below the root: "a/b/c" gives
// "a/b", "c" gives "".
std::string parent_of(const std::string& relative) {
    const std::size_t slash = relative.rfind('/');
    return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

// True only for paths strictly inside `folder`: the character after the prefix must be '/', so
// "ab/x" is not below "a" and "a" is not below itself.
bool is_below(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// Binary mode keeps the file's bytes exactly as stored.
std::string read_whole(const stdfs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace

// For one_lost the index counts among unsettled changes only: lost_one 2 with garbage gives "names
// kept but #2, unsynced bytes garbage".
std::string describe(const PowerCutVariant& variant) {
    std::string text = "names ";
    switch (variant.names) {
        case PowerCutVariant::Names::all_kept: text += "all kept"; break;
        case PowerCutVariant::Names::all_lost: text += "all lost"; break;
        case PowerCutVariant::Names::one_lost: text += "kept but #" + std::to_string(variant.lost_one); break;
    }
    return text + (variant.garbage_tail ? ", unsynced bytes garbage" : ", unsynced bytes lost");
}

// The root is normalized and stripped of trailing slashes (a lone "/" is kept) so that relative()
// can cut exactly root_.size() + 1 characters.
PowerCutDisk::PowerCutDisk(std::string root) : root_(stdfs::path(std::move(root)).lexically_normal().string()) {
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
    // Every entry already on disk becomes durable base state; a file's content is stored as both
    // written and synced, so no variant garbles or drops it.
    for (const stdfs::directory_entry& entry : stdfs::recursive_directory_iterator(root_)) {
        const std::string path = stdfs::relative(entry.path(), root_).string();
        // symlink_status classifies a link as a link rather than by what it points at.
        const stdfs::file_status status = entry.symlink_status();
        Node node;
        if (stdfs::is_symlink(status)) {
            node.kind = NodeKind::link;
            node.link_target = stdfs::read_symlink(entry.path()).string();
        } else if (stdfs::is_directory(status)) {
            node.kind = NodeKind::folder;
        } else {
            const std::string content = read_whole(entry.path());
            inodes_.push_back({content, content, false});
            node.inode = static_cast<int>(inodes_.size()) - 1;
        }
        base_[path] = node;
    }
    // base_ stays fixed for replay, while live_ tracks every recorded change so later calls can
    // look names up.
    live_ = base_;
}

// Paths are judged after lexical normalization, so "root/x/../y" counts by where it points; the
// root itself is not below the root.
bool PowerCutDisk::below_root(const std::string& path) const {
    return is_below(stdfs::path(path).lexically_normal().string(), root_);
}

// Strips root_ and the slash after it; callers check below_root first, so the substring start is
// in range.
std::string PowerCutDisk::relative(const std::string& path) const {
    return stdfs::path(path).lexically_normal().string().substr(root_.size() + 1);
}

namespace {

// Re-keys `from` and everything below it by swapping the path prefix: moving "a" to "b" turns
// "a/x/y" into "b/x/y". Children are collected and erased first and inserted only after the scan,
// so the loop never visits a re-keyed entry.
template <class Tree, class Node>
void move_subtree(Tree& tree, const std::string& from, const std::string& to, const Node& node) {
    std::vector<std::pair<std::string, Node>> moved;
    for (auto it = tree.begin(); it != tree.end();) {
        if (is_below(it->first, from)) {
            moved.emplace_back(to + it->first.substr(from.size()), it->second);
            it = tree.erase(it);
        } else {
            ++it;
        }
    }
    // The moved node overwrites any entry at `to`; entries already below `to` are not removed.
    tree.erase(from);
    tree[to] = node;
    for (auto& [path, child] : moved) tree[path] = child;
}

}  // namespace

// Applies the change to the live tree at once and logs it unsettled; replay reapplies the log in
// this same order.
void PowerCutDisk::record(NameOp op) {
    Tree& tree = live_;
    switch (op.kind) {
        case OpKind::create:
        case OpKind::make_folder: tree[op.path] = op.node; break;
        case OpKind::remove:
        case OpKind::remove_folder: tree.erase(op.path); break;
        case OpKind::rename: move_subtree(tree, op.path, op.to, op.node); break;
    }
    ops_.push_back(std::move(op));
}

// Marks every logged change in exactly this parent folder as durable, earlier ones included;
// changes in nested folders are not touched.
void PowerCutDisk::settle_folder(const std::string& folder) {
    for (NameOp& op : ops_) {
        if (op.folder == folder) op.settled = true;
    }
}

// Reads and paths outside the root are ignored. A write-mode open of a missing name, or of a
// non-file, makes a new inode and logs a create in its parent folder.
void PowerCutDisk::opened(void* handle, const std::string& path, std::uint32_t mode) {
    if (mode == TARVEN_OPEN_READ || !below_root(path)) return;
    const std::string name = relative(path);
    const auto found = live_.find(name);
    int inode = -1;
    if (found == live_.end() || found->second.kind != NodeKind::file) {
        inodes_.push_back({});
        inode = static_cast<int>(inodes_.size()) - 1;
        Node node;
        node.inode = inode;
        record({OpKind::create, name, {}, node, parent_of(name)});
    } else {
        inode = found->second.inode;
        // Only TARVEN_OPEN_WRITE empties an existing file; other writable modes keep its content.
        // The flag makes a garbage variant garble the whole written length, not just what lies
        // past the synced bytes.
        if (mode == TARVEN_OPEN_WRITE) {
            inodes_[inode].content.clear();
            inodes_[inode].truncated_since_sync = true;
        }
    }
    // Later write, sync and close calls find the inode by handle; unmapped handles, such as
    // read-only ones, have their writes ignored.
    open_inodes_[handle] = inode;
}

void PowerCutDisk::wrote(void* handle, std::string_view bytes) {
    if (const auto found = open_inodes_.find(handle); found != open_inodes_.end()) {
        // Writes are modeled as appends to the end of the content.
        inodes_[found->second].content += bytes;
    }
}

// Makes the current bytes durable; the file's name becomes durable only when its folder is
// settled.
void PowerCutDisk::synced(void* handle) {
    if (const auto found = open_inodes_.find(handle); found != open_inodes_.end()) {
        Inode& inode = inodes_[found->second];
        inode.synced = inode.content;
        inode.truncated_since_sync = false;
    }
}

// Unsynced bytes stay unsynced after a close.
void PowerCutDisk::closed(void* handle) { open_inodes_.erase(handle); }

void PowerCutDisk::renamed(const std::string& from, const std::string& to) {
    // A rename crossing the root's boundary, or of a name the live tree lacks, is not recorded.
    if (!below_root(from) || !below_root(to)) return;
    const std::string source = relative(from);
    const auto found = live_.find(source);
    if (found == live_.end()) return;
    const std::string target = relative(to);
    record({OpKind::rename, source, target, found->second, parent_of(target)});
    // The service syncs the target's folder: this rename and every earlier
    // change of that folder's names are durable now.
    settle_folder(parent_of(target));
}

void PowerCutDisk::removed(const std::string& path) {
    if (!below_root(path)) return;
    const std::string name = relative(path);
    const auto found = live_.find(name);
    // Folders are left to removed_dir.
    if (found == live_.end() || found->second.kind == NodeKind::folder) return;
    record({OpKind::remove, name, {}, found->second, parent_of(name)});
}

// Logs one make_folder per missing prefix, outermost first: for "a/b/c" with "a" present it logs
// "a/b", then "a/b/c", each settled at once.
void PowerCutDisk::made_dirs(const std::string& path) {
    if (!below_root(path)) return;
    const std::string name = relative(path);
    for (std::size_t end = 1; end <= name.size(); ++end) {
        // Stops only at a slash or the end, so every prefix is a whole path part.
        if (end < name.size() && name[end] != '/') continue;
        const std::string prefix = name.substr(0, end);
        if (live_.contains(prefix)) continue;
        Node node;
        node.kind = NodeKind::folder;
        record({OpKind::make_folder, prefix, {}, node, parent_of(prefix)});
        // The service syncs the folder holding each folder it creates.
        settle_folder(parent_of(prefix));
    }
}

void PowerCutDisk::removed_dir(const std::string& path) {
    if (!below_root(path)) return;
    const std::string name = relative(path);
    const auto found = live_.find(name);
    if (found == live_.end() || found->second.kind != NodeKind::folder) return;
    record({OpKind::remove_folder, name, {}, found->second, parent_of(name)});
}

// A lock of a missing name creates an empty file as an open would, and stays unsettled like any
// create until its folder is synced.
void PowerCutDisk::locked(const std::string& path) {
    if (!below_root(path)) return;
    const std::string name = relative(path);
    if (live_.contains(name)) return;
    inodes_.push_back({});
    Node node;
    node.inode = static_cast<int>(inodes_.size()) - 1;
    record({OpKind::create, name, {}, node, parent_of(name)});
}

int PowerCutDisk::unsettled_count() const {
    int count = 0;
    for (const NameOp& op : ops_) count += op.settled ? 0 : 1;
    return count;
}

// Per garbage setting this gives one variant with nothing unsettled, two with one unsettled change
// (one_lost would equal all_lost), and 2 + n with n above one: 3 unsettled changes give 10
// variants in all.
std::vector<PowerCutVariant> PowerCutDisk::variants() const {
    const int unsettled = unsettled_count();
    std::vector<PowerCutVariant> result;
    for (const bool garbage : {false, true}) {
        result.push_back({garbage, PowerCutVariant::Names::all_kept, -1});
        if (unsettled == 0) continue;
        result.push_back({garbage, PowerCutVariant::Names::all_lost, -1});
        for (int i = 0; unsettled > 1 && i < unsettled; ++i) {
            result.push_back({garbage, PowerCutVariant::Names::one_lost, i});
        }
    }
    return result;
}

// Starts from the durable base and reapplies the log in order; settled changes are always applied,
// unsettled ones unless the variant loses them.
PowerCutDisk::Tree PowerCutDisk::replay(const PowerCutVariant& variant) const {
    Tree tree = base_;
    int unsettled = 0;
    for (const NameOp& op : ops_) {
        if (!op.settled) {
            // lost_one counts only unsettled changes, so index 0 is the first unsettled change in
            // the log, whatever settled ones come before it.
            const bool lost = variant.names == PowerCutVariant::Names::all_lost ||
                              (variant.names == PowerCutVariant::Names::one_lost && unsettled == variant.lost_one);
            ++unsettled;
            if (lost) continue;
        }
        switch (op.kind) {
            case OpKind::create:
            case OpKind::make_folder: tree[op.path] = op.node; break;
            case OpKind::remove: {
                const auto found = tree.find(op.path);
                // A remove is skipped when its name is absent, as when its create was lost, or
                // names a folder.
                if (found != tree.end() && found->second.kind != NodeKind::folder) tree.erase(found);
                break;
            }
            case OpKind::remove_folder: {
                // The folder is erased only if the next key in sorted order is not below it, so a
                // folder that still holds entries is left in place.
                const auto next = tree.upper_bound(op.path);
                const bool empty = next == tree.end() || !is_below(next->first, op.path);
                if (empty) tree.erase(op.path);
                break;
            }
            case OpKind::rename: move_subtree(tree, op.path, op.to, op.node); break;
        }
    }
    // An entry whose folder's own name was lost is lost with it.
    for (auto it = tree.begin(); it != tree.end();) {
        const std::string parent = parent_of(it->first);
        const auto holder = tree.find(parent);
        // Names directly below the root are always reachable. The sorted map visits a parent
        // before its children, so an erased parent takes its whole subtree with it in this same
        // pass.
        const bool reachable = parent.empty() || (holder != tree.end() && holder->second.kind == NodeKind::folder);
        it = reachable ? std::next(it) : tree.erase(it);
    }
    return tree;
}

// Without garbage only the synced bytes survive. With garbage the written length is kept: 4 synced
// and 10 written bytes give the 4 synced ones then 6 garbage; after a truncation since the last
// sync all 10 are garbage.
std::string PowerCutDisk::bytes_of(int inode, bool garbage_tail) const {
    const Inode& file = inodes_[inode];
    if (!garbage_tail) return file.synced;
    if (file.truncated_since_sync) return std::string(file.content.size(), kGarbage);
    std::string bytes = file.synced;
    if (file.content.size() > bytes.size()) bytes.append(file.content.size() - bytes.size(), kGarbage);
    return bytes;
}

std::string PowerCutDisk::image_key(const PowerCutVariant& variant, std::string_view folder) const {
    // A name holds no NUL and a file's bytes are preceded by their length, so
    // no two images give the same text.
    std::string key;
    const std::string within(folder);
    for (const auto& [path, node] : replay(variant)) {
        // An empty `folder` keeps every entry; otherwise only the folder itself and entries
        // strictly below it count.
        if (!within.empty() && path != within && !is_below(path, within)) continue;
        key += path;
        key += '\0';
        switch (node.kind) {
            case NodeKind::folder: key += 'd'; break;
            case NodeKind::link: key += 'l' + node.link_target; break;
            case NodeKind::file: {
                const std::string bytes = bytes_of(node.inode, variant.garbage_tail);
                key += 'f' + std::to_string(bytes.size()) + ':' + bytes;
                break;
            }
        }
        key += '\0';
    }
    return key;
}

// Deletes everything below the root but not the root itself, then recreates the replayed tree.
// Sorted keys and the reachability pass in replay put each folder before its contents, so its
// parent always exists.
void PowerCutDisk::write_image(const PowerCutVariant& variant) const {
    const Tree tree = replay(variant);
    for (const stdfs::directory_entry& entry : stdfs::directory_iterator(root_)) stdfs::remove_all(entry.path());
    for (const auto& [path, node] : tree) {
        const stdfs::path where = stdfs::path(root_) / path;
        switch (node.kind) {
            case NodeKind::folder: stdfs::create_directory(where); break;
            case NodeKind::link: stdfs::create_symlink(node.link_target, where); break;
            case NodeKind::file: {
                std::ofstream out(where, std::ios::binary);
                const std::string bytes = bytes_of(node.inode, variant.garbage_tail);
                out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                // A failed open or write throws rather than leaving a partial image for the check
                // to read.
                if (!out) throw std::runtime_error("cannot write the power-cut image at " + where.string());
                break;
            }
        }
    }
}

}  // namespace tarven::test

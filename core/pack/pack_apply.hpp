#pragma once

// The guarded span of a whole-pack update, from unpacking to verification:
// every change it makes inside the pack root is first recorded in the undo
// log, which the caller runs when anything here throws.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fs/fs.hpp"
#include "pack/file_crc.hpp"
#include "pack/owned_list.hpp"
#include "pack/pack_undo.hpp"
#include "pack/pack_update.hpp"
#include "pack/pack_update_plan.hpp"
#include "zip/zip_archive.hpp"

namespace tarven::inst {

struct PackApplyFolders {
    std::string pack_root;
    std::string staging;
    std::string backup;  // named by the module-folder check's sentence
};

class PackApply {
public:
    PackApply(const Fs& fs, PackApplyFolders folders, const PackUpdatePlan& plan, PackUndo& undo,
              PackUpdateResult& result, const PackStageCallback& stage);

    // Steps "extract" to "verify-placed".
    void run(const ZipArchive& zip, std::string_view zip_path);

private:
    void report(const char* name) const;
    void collect_staged_files(const std::string& folder, const std::string& prefix);
    std::string target_of(const std::string& relative) const;
    void refuse_brand_jars() const;
    void place_all();
    void place_file(const std::string& relative);
    void set_player_file_aside(const std::string& full_target, const std::string& target);
    void remove_old();
    void sweep();
    void record_owned_list() const;
    void verify_placed() const;

    const Fs& fs_;
    PackApplyFolders folders_;
    const PackUpdatePlan& plan_;
    PackUndo& undo_;
    PackUpdateResult& result_;
    const PackStageCallback& stage_;
    OwnedListIndex old_index_;
    OwnedListIndex new_index_;
    std::map<std::string, SizeAndCrc> expected_entries_;
    std::vector<std::string> staged_files_;
    std::vector<std::string> placed_;  // normalised pack-relative targets
};

}  // namespace tarven::inst

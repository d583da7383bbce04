/*
 * Runs a brand install's journaled commit on the mods folder. plan_commit chooses every work name
 * and builds the uncommitted journal; commit then copies staged jars into parts, writes the
 * journal, moves stale jars aside, moves parts onto their targets, verifies the folder and
 * rewrites the journal as committed. Any failure in that stretch is reversed by undo_commit, and
 * the journal and parts are dropped only when everything went back. After success the asides,
 * parts and journal are removed, failures there being tolerated.
 */
#include "brandinstall/commit.hpp"

#include <set>

#include "brandinstall/content_checks.hpp"
#include "brandinstall/work_names.hpp"
#include "fs/path.hpp"
#include "fs/text.hpp"
#include "install/journal.hpp"
#include "install/journal_drop.hpp"
#include "mods/mods_scan.hpp"
#include "text/trim.hpp"

namespace tarven::inst {
namespace {

// Decided before anything is written; parts[i] is the part for placements[i], and the journal
// records the same names.
struct CommitPlan {
    std::string journal_path;
    std::vector<std::string> parts;  // one per placement
    Journal journal;
};

// A path with a TAB or line break would split its journal record, and a
// recovery would then misread it.
void require_recordable(std::string_view path, std::string_view mods) {
    if (path.find_first_of("\t\n\r") == std::string_view::npos) return;
    throw IoError(5, file_name(path) + " has a tab or line break in its name, which the install journal "
                                       "cannot record. Nothing in " + std::string(mods) + " was changed.");
}

CommitPlan plan_commit(const Fs& fs, std::string_view mods, const BrandInfo& brand,
                       const std::vector<Placement>& placements, const std::vector<std::string>& stale) {
    // The mods folder's own path is checked before any work name is chosen from it.
    require_recordable_mods_folder(mods);
    CommitPlan plan;
    const std::string prefix = ".tarven-" + brand.block + "-";
    plan.journal_path = path_join(mods, ".tarven-" + brand.block + ".journal");
    // Every work name starts with ".tarven-<block>-" and shares this one counter; parts are named
    // before asides.
    std::int32_t counter = 0;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        plan.parts.push_back(unique_work_name(fs, mods, prefix, ".jar.part", counter));
    }
    plan.journal.part_files = plan.parts;
    for (const std::string& path : stale) {
        require_recordable(path, mods);
        plan.journal.asides.push_back({path, unique_work_name(fs, mods, prefix, ".jar.old", counter)});
    }
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const std::string& target = placements[i].target;
        require_recordable(target, mods);
        // The flag stored with a place is true only when its target matches none of the stale
        // paths under same_path.
        bool replaces_stale = false;
        for (const std::string& path : stale) replaces_stale = replaces_stale || same_path(fs, path, target);
        plan.journal.places.push_back({target, !replaces_stale, plan.parts[i]});
    }
    return plan;
}

void copy_into_part(const Fs& fs, const std::string& source, const std::string& part) {
    OutputFile out = fs.open_output(part, open_exclusive);
    // The source is streamed chunk by chunk, and the part is flushed and closed before the journal
    // can name it.
    fs.for_each_chunk(source, [&](std::string_view chunk) { out.write(chunk); });
    out.flush();
    out.close();
}

std::size_t count_declaring(const Fs& fs, std::string_view mods, const ModIdList& ids) {
    return list_mod_jars(fs, mods, ids).size();
}

void check_installed_result(const Fs& fs, std::string_view mods, const ModIdList& own_ids, const BrandInfo& brand,
                            const std::vector<Placement>& placements, const std::string& display) {
    const std::vector<ModJar> own = list_mod_jars(fs, mods, own_ids);
    // Exactly one jar may declare one of the brand's own ids, and it must be the brand's own
    // target; a second copy fails here and so rolls back.
    if (own.size() != 1 || !same_path(fs, own.front().path, placements.front().target)) {
        throw IoError(5, "post-install verification failed: the folder holds " + std::to_string(own.size()) +
                             " jar(s) declaring a " + display +
                             " mod id, expected exactly 1 \u2014 the one just installed");
    }
    for (const JarEntry& entry : brand.jars) {
        // The main jar was covered above; each bundled dependency must also be declared by exactly
        // one jar.
        if (java::equals_ignore_case(entry.mod_id, brand.mod_id)) continue;
        const std::size_t count = count_declaring(fs, mods, {entry.mod_id});
        if (count != 1) {
            throw IoError(5, "post-install verification failed: the folder holds " + std::to_string(count) +
                                 " jar(s) declaring " + entry.mod_id +
                                 ", expected exactly 1 \u2014 Fabric refuses to load two jars declaring one "
                                 "mod id, and " + display + " does not load without it");
        }
    }
}

// True when the file is gone; one that stays is left for the next recovery.
bool remove_quietly(const Fs& fs, const std::string& path) {
    try {
        fs.remove_file(path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// True when the journal is gone; one that stays is left for the next recovery.
bool drop_journal_quietly(const Fs& fs, const std::string& journal_path) {
    try {
        drop_journal(fs, journal_path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

Placement make_placement(std::string_view staging_folder, std::string_view mods_folder, const JarEntry& jar) {
    return Placement{jar, path_join(staging_folder, jar.path), path_join(mods_folder, jar_target_name(jar))};
}

std::vector<std::string> undo_commit(const Fs& fs, const std::vector<std::string>& placed_targets,
                                     const std::vector<MovedAside>& moved_asides) {
    std::vector<std::string> not_put_back;
    // Targets go first so that a target sharing its name with a stale jar is gone before that jar
    // moves back, which does not replace.
    for (auto target = placed_targets.rbegin(); target != placed_targets.rend(); ++target) {
        try {
            fs.remove_file(*target);
        } catch (const IoError&) {
            // A failure is collected, not raised, so every other file still gets put back.
            not_put_back.push_back(file_name(*target));
        }
    }
    for (const MovedAside& moved : moved_asides) {
        try {
            fs.move(moved.aside, moved.stale, false);
        } catch (const IoError&) {
            not_put_back.push_back(file_name(moved.stale));
        }
    }
    return not_put_back;
}

BrandInstallResult commit(const Fs& fs, std::string_view mods_folder, const ModIdList& own_ids,
                          const BrandInfo& brand, const std::vector<Placement>& placements,
                          const std::vector<std::string>& stale, const std::vector<KeptJar>& kept,
                          const InstallOptions& options) {
    const std::string mods(mods_folder);
    const std::string display = brand_display_name(brand);
    CommitPlan plan = plan_commit(fs, mods, brand, placements, stale);
    if (options.on_stage) options.on_stage("commit");

    std::vector<MovedAside> moved;
    std::vector<std::string> placed;
    // Tells the failure path whether a journal exists that must be dropped before parts may go.
    bool journal_written = false;
    try {
        // Every part is on disk before the journal names it: recovery reads a
        // named part that is missing as one already moved onto its target,
        // and would otherwise take a file that stood there for a new jar.
        for (std::size_t i = 0; i < placements.size(); ++i) copy_into_part(fs, placements[i].source, plan.parts[i]);
        fs.write_atomically(plan.journal_path, format_journal(plan.journal));
        journal_written = true;
        for (const JournalAside& aside : plan.journal.asides) {
            try {
                // Does not replace: the aside name was chosen by unique_work_name, and a file
                // appearing there stops the commit.
                fs.move(aside.stale, aside.aside, false);
            } catch (const IoError& error) {
                throw IoError(5, "could not move " + file_name(aside.stale) + " out of the way (" +
                                     error_text(error) +
                                     ") \u2014 if Minecraft is running, close it and try again");
            }
            // Recorded only after the move succeeds, so undo_commit restores only jars that really
            // moved.
            moved.push_back({aside.stale, aside.aside});
        }
        for (std::size_t i = 0; i < placements.size(); ++i) {
            const std::string& target = placements[i].target;
            // Any stale jar here was moved aside above, so a file present now arrived during the
            // install.
            if (fs.stat(target, false) != FileKind::missing) {
                throw IoError(5, file_name(target) + " appeared in the folder while " + display +
                                     " was being installed");
            }
            fs.move(plan.parts[i], target, false);
            // Grows only after a successful move, so rollback deletes only files this commit put
            // in place.
            placed.push_back(target);
        }
        if (options.after_renames) options.after_renames();
        check_installed_result(fs, mods, own_ids, brand, placements, display);
        // The commit point: once this write lands, recovery completes the install rather than
        // undoing it; failures up to and during this write are rolled back below.
        plan.journal.committed = true;
        fs.write_atomically(plan.journal_path, format_journal(plan.journal));
    } catch (const std::exception& error) {
        const std::string reason = error_text(error);
        // Runs for any failure in the try, even before the journal was written, when placed and
        // moved are still empty.
        const std::vector<std::string> not_put_back = undo_commit(fs, placed, moved);
        if (not_put_back.empty()) {
            // The journal goes first: parts it still names must stay, for the
            // same reason they are made before it. Dropping it also makes the
            // removal of the placed jars durable before it is gone.
            if (!journal_written || drop_journal_quietly(fs, plan.journal_path)) {
                for (const std::string& part : plan.parts) remove_quietly(fs, part);
            }
            throw IoError(5, display + " could not be placed into " + mods + ": " + reason +
                                 ". The mods folder was put back exactly as it was.");
        }
        // The uncommitted journal still lists every aside, so the next recovery
        // finishes putting the folder back instead of deleting them as strays.
        // Its parts stay too: a target whose part still exists is never
        // mistaken for one this commit placed.
        throw IoError(5, display + " could not be placed into " + mods + ": " + reason +
                             ". Putting the folder back failed for [" + join_texts(not_put_back, ", ") +
                             "] \u2014 check that folder by hand before starting Minecraft.");
    }

    BrandInstallResult result;
    // Compared as normalised paths: a stale x.jar replaced by a placement targeting the same x.jar
    // is not reported as removed.
    std::set<std::string> targets;
    for (const Placement& placement : placements) targets.insert(normalised_path(placement.target));
    for (const MovedAside& pair : moved) {
        try {
            // Past the commit point an aside that cannot be deleted is only reported as leftover.
            fs.remove_file(pair.aside);
        } catch (const IoError&) {
            result.leftover.push_back(file_name(pair.aside));
        }
        if (!targets.contains(normalised_path(pair.stale))) result.removed.push_back(file_name(pair.stale));
    }
    // Every part was moved onto its target, so this only clears any that remain; the journal goes
    // last, after the files it names.
    for (const std::string& part : plan.parts) remove_quietly(fs, part);
    remove_quietly(fs, plan.journal_path);

    // The first placement is the brand's own jar, as the header requires.
    result.own_jar = placements.front().target;
    result.version = main_jar(brand).version;
    for (const Placement& placement : placements) result.installed.push_back(file_name(placement.target));
    result.kept = kept;
    return result;
}

}  // namespace tarven::inst

/*
 * Drives power-cut tests. Each cut point gets a fresh host, the laid-out files and a run whose
 * file service cuts power at that call, after which each image the cut may leave is written over
 * the host's folder and handed to a callback. for_each_power_cut visits them all, find_power_cut
 * stops at the first match, and expect_whole_old_or_new learns the call count from one uncut
 * reference run before checking a single file in every image.
 */
#include "support/power_cut_runs.hpp"

#include <exception>
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>

namespace tarven::test {

namespace {

// Walks the cuts and their images until `visit` answers false; returns the
// images the cuts walked may leave. An image equal (in `checked_folder`, or
// whole) to one already visited at the same cut is counted but not visited
// again: the check would see the very same folder and cut.
int walk_power_cuts(const std::function<void(TestHost&)>& lay_out, const std::function<void(TestHost&)>& run,
                    int calls, const PowerCutSearch& visit, std::string_view checked_folder) {
    int images = 0;
    for (int cut_at = 1; cut_at <= calls + 1; ++cut_at) {
        TestHost host;
        lay_out(host);
        // The same context and reset_log order as the reference run in expect_whole_old_or_new
        // keeps cut_at aligned with the calls counted there.
        host.context();
        host.fs.reset_log();
        host.fs.confine_to(host.dir.path());
        host.fs.power_cut_at(cut_at);
        try {
            run(host);
        } catch (const std::exception&) {
            // Everything from the cut on failed; what counts is the disk.
        }
        // Faults are cleared before images are written and checked, so the check's own recovery
        // calls run uncut.
        host.fs.clear_faults();
        const PowerCutDisk& disk = host.fs.power_cut_disk();
        // The set is fresh for each cut_at, so equal images at different cuts are each visited.
        std::unordered_set<std::string> visited;
        for (const PowerCutVariant& variant : disk.variants()) {
            // Every variant counts toward the returned total, visited or not.
            ++images;
            if (!visited.insert(disk.image_key(variant, checked_folder)).second) continue;
            SCOPED_TRACE("power cut at file call " + std::to_string(cut_at) + " of " + std::to_string(calls) +
                         ", " + describe(variant));
            disk.write_image(variant);
            // A false answer ends the whole walk, not just this cut.
            if (!visit(host, cut_at, variant)) return images;
        }
    }
    return images;
}

}  // namespace

int for_each_power_cut(const std::function<void(TestHost&)>& lay_out, const std::function<void(TestHost&)>& run,
                       int calls, const PowerCutCheck& check, std::string_view checked_folder) {
    // A search that never stops, so every distinct image is checked.
    return walk_power_cuts(lay_out, run, calls, [&](TestHost& host, int cut_at, const PowerCutVariant& variant) {
        check(host, cut_at, variant);
        return true;
    }, checked_folder);
}

bool find_power_cut(const std::function<void(TestHost&)>& lay_out, const std::function<void(TestHost&)>& run,
                    int calls, const PowerCutSearch& found) {
    bool hit = false;
    // The walk goes on while nothing is found; with no checked folder, images are compared whole.
    walk_power_cuts(lay_out, run, calls, [&](TestHost& host, int cut_at, const PowerCutVariant& variant) {
        hit = found(host, cut_at, variant);
        return !hit;
    }, {});
    return hit;
}

int expect_whole_old_or_new(const std::function<void(TestHost&)>& lay_out,
                            const std::function<void(TestHost&)>& run, const std::string& relative,
                            const std::optional<std::string>& old_bytes) {
    // The uncut reference run, without confine_to or power_cut_at, yields both the call count and
    // the new bytes.
    TestHost reference;
    lay_out(reference);
    reference.context();
    reference.fs.reset_log();
    run(reference);
    const std::string new_bytes = reference.dir.read(relative);
    EXPECT_NE(std::optional<std::string>(new_bytes), old_bytes) << "the run must change " << relative;
    return for_each_power_cut(lay_out, run, reference.fs.call_count(),
                              [&](TestHost& host, int, const PowerCutVariant&) {
                                  // A missing file passes only when there were no old bytes.
                                  if (!host.dir.exists(relative)) {
                                      EXPECT_FALSE(old_bytes.has_value()) << relative << " is gone";
                                      return;
                                  }
                                  const std::string bytes = host.dir.read(relative);
                                  // An empty old_bytes never equals a string, so then only the new
                                  // bytes pass.
                                  EXPECT_TRUE(bytes == new_bytes || bytes == old_bytes)
                                      << relative << " holds neither the old nor the new bytes: \"" << bytes
                                      << "\"";
                              });
}

}  // namespace tarven::test

// Runs a scenario cut short by a power cut at each of its file calls and hands
// every disk image the cut may leave to a check:
//
//   const int images = test::for_each_power_cut(lay_out, run, reference_calls,
//       [&](test::TestHost& host, int cut_at, const test::PowerCutVariant& variant) {
//           ... recover and compare; the host's faults are cleared ...
//       });
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "support/power_cut_disk.hpp"
#include "support/test_host.hpp"

namespace tarven::test {

using PowerCutCheck = std::function<void(TestHost& host, int cut_at, const PowerCutVariant& variant)>;
// Answers whether the image in the host's folder is the one sought.
using PowerCutSearch = std::function<bool(TestHost& host, int cut_at, const PowerCutVariant& variant)>;

// For cut points 1 to `calls` + 1 (the last one cuts after the run ended): a
// fresh host confined to its folder, `lay_out`, the run with the cut (its
// exceptions are expected and dropped), then for each variant the image
// written over the folder and `check` called inside a trace naming both; a
// variant that leaves the same image as an earlier one of its cut is not
// checked again. A check that reads only one folder names it in
// `checked_folder` (relative to the host's folder): images that agree there
// are then the same to it. Returns how many images the cuts may leave, such
// repeats included.
int for_each_power_cut(const std::function<void(TestHost&)>& lay_out, const std::function<void(TestHost&)>& run,
                       int calls, const PowerCutCheck& check, std::string_view checked_folder = {});

// The same walk, which stops at the first image for which `found` answers
// true: for a proof that some cut leaves a wrong image, where the rest of the
// walk would only repeat it. Returns whether one was found.
bool find_power_cut(const std::function<void(TestHost&)>& lay_out, const std::function<void(TestHost&)>& run,
                    int calls, const PowerCutSearch& found);

// For a run that replaces one file (`relative` below the host's folder): runs
// it once to learn its calls and the new bytes, then checks that after a cut
// at any call, in every image, the file holds the old bytes or the new ones,
// whole (missing instead of old when `old_bytes` is none). Returns how many
// images were checked.
int expect_whole_old_or_new(const std::function<void(TestHost&)>& lay_out,
                            const std::function<void(TestHost&)>& run, const std::string& relative,
                            const std::optional<std::string>& old_bytes);

}  // namespace tarven::test

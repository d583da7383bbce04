#include "support/power_cut_runs.hpp"

#include <exception>
#include <string>

#include <gtest/gtest.h>

namespace tarven::test {

int for_each_power_cut(const std::function<void(TestHost&)>& lay_out, const std::function<void(TestHost&)>& run,
                       int calls, const PowerCutCheck& check) {
    int images = 0;
    for (int cut_at = 1; cut_at <= calls + 1; ++cut_at) {
        TestHost host;
        lay_out(host);
        host.context();
        host.fs.reset_log();
        host.fs.confine_to(host.dir.path());
        host.fs.power_cut_at(cut_at);
        try {
            run(host);
        } catch (const std::exception&) {
            // Everything from the cut on failed; what counts is the disk.
        }
        host.fs.clear_faults();
        const PowerCutDisk& disk = host.fs.power_cut_disk();
        for (const PowerCutVariant& variant : disk.variants()) {
            SCOPED_TRACE("power cut at file call " + std::to_string(cut_at) + " of " + std::to_string(calls) +
                         ", " + describe(variant));
            disk.write_image(variant);
            check(host, cut_at, variant);
            ++images;
        }
    }
    return images;
}

}  // namespace tarven::test

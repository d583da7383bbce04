// Writing pravine.json under a power cut at any file call: the file is the
// old one or the new one, whole, never empty or mixed.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "pack/pack_state.hpp"
#include "support/power_cut_runs.hpp"

namespace tarven::inst {
namespace {

TEST(PackStatePowerCut, TheFileIsWholeOldOrWholeNew) {
    const std::optional<std::string> cases[] = {
        std::nullopt,
        std::string("{\n  \"pack_path\": \"old\"\n}\n"),
    };
    for (const std::optional<std::string>& old_bytes : cases) {
        SCOPED_TRACE(old_bytes ? "replacing the file" : "the first write");
        const auto lay_out = [&](test::TestHost& host) {
            if (old_bytes) host.dir.write("root/pravine.json", *old_bytes);
        };
        const auto write = [](test::TestHost& host) {
            PackState state;
            state.pack_path = "/games/mc";
            state.installed_pack_version = "2.1";
            state.auto_update_enabled = true;
            write_pack_state(Fs(host.context()), host.path("root/pravine.json"), state);
        };
        const int images = test::expect_whole_old_or_new(lay_out, write, "root/pravine.json", old_bytes);
        EXPECT_GT(images, 0);
        RecordProperty(old_bytes ? "power_cut_images_replacing" : "power_cut_images_first", images);
    }
}

}  // namespace
}  // namespace tarven::inst

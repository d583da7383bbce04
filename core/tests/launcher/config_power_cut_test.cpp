// Saving the launcher configuration under a power cut at any file call: the
// file is the old one or the new one, whole, never empty or mixed.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <tarven/tarven.h>

#include "support/power_cut_runs.hpp"

namespace {

constexpr const char* kConfig = "data/launcher-config.json";

TEST(ConfigPowerCut, TheSavedFileIsWholeOldOrWholeNew) {
    const std::optional<std::string> cases[] = {
        std::nullopt,                                            // the first save
        std::string("{\n  \"pack_path\": \"/old\",\n  \"language\": \"en\"\n}\n"),  // a replacement
    };
    for (const std::optional<std::string>& old_bytes : cases) {
        SCOPED_TRACE(old_bytes ? "replacing a saved file" : "the first save");
        const auto lay_out = [&](tarven::test::TestHost& host) {
            if (old_bytes) host.dir.write(kConfig, *old_bytes);
        };
        const auto save = [](tarven::test::TestHost& host) {
            const std::string path = host.path(kConfig);
            const std::string state = R"({"pack_path":"/mc","language":"de"})";
            tarven_config_save(host.context(), path.data(), path.size(), state.data(), state.size(), nullptr);
        };
        const int images = tarven::test::expect_whole_old_or_new(lay_out, save, kConfig, old_bytes);
        EXPECT_GT(images, 0);
        RecordProperty(old_bytes ? "power_cut_images_replacing" : "power_cut_images_first", images);
    }
}

}  // namespace

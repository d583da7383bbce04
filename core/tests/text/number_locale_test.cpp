// Number texts must read and print the same whatever LC_NUMERIC the host set
// from the environment; this runs them under a locale whose decimal point is ','.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "tests/text/oracle_run.hpp"
#include "text/number_text.hpp"

namespace tarven::java {
namespace {

bool decimal_point_is_comma() { return std::strcmp(std::localeconv()->decimal_point, ",") == 0; }

// Switches LC_NUMERIC to a ','-decimal locale, compiling one with localedef
// into a scratch folder when the system has none; restores "C" at the end.
class CommaDecimalLocale {
public:
    CommaDecimalLocale() {
        // The first installed locale whose decimal point really is ',' wins; a name that loads but
        // still uses '.' is passed over.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
            if (std::setlocale(LC_NUMERIC, name) != nullptr && decimal_point_is_comma()) {
                active_ = true;
                return;
            }
        }
        // Only this path sets folder_, so the destructor removes it and unsets LOCPATH just when a
        // folder was made; the pid keeps concurrent runs apart.
        folder_ = std::filesystem::temp_directory_path() / ("tarven-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        // The final `test -d` makes the command's result depend on whether the locale folder
        // appeared, not on localedef's own exit status.
        const std::string command = "localedef -c -i de_DE -f UTF-8 '" + (folder_ / "de_DE.UTF-8").string() +
                                    "' >/dev/null 2>&1; test -d '" + (folder_ / "de_DE.UTF-8").string() + "'";
        // When the command gives no result, active_ stays false and the test skips.
        if (!test::run_and_capture(command)) return;
        ::setenv("LOCPATH", folder_.c_str(), 1);
        // LOCPATH points the C library's locale lookup at the scratch folder, so it must be set
        // before this setlocale.
        active_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr && decimal_point_is_comma();
    }
    ~CommaDecimalLocale() {
        // Restores LC_NUMERIC to "C" even when the constructor changed nothing.
        std::setlocale(LC_NUMERIC, "C");
        if (!folder_.empty()) {
            ::unsetenv("LOCPATH");
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
        }
    }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;
    bool active() const { return active_; }

private:
    std::filesystem::path folder_;
    bool active_ = false;
};

TEST(NumberTextUnderCommaLocale, ReadsAndPrintsTheSame) {
    const CommaDecimalLocale locale;
    if (!locale.active()) GTEST_SKIP() << "could not set up a ','-decimal locale (needs the locales package and localedef)";
    // Under a ',' locale strtod reads only "1" from "1.5" and gives 1.0, which proves the switch
    // took effect before the real checks.
    ASSERT_EQ(std::strtod("1.5", nullptr), 1.0) << "the C library now stops at '.'";

    EXPECT_EQ(parse_double("1.5"), 1.5);
    EXPECT_EQ(parse_double("-2.25e1"), -22.5);
    EXPECT_EQ(parse_double("1e400"), std::numeric_limits<double>::infinity());
    // 2.0e-324 is below half of the smallest subnormal, about 4.9e-324, so it rounds to zero.
    EXPECT_EQ(parse_double("2.0e-324"), 0.0);
    // A ',' decimal must stay refused even though the locale itself would accept it.
    EXPECT_FALSE(parse_double("1,5").has_value());
    EXPECT_EQ(strtod_locale_safe("1.5"), 1.5);
    EXPECT_EQ(strtod_locale_safe("2.5e-3xyz"), 2.5e-3);
    EXPECT_EQ(format_double(std::numeric_limits<double>::denorm_min()), "4.9E-324");
    EXPECT_EQ(format_double(2 * std::numeric_limits<double>::denorm_min()), "9.9E-324");
    EXPECT_EQ(format_double(1e23), "1.0E23");
    EXPECT_EQ(format_double(0.30000000000000004), "0.30000000000000004");
}

}  // namespace
}  // namespace tarven::java

// The entry points' contract: required pointers, the error record, and
// acting on nothing as root.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <tarven/tarven.h>

#include "optimiser/process_list.hpp"
#include "proc_facts.hpp"

namespace {

using ControlEntry = int (*)(int64_t, int32_t*, tarven_error*);
using ReportEntry = int (*)(tarven_buffer*, tarven_error*);

// The three control entries share one signature, so each loop gives all of them the same checks.
const ControlEntry control_entries[] = {tarven_sys_pause_process, tarven_sys_resume_process,
                                        tarven_sys_focus_process};
const ReportEntry report_entries[] = {tarven_sys_process_list_json, tarven_sys_scratch_report_json,
                                      tarven_sys_memory_report_json};

TEST(EntryContract, RequiredPointers) {
    tarven_error error;
    for (ControlEntry entry : control_entries) {
        tarven_error_init(&error);
        EXPECT_EQ(entry(12345, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
        EXPECT_EQ(error.code, TARVEN_E_INVALID_ARGUMENT);
        EXPECT_STREQ(error.message, "out_result is required");
        // A null error record is accepted too; the code is still returned.
        EXPECT_EQ(entry(12345, nullptr, nullptr), TARVEN_E_INVALID_ARGUMENT);
    }
    tarven_error_init(&error);
    EXPECT_EQ(tarven_sys_control_level(nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "out_result is required");
    for (ReportEntry entry : report_entries) {
        tarven_error_init(&error);
        EXPECT_EQ(entry(nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
        EXPECT_STREQ(error.message, "out is required");
    }
    int32_t level = 0;
    tarven_error_init(&error);
    // A stale code and message are planted to show that success clears both.
    std::strcpy(error.message, "stale");
    error.code = 9;
    EXPECT_EQ(tarven_sys_control_level(&level, &error), TARVEN_OK);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(error.code, 0);
    EXPECT_STREQ(error.message, "");
}

TEST(EntryContract, AShortRecordIsNeverWritten) {
    tarven_error record;
    // The record is filled with 0xA5 and given a struct_size of 519, and a copy is kept to compare
    // against.
    std::memset(&record, 0xA5, sizeof record);
    record.struct_size = 519;
    tarven_error before;
    std::memcpy(&before, &record, sizeof record);
    EXPECT_EQ(tarven_sys_pause_process(1, nullptr, &record), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(tarven_sys_control_level(nullptr, &record), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(tarven_sys_memory_report_json(nullptr, &record), TARVEN_E_INVALID_ARGUMENT);
    tarven_buffer out{nullptr, 0};
    EXPECT_EQ(tarven_sys_memory_report_json(&out, &record), TARVEN_OK);
    tarven_buffer_free(&out);
    EXPECT_EQ(tarven_sys_resume_all(&record), TARVEN_OK);
    // Neither the failing nor the succeeding calls wrote any byte of that record.
    EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
}

TEST(EntryContract, MemoryReportBuffer) {
    tarven_buffer out{nullptr, 0};
    // A null error record is accepted on success.
    ASSERT_EQ(tarven_sys_memory_report_json(&out, nullptr), TARVEN_OK);
    const std::string text(out.data, out.length);
    // The text is followed by a NUL one byte past its length.
    EXPECT_EQ(out.data[out.length], '\0');
    EXPECT_TRUE(text.starts_with(R"({"available":)")) << text;
    EXPECT_NE(text.find(R"(,"total":)"), std::string::npos) << text;
    tarven_buffer_free(&out);
    // tarven_buffer_free resets data to nullptr.
    EXPECT_EQ(out.data, nullptr);
}

TEST(EntryContract, AsRootNothingIsListedOrTouched) {
    if (::getuid() != 0) GTEST_SKIP() << "only root sees the whole machine as its own";
    const pid_t child = ::fork();
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    // Waits until the child sleeps in pause(), so 'S' is its stable state before the checks that
    // it was left alone.
    ASSERT_TRUE(tarven::test::wait_until([&] { return tarven::test::process_state(child) == 'S'; }));
    // As root the user process list is empty.
    EXPECT_TRUE(tarven::list_user_processes().empty());
    int32_t result = -1;
    // Pause and focus both return TARVEN_OK with result 3, and the child is still sleeping rather
    // than stopped.
    EXPECT_EQ(tarven_sys_pause_process(child, &result, nullptr), TARVEN_OK);
    EXPECT_EQ(result, 3);
    EXPECT_EQ(tarven_sys_focus_process(child, &result, nullptr), TARVEN_OK);
    EXPECT_EQ(result, 3);
    EXPECT_EQ(tarven::test::process_state(child), 'S');
    tarven_buffer out{nullptr, 0};
    ASSERT_EQ(tarven_sys_process_list_json(&out, nullptr), TARVEN_OK);
    // The JSON report lists nothing either.
    EXPECT_EQ(std::string(out.data, out.length), R"({"processes":[],"front":null,"focus":null,"paused":[]})");
    tarven_buffer_free(&out);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

}  // namespace

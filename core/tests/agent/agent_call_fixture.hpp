// Agent calls made through the C entry point, driven by the scripted
// exchange driver, and read back through tarven_op_result_json.
#pragma once

#include <gtest/gtest.h>
#include <tarven/tarven.h>

#include <cstdint>
#include <string>

#include "exchange_driver/exchange_driver.hpp"
#include "support/test_host.hpp"

namespace tarven::test {

// A usable configuration: port 8931 and the token "s3cret".
inline constexpr std::string_view usable_config = R"({"listenPort":8931,"token":"s3cret"})";

// The fields of one call, as texts; `record()` points views into them.
struct CallSpec {
    std::uint32_t call = TARVEN_AGENT_STATUS;
    std::string config{usable_config};
    std::string arg_a;
    std::string arg_b;
    std::int64_t number = 0;
    std::uint32_t flag = 0;
    std::string json;
    std::string user_agent;
    std::uint32_t timeout_ms = 0;

    tarven_agent_call_params record() const;
};

class AgentCallTest : public ::testing::Test {
protected:
    void TearDown() override { tarven_op_free(op_); }

    // Creates the call into op_; the status of the entry point, with its
    // sentence in error_.
    int create(const CallSpec& spec);
    int create(const tarven_agent_call_params& params);
    // Creates the call, failing the test on a refusal.
    tarven_op* made(const CallSpec& spec);
    // The result JSON of op_; "" (and a test failure) when there is none.
    std::string result();
    // Creates the call and answers its one exchange with `response` (none
    // for a call that sends nothing); the result JSON.
    std::string result_of(const CallSpec& spec, const Response& response);

    TestHost host_;
    tarven_op* op_ = nullptr;
    tarven_error error_{};
};

}  // namespace tarven::test

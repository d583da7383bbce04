// The constructor entry: the shared checks, the short-record rule and the
// call's own checks in their order.
#include <cstddef>
#include <cstdint>

#include "agent_call_fixture.hpp"

namespace tarven::test {
namespace {

// The result text of a call that ends for want of a usable configuration: failure NO_API, HTTP
// status 0 and a null value. Several tests below compare against it.
constexpr std::string_view no_api_result = R"({"failure":"NO_API","http_status":0,"value":null})";

// The refusals come in a fixed order. A null ctx or a null out gives the combined message. Only
// when those are present does a null params get its own message. A record whose struct_size is 3
// is too short to hold the struct_size field itself, so it counts as no params.
TEST_F(AgentCallTest, SharedChecks) {
    const CallSpec spec;
    const tarven_agent_call_params params = spec.record();
    tarven_op* out = nullptr;
    // error_ is reset once here. Each later refusal writes its own message, which the next check
    // reads.
    tarven_error_init(&error_);
    EXPECT_EQ(tarven_op_agent_call(nullptr, &params, &out, &error_), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "ctx, params and out are required");
    EXPECT_EQ(tarven_op_agent_call(host_.context(), &params, nullptr, &error_),
              TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "ctx, params and out are required");
    EXPECT_EQ(tarven_op_agent_call(host_.context(), nullptr, &out, &error_),
              TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "params is required");
    tarven_agent_call_params short_record = params;
    short_record.struct_size = 3;
    EXPECT_EQ(create(short_record), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "params is required");
    // out started null and none of the refused calls wrote to it.
    EXPECT_EQ(out, nullptr);
}

// Fields past struct_size are read as zero, not read from memory.
TEST_F(AgentCallTest, ShortRecordReadsTheRestAsZero) {
    // Up to agent_config: a STATUS call with the default limits.
    const CallSpec spec;
    tarven_agent_call_params params = spec.record();
    // The record ends just before arg_a. The call and the configuration survive, and every limit
    // after the cut reads 0. The connect limit is therefore the 2000 ms default, as the
    // zero-timeout row in TimeLimits also shows.
    params.struct_size = offsetof(tarven_agent_call_params, arg_a);
    ASSERT_EQ(create(params), TARVEN_OK) << error_.message;
    ExchangeDriver driver(op_);
    const RecordedStep step = driver.next();
    EXPECT_EQ(step.url, "http://127.0.0.1:8931/api/v5/status");
    EXPECT_EQ(step.connect_ms, 2000u);

    // Cut inside agent_config: its length reads as 0, so there is no
    // configuration at all.
    params.struct_size = 16;
    ASSERT_EQ(create(params), TARVEN_OK) << error_.message;
    // Creation still succeeds with no configuration. The call then ends as NO_API instead of being
    // refused.
    EXPECT_EQ(result(), no_api_result);

    // Only struct_size: call 0.
    params.struct_size = 4;
    EXPECT_EQ(create(params), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "call must be one of TARVEN_AGENT_*");
}

// The call is checked before anything else: 0, 12 and the largest 32-bit value are all refused
// although the configuration is not JSON.
TEST_F(AgentCallTest, CallIsCheckedBeforeTheConfiguration) {
    for (const std::uint32_t call : {0u, 12u, 0xFFFFFFFFu}) {
        CallSpec spec;
        spec.call = call;
        spec.config = "not json";
        EXPECT_EQ(create(spec), TARVEN_E_INVALID_ARGUMENT) << call;
        EXPECT_STREQ(error_.message, "call must be one of TARVEN_AGENT_*");
        // A refused create leaves no operation behind.
        EXPECT_EQ(op_, nullptr);
    }
}

// 128 copies of '~', the last printable ASCII character, are the longest accepted agent, and they
// are sent unchanged. One character more, a tab or DEL is refused.
TEST_F(AgentCallTest, UserAgentChecks) {
    CallSpec spec;
    spec.user_agent = std::string(128, '~');
    ASSERT_EQ(create(spec), TARVEN_OK) << error_.message;
    ExchangeDriver driver(op_);
    EXPECT_EQ(driver.next().header("User-Agent"), spec.user_agent);

    // An empty configuration alone would end as NO_API. The refusals below therefore show the
    // user_agent check runs before the configuration is looked at.
    spec.config = "";  // checked before the configuration is read
    for (const std::string& bad : {std::string(129, 'a'), std::string("a\tb"), std::string("\x7F")}) {
        spec.user_agent = bad;
        EXPECT_EQ(create(spec), TARVEN_E_INVALID_ARGUMENT);
        EXPECT_STREQ(error_.message,
                     "user_agent must be printable ASCII of at most 128 characters");
    }
}

// The action name and the settings JSON are checked only once the configuration is usable. With
// "[]" both calls create and end as NO_API. With usable_config the same bad arguments are refused.
TEST_F(AgentCallTest, LaterChecksWaitForAUsableConfiguration) {
    CallSpec action;
    action.call = TARVEN_AGENT_ACTION;
    action.arg_a = "back up";
    CallSpec settings;
    settings.call = TARVEN_AGENT_PUT_SETTINGS;
    settings.json = "{";
    for (CallSpec* spec : {&action, &settings}) {
        spec->config = "[]";
        ASSERT_EQ(create(*spec), TARVEN_OK) << error_.message;
        EXPECT_EQ(result(), no_api_result);
        spec->config = usable_config;
        EXPECT_EQ(create(*spec), TARVEN_E_INVALID_ARGUMENT);
    }
    // arg_a still holds "back up" from the loop, and the space in it is what breaks the name rule.
    EXPECT_EQ(create(action), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "an action name is letters, digits, '_' and '-'");
    action.arg_a = "";
    EXPECT_EQ(create(action), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(create(settings), TARVEN_E_INVALID_ARGUMENT);
    // Only the 23-character prefix is fixed. The rest of the message describes where the reader
    // failed.
    EXPECT_EQ(std::string_view(error_.message).substr(0, 23), "the JSON is not valid: ");
}

// A null pointer is allowed only with length 0. Length 3 is refused before any byte would be read.
TEST_F(AgentCallTest, NullPointerWithLengthIsRefused) {
    const CallSpec spec;
    tarven_agent_call_params params = spec.record();
    params.arg_a = tarven_view{nullptr, 3};
    EXPECT_EQ(create(params), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error_.message, "arg_a needs a pointer unless its length is 0");
}

}  // namespace
}  // namespace tarven::test

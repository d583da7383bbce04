/*
 * Builds the C parameter record from a CallSpec, creates an agent call into the fixture's op_
 * through tarven_op_agent_call, and reads back its result JSON. result_of ties these together with
 * an ExchangeDriver that answers the call's one exchange and runs the op to its last step.
 */
#include "agent_call_fixture.hpp"

#include "support/c_view.hpp"

namespace tarven::test {

tarven_agent_call_params CallSpec::record() const {
    tarven_agent_call_params params{};
    params.struct_size = sizeof params;
    params.call = call;
    // The views point into the spec's strings, so the record is valid only while the spec lives
    // unchanged.
    params.agent_config = view_of(config);
    params.arg_a = view_of(arg_a);
    params.arg_b = view_of(arg_b);
    params.number = number;
    params.flag = flag;
    params.json = view_of(json);
    params.user_agent = view_of(user_agent);
    params.timeout_ms = timeout_ms;
    return params;
}

int AgentCallTest::create(const tarven_agent_call_params& params) {
    // Any earlier op is freed first, so a test can call create more than once; TearDown frees the
    // last one.
    tarven_op_free(op_);
    op_ = nullptr;
    // error_ is reset so that its message belongs to this call alone.
    tarven_error_init(&error_);
    return tarven_op_agent_call(host_.context(), &params, &op_, &error_);
}

int AgentCallTest::create(const CallSpec& spec) { return create(spec.record()); }

tarven_op* AgentCallTest::made(const CallSpec& spec) {
    // A refusal fails the test, but op_ is still returned, whatever it holds.
    EXPECT_EQ(create(spec), TARVEN_OK) << error_.message;
    return op_;
}

std::string AgentCallTest::result() {
    tarven_buffer buffer{};
    // A separate error keeps the message that create left in error_.
    tarven_error error;
    tarven_error_init(&error);
    if (tarven_op_result_json(op_, &buffer, &error) != TARVEN_OK) {
        ADD_FAILURE() << "no result: " << error.message;
        return {};
    }
    // The text is copied out before tarven_buffer_free releases the buffer's memory.
    std::string json(buffer.data, buffer.length);
    tarven_buffer_free(&buffer);
    return json;
}

std::string AgentCallTest::result_of(const CallSpec& spec, const Response& response) {
    // A refused call has already failed the test in made and is not driven.
    if (made(spec) == nullptr) return {};
    ExchangeDriver driver(op_);
    driver.then(response);
    // The driver's last step must be DONE; its message explains any other end.
    const RecordedStep last = driver.run();
    EXPECT_EQ(last.kind, TARVEN_STEP_DONE) << last.message;
    return result();
}

}  // namespace tarven::test

/*
 * Reads a finished install operation's outcome through the C entry points, turning the core's
 * buffer and error record into strings and failing the test through gtest expectations when a call
 * does not succeed.
 */
#include "support/op_outcome.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace tarven::test {

std::string install_result_or_message(tarven_op* op, int* status) {
    tarven_buffer buffer{};
    tarven_error error;
    tarven_error_init(&error);
    const int answer = tarven_op_install_result(op, &buffer, &error);
    if (status != nullptr) *status = answer;
    // On failure the error record's sentence is returned and no buffer is freed.
    if (answer != TARVEN_OK) return error.message;
    std::string json(buffer.data, buffer.length);
    tarven_buffer_free(&buffer);
    return json;
}

std::string install_result_of(tarven_op* op) {
    int status = -1;
    std::string text = install_result_or_message(op, &status);
    EXPECT_EQ(status, TARVEN_OK) << text;
    return status == TARVEN_OK ? text : std::string();
}

int past_commit_of(tarven_op* op) {
    std::int32_t past = -1;
    tarven_error error;
    tarven_error_init(&error);
    EXPECT_EQ(tarven_op_past_commit(op, &past, &error), TARVEN_OK) << error.message;
    return past;
}

}  // namespace tarven::test

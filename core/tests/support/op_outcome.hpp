// What a finished install operation tells through the C entry points.
#pragma once

#include <string>

#include <tarven/tarven.h>

namespace tarven::test {

// tarven_op_install_result's JSON, or the error record's sentence when the
// call fails; `status`, when given, receives the call's status.
std::string install_result_or_message(tarven_op* op, int* status = nullptr);

// The install result JSON of `op`; fails the test (and gives "") when there is none.
std::string install_result_of(tarven_op* op);

// tarven_op_past_commit of `op`; fails the test when the call fails.
int past_commit_of(tarven_op* op);

}  // namespace tarven::test

/*
 * Gives the optional virtuals their defaults: no install result, no result JSON, never past
 * commit, and HTTP status 0.
 */
#include "ops/operation.hpp"

namespace tarven {

StateError::~StateError() = default;

Operation::~Operation() = default;

bool Operation::install_result(std::string&) {
    return false;
}

bool Operation::result_json(std::string&) {
    return false;
}

bool Operation::past_commit() const {
    return false;
}

int Operation::http_status() const {
    return 0;
}

}  // namespace tarven

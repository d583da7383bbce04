#pragma once

#include <stdexcept>
#include <string>

namespace tarven::editjson {

// The order-keeping reader's only failure; the message is the whole sentence.
class SyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throw_syntax_error(const std::string& message);

}  // namespace tarven::editjson

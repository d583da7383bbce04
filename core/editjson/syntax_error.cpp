/*
 * One out-of-line place for the reader to throw SyntaxError with its message.
 */
#include "editjson/syntax_error.hpp"

namespace tarven::editjson {

void throw_syntax_error(const std::string& message) {
    throw SyntaxError(message);
}

}  // namespace tarven::editjson

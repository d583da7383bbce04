// Feeds arbitrary bytes to the order-keeping reader. Checks that it agrees
// with the core's JSON value reader on every verdict and sentence, and that
// whatever it accepts prints to a text that reads back and prints the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editjson/printer.hpp"
#include "editjson/reader.hpp"
#include "json/json_reader.hpp"
#include "text/utf.hpp"

namespace {

std::string verdict_of_value_reader(std::u16string_view units) {
    try {
        tarven::parse_json(units);
    } catch (const tarven::JsonParseError& failure) {
        return failure.what();
    }
    return "(accepted)";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string units =
        tarven::java::utf8_to_utf16(std::string_view(reinterpret_cast<const char*>(data), size));
    tarven::editjson::Value tree;
    std::string verdict = "(accepted)";
    try {
        tree = tarven::editjson::parse(units);
    } catch (const tarven::editjson::SyntaxError& failure) {
        verdict = failure.what();
    }
    if (verdict != verdict_of_value_reader(units)) {
        std::abort();
    }
    if (verdict != "(accepted)") {
        return 0;
    }
    const std::string printed = tarven::editjson::write_pretty(tree);
    const tarven::editjson::Value again = tarven::editjson::parse(tarven::java::utf8_to_utf16(printed));
    if (tarven::editjson::write_pretty(again) != printed) {
        std::abort();
    }
    return 0;
}

// Feeds arbitrary bytes to the agent answer conversion (as the answer to
// every kind of call, with the status chosen by the input) and to the
// settings normaliser. Checks that nothing but the normaliser's refusal
// escapes, that every result is ASCII JSON that a reader takes back, and
// that a normalised text normalises to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "agent/agent_answer.hpp"
#include "agent/agent_request.hpp"
#include "json/json_reader.hpp"
#include "text/utf.hpp"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void check_result(const std::string& json) {
    for (const char c : json) check(static_cast<unsigned char>(c) < 0x80);
    const tarven::JsonValue result = tarven::parse_json_object(tarven::java::utf8_to_utf16(json));
    check(result.members().size() == 3 && result.members()[0].key == "failure");
}

void check_settings(std::string_view text) {
    std::string once;
    try {
        once = tarven::normalise_settings_body(text);
    } catch (const std::invalid_argument&) {
        return;
    }
    check(tarven::normalise_settings_body(once) == once);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string body(reinterpret_cast<const char*>(data + 2), size - 2);
    const int choice = data[0] % 12;
    if (choice == 11) {
        check_settings(body);
        return 0;
    }
    static constexpr std::int32_t statuses[] = {200, 204, 299, 401, 409, 423, 500, 302};
    const std::int32_t status = statuses[data[1] % 8];
    const bool over_cap = (data[1] & 0x80) != 0;
    check_result(tarven::agent_call_result(static_cast<tarven::AgentCallKind>(choice), true, status,
                                           body, over_cap));
    return 0;
}

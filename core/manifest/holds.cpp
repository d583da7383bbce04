/*
 * Reads the two date-bounded holds from JSON values of any kind. Both go through read_hold_span,
 * which demands an object with three string members and parses the two dates. Each reader then
 * trims and lower-cases its subject text and matches it against its allowed values. Finally
 * check_span_order requires from to be strictly before until. Every fault throws RuleError with a
 * sentence naming the member.
 */
#include "manifest/holds.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "manifest/errors.hpp"
#include "manifest/json_kinds.hpp"
#include "manifest/text_rules.hpp"
#include "text/trim.hpp"
#include "time/local_date.hpp"

namespace tarven {
namespace {

// A level is accepted only when its trimmed, lower-cased text equals one of these ten entries.
constexpr std::array<std::string_view, 10> kStrengthTiers{
    "low", "pro", "max", "hard", "plexor", "ultra", "medium", "ultrafast", "ultracore", "ultimate"};

// What both holds share: a kind-named text member and a span of dates.
struct HoldSpan {
    // Kept untrimmed so error messages quote it as the manifest wrote it.
    std::string subject;  // the subject member as written
    java::LocalDate from;
    java::LocalDate until;
};

const JsonValue* string_member(const JsonValue& object, std::string_view key) {
    const JsonValue* member = json_object_get(object, key);
    return member != nullptr && manifest_detail::is_string(*member) ? member : nullptr;
}

HoldSpan read_hold_span(const JsonValue& value, std::string_view subject_key) {
    if (!manifest_detail::is_object(value)) throw RuleError("it is not an object");
    // A member that exists but is not a string counts as missing.
    const JsonValue* subject = string_member(value, subject_key);
    const JsonValue* from = string_member(value, "from");
    const JsonValue* until = string_member(value, "until");
    if (subject == nullptr || from == nullptr || until == nullptr) {
        throw RuleError(std::string(subject_key) + ", from and until must be strings");
    }
    const std::optional<java::LocalDate> from_date = parse_date_text(from->text());
    const std::optional<java::LocalDate> until_date = parse_date_text(until->text());
    if (!from_date || !until_date) throw RuleError("from and until must be YYYY-MM-DD dates");
    return {std::string(subject->text()), *from_date, *until_date};
}

// Equal dates are refused as well as reversed ones.
void check_span_order(const HoldSpan& span, std::string_view hold) {
    if (!span.from.is_before(span.until)) {
        throw RuleError(std::string(hold) + ".from must be before until (" + java::format_local_date(span.from) +
                        ", " + java::format_local_date(span.until) + ")");
    }
}

}  // namespace

DifficultyLock read_difficulty_lock(const JsonValue& value) {
    HoldSpan span = read_hold_span(value, "level");
    // " Pro " becomes "pro" and is stored in that form.
    std::string level = java::ascii_lower(java::trim(span.subject));
    if (std::find(kStrengthTiers.begin(), kStrengthTiers.end(), level) == kStrengthTiers.end()) {
        throw RuleError(prefix_text("difficulty_lock.level must be a strength tier such as pro (was ", span.subject) +
                        ")");
    }
    check_span_order(span, "difficulty_lock");
    return {std::move(level), span.from, span.until};
}

SpawnLock read_spawn_lock(const JsonValue& value) {
    HoldSpan span = read_hold_span(value, "model");
    // "Merrin" or " merrin " both pass; the stored model is always the literal "merrin".
    if (java::ascii_lower(java::trim(span.subject)) != "merrin") {
        throw RuleError(prefix_text("spawn_lock.model must be \"merrin\" (was ", span.subject) + ")");
    }
    check_span_order(span, "spawn_lock");
    return {"merrin", span.from, span.until};
}

}  // namespace tarven

// The two time-limited holds a manifest may announce: a difficulty tier, or
// the merrin creatures, held between two dates.
#pragma once

#include <string>

#include "json/json_value.hpp"
#include "time/local_date.hpp"

namespace tarven {

// A difficulty tier held from `from` until `until` (from strictly before until).
struct DifficultyLock {
    std::string level;  // one of the ten strength tiers, lower case
    java::LocalDate from;
    java::LocalDate until;
};

// The merrin creatures held from `from` until `until` (from strictly before until).
struct SpawnLock {
    std::string model;  // always "merrin"
    java::LocalDate from;
    java::LocalDate until;
};

// Reads a difficulty hold from a value of any kind; throws RuleError.
DifficultyLock read_difficulty_lock(const JsonValue& value);

// Reads a spawn hold from a value of any kind; throws RuleError.
SpawnLock read_spawn_lock(const JsonValue& value);

}  // namespace tarven

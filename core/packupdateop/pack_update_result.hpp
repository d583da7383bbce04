// The success JSON of a pack update.
#pragma once

#include <string>

#include "pack/pack_update.hpp"

namespace tarven {

// {"ok":true,"operation":"pack_update","new_version":...,"backup_path":...,
// "player_backed_up":[...],"removed_superseded":[...]}, compact ASCII.
std::string pack_update_result_json(const inst::PackUpdateResult& result);

}  // namespace tarven

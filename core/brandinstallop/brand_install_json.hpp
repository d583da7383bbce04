// The result JSON of a successful brand install, without "past_commit" (the
// composed operation adds it).
#pragma once

#include <string>
#include <string_view>

#include "brandinstall/install_types.hpp"

namespace tarven {

// {"ok":true,"operation":"brand_install","block":...,"version":...,
// "own_jar":...,"installed":[...],"removed":[...],"kept":[{...}],
// "leftover":[...],"fabric_api":...,"message":"<display> <version> is
// installed."}, compact and pure ASCII.
std::string brand_install_json(std::string_view block, std::string_view display,
                               const inst::BrandInstallResult& result,
                               std::string_view fabric_api_result);

}  // namespace tarven

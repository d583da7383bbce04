// The recipe catalogue as the host reads it.
#pragma once

#include <string>

namespace tarven {

// {"site_base":<mirror>,"user_agent":"Tarven-Store","tools":[…]} without
// whitespace, in pure ASCII: one object per row of the table in force, with
// "id", "name", "kind" ("MOD" or "SHADER"), "version", "file_name", "size",
// "sha512", "official_url", "redistributable", "licence", "folder" and "urls"
// (the download candidates in order).
std::string recipes_catalog_json();

}  // namespace tarven

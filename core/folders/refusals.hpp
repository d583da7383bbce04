#pragma once

// The sentences of NotAPackRoot: each says what went wrong with the chosen
// folder and which folder to choose instead.

#include <string>
#include <string_view>

#include "fs/io_error.hpp"

namespace tarven::inst::refusal {

NotAPackRoot nothing_chosen();
NotAPackRoot chosen_folder_gone(std::string_view path);
// An empty `path` is shown as "null".
NotAPackRoot not_a_folder(std::string_view path);
NotAPackRoot no_mods_subfolder();
NotAPackRoot empty_mods_subfolder();
NotAPackRoot mods_folder_without_jars(std::string_view path);
NotAPackRoot loose_jars();
NotAPackRoot unusable_folder();

}  // namespace tarven::inst::refusal

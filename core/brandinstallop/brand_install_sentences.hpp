// The sentences a brand install says to the user, for a brand's display
// name.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tarven::brand_sentences {

std::string no_pack_folder(std::string_view display);
std::string no_manifest_block(std::string_view display);
std::string client_only(std::string_view display);
std::string third_party_notice(std::string_view display);
std::string consent_required(std::string_view display);
std::string cancelled(std::string_view display);
std::string fabric_api_failed(std::string_view display);
std::string checks_failed(std::string_view display);
std::string download_failed(std::string_view display, std::string_view child_message);
// "<display> could not be installed: <reason>", with a full stop added
// unless the reason already ends a sentence.
std::string install_failed(std::string_view display, const std::exception& error);

}  // namespace tarven::brand_sentences

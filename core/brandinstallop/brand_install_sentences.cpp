/*
 * Builds each sentence a brand install shows the user by splicing the brand's display name into
 * fixed text through one local joining helper. The functions keep no state, and each returns a new
 * string. Only install_failed takes its reason from an exception, through inst::error_text, and
 * then makes sure the result ends as a sentence.
 */
#include "brandinstallop/brand_install_sentences.hpp"

#include "fs/text.hpp"

namespace tarven::brand_sentences {
namespace {

// Joins up to three pieces. The third piece defaults to empty, so the two-piece callers, which end
// with fixed text after the name, need not pass it.
std::string concat(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string text;
    // Reserving the summed size first means the appends below never reallocate.
    text.reserve(a.size() + b.size() + c.size());
    text.append(a).append(b).append(c);
    return text;
}

}  // namespace

std::string no_pack_folder(std::string_view display) {
    return concat(
        "Set an install location in your account first \xe2\x80\x94 Pelmont Store needs to know "
        "which mods folder to put ",
        display, " in.");
}

std::string no_manifest_block(std::string_view display) {
    return concat("No ", display, " build is published right now, so there is nothing to download.");
}

std::string client_only(std::string_view display) {
    return concat(display, " is a client-only mod: Tarven never installs it for a server.");
}

std::string third_party_notice(std::string_view display) {
    return concat(display,
                  " is made by someone else: show the third-party notice and ask again with "
                  "TARVEN_INSTALL_THIRD_PARTY_NOTICE_SHOWN set.");
}

std::string consent_required(std::string_view display) {
    return concat("An automatic update can only replace a ", display,
                  " jar that is really in the mods folder. There is none, so nothing was "
                  "installed.");
}

std::string cancelled(std::string_view display) {
    return concat(display, " download cancelled. Your mods folder was not touched.");
}

std::string fabric_api_failed(std::string_view display) {
    return concat(display,
                  " was not installed: Fabric API could not be downloaded and checked. Your mods "
                  "folder was not changed.");
}

std::string checks_failed(std::string_view display) {
    return concat("The ", display,
                  " download did not pass Pelmont Store's checks, so it was not installed. Your "
                  "mods folder was not touched.");
}

// The child's message is appended as it is; unlike install_failed, no full stop is added.
std::string download_failed(std::string_view display, std::string_view child_message) {
    return concat(display, " could not be installed: ", child_message);
}

std::string install_failed(std::string_view display, const std::exception& error) {
    std::string text = concat(display, " could not be installed: ", inst::error_text(error));
    // The text always holds the fixed middle part, so it is never empty and back() is defined
    // here.
    const char last = text.back();
    // For example, a reason "disk full" gives "<display> could not be installed: disk full.",
    // while "disk full!" is kept as it is.
    if (last != '.' && last != '!' && last != '?') text += '.';
    return text;
}

}  // namespace tarven::brand_sentences

/*
 * Turns one brand block object into a BrandInfo. The jar list is read first, either from the
 * "jars" object or, for a single-jar row without "jars", built from the block's own mod_id,
 * file_name, latest, file_size and sha256. Then the block's top-level members, its retirement
 * notice and its optional SHA-512 are read. make_brand_info applies the install rules to all of
 * these, and only after that are the Fabric API source facts read and copied in. Accessor failures
 * throw ManifestError and rule failures throw RuleError, so the first failure in this reading
 * order is the one the caller sees.
 */
#include <string>

#include "manifest/accessors.hpp"
#include "manifest/brand_block.hpp"
#include "manifest/errors.hpp"
#include "manifest/fabric_api.hpp"
#include "manifest/json_kinds.hpp"
#include "manifest/rule_checks.hpp"
#include "manifest/text_rules.hpp"
#include "text/trim.hpp"
#include "time/local_date.hpp"
#include "uri/uri_parts.hpp"

namespace tarven {
namespace {

using manifest_detail::is_object;

// Tests plain ASCII ranges, so the result does not depend on the locale.
bool is_ascii_alnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A jar entry's members as the manifest wrote them (or as built from a
// single-jar block's own members).
struct WrittenJar {
    std::string key;
    std::string path;
    std::string version;
    std::int64_t file_size = 0;
    std::string sha256;
};

// Checks one jar entry of the block named `key`. Its path is checked and kept as written, not
// trimmed, while its mod id, version and digest are replaced by the checked texts.
JarEntry check_jar(std::string_view key, const WrittenJar& jar) {
    const std::string block = check_not_blank(key, "the manifest block's own name");
    const std::string mod_id = check_not_blank(jar.key, join_text(key, ".jars key"));
    // The field name used in the messages below joins the raw block key with the checked mod id.
    const std::string name = std::string(key) + ".jars." + mod_id;
    if (!is_mods_jar_path(jar.path)) {
        throw RuleError(name +
                        ".path must be mods/<file name>.jar \u2014 one folder deep, with no '..', separators or drive "
                        "letters (was " +
                        quote_text(jar.path) + ")");
    }
    std::string version = check_not_blank(jar.version, name + ".version");
    check_not_negative(jar.file_size, name + ".file_size");
    std::string sha256 = check_sha256(jar.sha256, name + ".sha256");
    return {block, mod_id, jar.path, std::move(version), jar.file_size, std::move(sha256)};
}

// The one-entry jar list of a single-jar block that has no "jars" member.
JarEntry own_members_as_jar(std::string_view key, const JsonValue& block) {
    const std::string prefix = std::string(key) + ".";
    WrittenJar jar;
    jar.key = require_string(block, prefix + "mod_id");
    const std::string file_name = require_string(block, prefix + "file_name");
    if (!is_plain_file_name(file_name) || !ends_with_ignore_case(file_name, ".jar")) {
        throw ManifestError(prefix + "file_name must be a plain .jar file name (was " + quote_text(file_name) + ")");
    }
    jar.path = prefix_text("mods/", file_name);
    jar.version = require_string(block, prefix + "latest");
    jar.file_size = require_integer(block, prefix + "file_size");
    jar.sha256 = require_string(block, prefix + "sha256");
    return check_jar(key, jar);
}

// A block with a "jars" object always uses that object, even on a single-jar row. Entries come out
// in member order, and an empty object gives an empty list, which make_brand_info then refuses.
std::vector<JarEntry> read_jars(const BrandBlockSpec& row, const JsonValue& block) {
    const std::string key(row.key);
    const JsonValue* jars = json_object_get(block, "jars");
    if (jars == nullptr && row.single_jar) return {own_members_as_jar(key, block)};
    if (jars == nullptr || !is_object(*jars)) {
        throw ManifestError("Manifest is missing required object field " + quote_text(key + ".jars"));
    }
    std::vector<JarEntry> entries;
    entries.reserve(jars->members().size());
    for (const JsonMember& member : jars->members()) {
        const std::string name = key + ".jars." + std::string(member.key);
        // Every member of "jars" must itself be an object; one that is not refuses the whole
        // block.
        if (!is_object(member.value)) throw ManifestError("Manifest field " + quote_text(name) + " must be an object");
        WrittenJar jar;
        jar.key = member.key;
        jar.path = require_string(member.value, name + ".path");
        jar.version = require_string(member.value, name + ".version");
        jar.file_size = require_integer(member.value, name + ".file_size");
        jar.sha256 = require_string(member.value, name + ".sha256");
        entries.push_back(check_jar(key, jar));
    }
    return entries;
}

// An absent "retired" member gives nothing. When it is present, both dates and the notice address
// must be readable, in that order, before the rules below run.
std::optional<RetiredInfo> read_retired(std::string_view key, const JsonValue& block) {
    const JsonValue* retired = json_object_get(block, "retired");
    if (retired == nullptr) return std::nullopt;
    const std::string prefix = std::string(key) + ".retired";
    if (!is_object(*retired)) {
        throw ManifestError("Manifest field " + quote_text(prefix) + " must be an object when present");
    }
    const java::LocalDate date = require_date(*retired, prefix + ".date");
    const java::LocalDate remove_after = require_date(*retired, prefix + ".remove_after");
    const std::string notice_url = require_string(*retired, prefix + ".notice_url");
    // is_before is strict, so remove_after on the same day as date is allowed.
    if (remove_after.is_before(date)) {
        throw ManifestError(std::string(key) + ": retired.remove_after (" + java::format_local_date(remove_after) +
                            ") is before retired.date (" + java::format_local_date(date) + ")");
    }
    // The address is trimmed before the https test, and the trimmed form is what gets stored.
    std::string trimmed_url = java::trim(notice_url);
    if (!java::is_https_uri(trimmed_url)) {
        throw ManifestError(std::string(key) + ": retired.notice_url must be an absolute https:// address");
    }
    return RetiredInfo{date, remove_after, std::move(trimmed_url)};
}

}  // namespace

bool is_mods_jar_path(std::string_view path) {
    constexpr std::string_view folder = "mods/";
    // 10 is "mods/" (5 bytes) plus the shortest allowed name, such as "a.jar" (5 bytes).
    if (!path.starts_with(folder) || path.size() < 10) return false;
    const std::string_view file = path.substr(folder.size());
    if (!is_ascii_alnum(file.front()) || !ends_with_ignore_case(file, ".jar")) return false;
    // Checks only the bytes between the first one and the ".jar" suffix. For "mods/x-1.jar" the
    // file part is 7 bytes, so substr(1, 2) checks "-1". A '/' or '\\' fails here because neither
    // is in the allowed set.
    for (const char c : file.substr(1, file.size() - 5)) {
        if (!is_ascii_alnum(c) && c != '+' && c != '-' && c != '.' && c != '_') return false;
    }
    // The characters above allow '.', so "mods/a..b.jar" passes the loop and is refused only by
    // this test.
    return path.find("..") == std::string_view::npos;
}

BrandInfo read_brand_block(const BrandBlockSpec& row, const JsonValue& block) {
    const std::string key(row.key);
    const std::string prefix = key + ".";
    // The jars are read before the top-level members, so a fault in "jars" is reported first. For
    // a single-jar row without "jars", its own members are read twice: once here and again just
    // below.
    std::vector<JarEntry> jars = read_jars(row, block);
    const std::string mod_id = require_string(block, prefix + "mod_id");
    const std::string latest = require_string(block, prefix + "latest");
    const std::string download_url = require_string(block, prefix + "download_url");
    const std::string file_name = require_string(block, prefix + "file_name");
    const std::int64_t file_size = require_integer(block, prefix + "file_size");
    const std::string sha256 = require_string(block, prefix + "sha256");
    std::optional<RetiredInfo> retired = read_retired(key, block);
    // A present sha512 that is not a string throws ManifestError here; a present string is checked
    // for length and digits in make_brand_info.
    const std::optional<std::string> sha512 = optional_string(block, prefix + "sha512");

    BrandInfo info = make_brand_info(row.kind, key, mod_id, latest, download_url, file_name, file_size, sha256,
                                     std::move(jars), std::move(retired), sha512);
    // Source facts are read only after the install rules pass, and they fill the four source
    // fields that make_brand_info leaves empty.
    FabricApiSource facts = read_fabric_api_source(block);
    info.source = std::move(facts.source);
    info.project_url = std::move(facts.project_url);
    info.license = std::move(facts.license);
    info.hosted_by_tarven = facts.hosted_by_tarven;
    return info;
}

}  // namespace tarven

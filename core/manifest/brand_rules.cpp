/*
 * Applies the install rules to a brand's members and builds the BrandInfo. The checks run in a
 * fixed order: block name, mod id, latest, download address, package name, size, SHA-256, the
 * optional SHA-512, then the jar list. Each check throws RuleError at the first failure. The jar
 * list must be non-empty, hold no duplicate, and contain the brand's own jar at exactly the
 * published version.
 */
#include <string>
#include <unordered_set>

#include "manifest/brand_block.hpp"
#include "manifest/errors.hpp"
#include "manifest/rule_checks.hpp"
#include "manifest/text_rules.hpp"
#include "text/trim.hpp"

namespace tarven {
namespace {

// A key with no row in the brand table falls to the .zip rule, the same as a row that is not
// single-jar.
std::string checked_package_name(std::string_view block, std::string_view file_name) {
    const std::string name = join_text(block, ".file_name");
    const BrandBlockSpec* row = manifest_brand_by_key(block);
    if (row != nullptr && row->single_jar) return check_jar_name(file_name, name);
    std::string trimmed = check_not_blank(file_name, name);
    if (!is_plain_file_name(trimmed) || !ends_with_ignore_case(trimmed, ".zip")) {
        // The message quotes the file name as given, not the trimmed form.
        throw RuleError(name + " must be a plain .zip file name (was " + quote_text(file_name) + ")");
    }
    return trimmed;
}

// Refuses a jar list that names one mod id, or one file name, twice (letter
// case ignored: the mods folder may live on a case-insensitive file system).
void check_no_duplicate_jars(const std::vector<JarEntry>& jars) {
    std::unordered_set<std::string> mod_ids;
    std::unordered_set<std::string> file_names;
    for (const JarEntry& jar : jars) {
        // Within each entry the mod id is checked before the file name, so "A" and "a" as mod ids
        // are reported as a duplicate mod id.
        if (!mod_ids.insert(java::ascii_lower(jar.mod_id)).second) {
            throw RuleError("the jars of this block lists mod id " + jar.mod_id + " more than once");
        }
        // The file part after "mods/" is compared lower-cased, so "Foo.jar" and "foo.jar" clash.
        const std::string file = after_first_slash(jar.path);
        if (!file_names.insert(java::ascii_lower(file)).second) {
            throw RuleError("the jars of this block lists the file name " + file + " more than once");
        }
    }
}

}  // namespace

BrandInfo make_brand_info(std::int32_t kind, std::string_view block, std::string_view mod_id,
                          std::string_view latest, std::string_view download_url,
                          std::string_view file_name, std::int64_t file_size, std::string_view sha256,
                          std::vector<JarEntry> jars, std::optional<RetiredInfo> retired,
                          const std::optional<std::string>& sha512) {
    BrandInfo info;
    info.kind = kind;
    info.block = check_not_blank(block, "the manifest block's own name");
    const std::string& key = info.block;
    info.mod_id = check_not_blank(mod_id, key + ".mod_id");
    info.latest = check_not_blank(latest, key + ".latest");
    info.download_url = check_https_quoted(download_url, key + ".download_url");
    info.file_name = checked_package_name(key, file_name);
    check_not_negative(file_size, key + ".file_size");
    info.file_size = file_size;
    info.sha256 = check_sha256(sha256, key + ".sha256");
    if (sha512) {
        const std::string trimmed = java::trim(*sha512);
        if (!is_hex_of_length(trimmed, 128)) {
            throw RuleError(key + ".sha512 must be a 128-character hex SHA-512 when present (was " +
                            quote_text(*sha512) + ")");
        }
        // The SHA-512 is trimmed and checked, then stored in lower case, unlike sha256, which
        // keeps its letter case.
        info.sha512 = java::ascii_lower(trimmed);
    }
    if (jars.empty()) throw RuleError("the jars of this block must list at least one jar");
    check_no_duplicate_jars(jars);

    // Mod ids are matched ignoring case. Duplicates were refused just above, so at most one jar
    // can match.
    const JarEntry* own_jar = nullptr;
    for (const JarEntry& jar : jars) {
        if (java::equals_ignore_case(jar.mod_id, info.mod_id)) {
            own_jar = &jar;
            break;
        }
    }
    if (own_jar == nullptr) {
        throw RuleError(key + ".mod_id is " + info.mod_id + ", but " + key +
                        ".jars has no entry for it, so there is no jar of its own to install");
    }
    // The versions are compared exactly, with case kept: a latest of "1.2.0" against a jar version
    // of "1.2" is refused.
    if (own_jar->version != info.latest) {
        throw RuleError(key + ".latest is " + info.latest + ", but the jar listed for " + own_jar->mod_id +
                        " is version " + own_jar->version +
                        " \u2014 the installed mod would never match the version it is compared against");
    }
    info.jars = std::move(jars);
    info.retired = std::move(retired);
    return info;
}

}  // namespace tarven

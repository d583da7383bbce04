/*
 * Builds the manifest records and files that the brand-install tests compare against, from
 * fixtures made by a Python script, so sizes and digests are read from the fixtures rather than
 * typed by hand. A name looks up a fixture. The jar-entry, brand and Fabric API builders copy each
 * fixture's size and hashes into the records, put writes a fixture's bytes into a test host, and
 * snapshots can be stripped of the installer's ".tarven-" work files before comparison.
 */
#include "brand_fixtures.hpp"

namespace tarven::brandtest {

// The fixture set is a function-local static, built on the first call and shared by every later
// one.
const FixtureFile& fixture(std::string_view name) {
    static const test::FixtureFiles files(TARVEN_SOURCE_DIR "/core/tests/brandinstall/tools/make_fixtures.py");
    return files.at(name);
}

// Size and SHA-256 come from the fixture named by jar, not from path. A row can therefore place
// one jar's record at any manifest path.
JarEntry jar_entry(std::string_view block, std::string_view mod_id, std::string_view path, std::string_view jar,
                   std::string_view version) {
    const FixtureFile& file = fixture(jar);
    return JarEntry{std::string(block), std::string(mod_id), std::string(path), std::string(version), file.size,
                    file.sha256};
}

// package gives the archive's size and digest, and own_jar lets a test put another jar, such as
// "plumet-breaks.jar", at mods/plumet-1.3.jar. lib is always lib-2.0.jar.
BrandInfo plumet_brand(std::string_view package, std::string_view own_jar) {
    const FixtureFile& file = fixture(package);
    BrandInfo brand;
    brand.kind = 0;
    brand.block = "plumet";
    brand.mod_id = "plumet";
    brand.latest = "1.3";
    brand.download_url = "https://example.invalid/plumet-1.3.zip";
    brand.file_name = "plumet-1.3.zip";
    brand.file_size = file.size;
    brand.sha256 = file.sha256;
    brand.jars = {jar_entry("plumet", "plumet", "mods/plumet-1.3.jar", own_jar, "1.3"),
                  jar_entry("plumet", "lib", "mods/lib.jar", "lib-2.0.jar", "2.0")};
    return brand;
}

// Unlike Plumet, Merrin also records a SHA-512. Its single listed jar is the same fixture as its
// package.
BrandInfo merrin_brand() {
    const FixtureFile& file = fixture("merrin-1.3.jar");
    BrandInfo brand;
    brand.kind = 4;
    brand.block = "merrin";
    brand.mod_id = "merrin";
    brand.latest = "1.3";
    brand.download_url = "https://example.invalid/merrin-1.3.jar";
    brand.file_name = "merrin-1.3.jar";
    brand.file_size = file.size;
    brand.sha256 = file.sha256;
    brand.sha512 = file.sha512;
    brand.jars = {jar_entry("merrin", "merrin", "mods/merrin-1.3.jar", "merrin-1.3.jar", "1.3")};
    return brand;
}

FabricApiInfo fabric_api_info(std::string_view jar) {
    const FixtureFile& file = fixture(jar);
    FabricApiInfo info;
    info.mod_id = "fabric-api";
    info.latest = "0.92.0";
    info.download_url = "https://example.invalid/fabric-api-0.92.0.jar";
    info.file_name = "fabric-api-0.92.0.jar";
    info.file_size = file.size;
    info.sha256 = file.sha256;
    info.sha512 = file.sha512;
    return info;
}

std::string put(const test::TestHost& host, std::string_view relative, std::string_view name) {
    return host.dir.write(relative, fixture(name).bytes);
}

// The snapshot is taken by value and filtered in place, so the caller's snapshot is untouched.
// Entries are removed by key, the name.
Snapshot without_work_files(Snapshot snapshot) {
    std::erase_if(snapshot, [](const auto& entry) { return entry.first.starts_with(".tarven-"); });
    return snapshot;
}

}  // namespace tarven::brandtest

#include "brand_fixtures.hpp"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace tarven::brandtest {
namespace {

std::string read_whole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::map<std::string, FixtureFile, std::less<>> build_fixtures() {
    const test::TempDir dir;
    const std::string python = ::access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
    const std::string command = python + " '" + std::string(TARVEN_SOURCE_DIR) +
                                "/core/tests/brandinstall/tools/make_fixtures.py' '" + dir.path() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string listing;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get())) listing.append(buffer, got);
    std::map<std::string, FixtureFile, std::less<>> files;
    std::istringstream lines(listing);
    std::string name;
    FixtureFile file;
    while (lines >> name >> file.size >> file.sha256 >> file.sha512) {
        file.bytes = read_whole(dir / name);
        files[name] = file;
    }
    if (files.empty()) throw std::runtime_error("no fixtures from " + command);
    return files;
}

}  // namespace

const FixtureFile& fixture(std::string_view name) {
    static const std::map<std::string, FixtureFile, std::less<>> files = build_fixtures();
    const auto found = files.find(name);
    if (found == files.end()) throw std::runtime_error("no fixture " + std::string(name));
    return found->second;
}

JarEntry jar_entry(std::string_view block, std::string_view mod_id, std::string_view path, std::string_view jar,
                   std::string_view version) {
    const FixtureFile& file = fixture(jar);
    return JarEntry{std::string(block), std::string(mod_id), std::string(path), std::string(version), file.size,
                    file.sha256};
}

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

Snapshot without_work_files(Snapshot snapshot) {
    std::erase_if(snapshot, [](const auto& entry) { return entry.first.starts_with(".tarven-"); });
    return snapshot;
}

}  // namespace tarven::brandtest

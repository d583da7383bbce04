// Every host service of the tarven core on Linux, in one object: the records
// that `tarven_context_new` copies, and the CA bundle path that the HTTP
// exchange reads. The records point at each other, so the object is neither
// copied nor moved; make_linux_host puts it on the heap.
#pragma once

#include <memory>
#include <string>

#include <tarven/host_services.h>

namespace tarven::host {

class LinuxHost {
public:
    // `ca_bundle_path` empty keeps libcurl's own trust settings; otherwise
    // only the certificates of that file are trusted.
    explicit LinuxHost(std::string ca_bundle_path);
    LinuxHost(const LinuxHost&) = delete;
    LinuxHost& operator=(const LinuxHost&) = delete;

    // The services record (struct size 72, null user), pointing at the file,
    // secret, process and crypto records of this object.
    const tarven_host_services* services() const noexcept { return &services_; }

    const std::string& ca_bundle_path() const noexcept { return ca_bundle_path_; }

private:
    std::string ca_bundle_path_;
    tarven_fs_service fs_;
    tarven_secret_service secret_;
    tarven_process_service process_;
    tarven_crypto_service crypto_;
    tarven_host_services services_;
};

std::unique_ptr<LinuxHost> make_linux_host(std::string ca_bundle_path);

}  // namespace tarven::host

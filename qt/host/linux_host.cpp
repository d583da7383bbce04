/*
 * Builds the one host object that owns all service records and the CA bundle path, and fills in
 * the services record that points at them.
 */
#include "qt/host/linux_host.hpp"

#include "qt/host/linux_basic_services.hpp"
#include "qt/host/linux_fs_service.hpp"
#include "qt/host/linux_process_service.hpp"
#include "qt/host/linux_secret_service.hpp"

namespace tarven::host {

// Members are built in their declared order, and `services_` is declared last, so the four records
// already exist when their addresses are taken here.
LinuxHost::LinuxHost(std::string ca_bundle_path)
    : ca_bundle_path_(std::move(ca_bundle_path)),
      fs_(make_linux_fs_service()),
      secret_(make_linux_secret_service()),
      process_(make_linux_process_service()),
      crypto_(make_linux_crypto_service()),
      services_{TARVEN_HOST_SERVICES_SIZE, nullptr, detail::log_line, detail::wall_clock,
                detail::monotonic_ms,       &fs_,    &secret_,         &process_,
                &crypto_} {}

std::unique_ptr<LinuxHost> make_linux_host(std::string ca_bundle_path) {
    // Placed on the heap so that the addresses held in `services_` stay valid for the object's
    // whole life.
    return std::make_unique<LinuxHost>(std::move(ca_bundle_path));
}

}  // namespace tarven::host

/*
 * Builds a core context whose only host service is the Linux file service, throwing with the
 * core's message on refusal; the destructor frees it.
 */
#include "support/linux_context.hpp"

#include <stdexcept>

#include "qt/host/linux_fs_service.hpp"

namespace tarven::bench {

LinuxContext::LinuxContext() {
    // The context keeps its own copy of the services.
    tarven_fs_service fs_service = host::make_linux_fs_service();
    tarven_host_services services{};
    // struct_size tells the core which layout it gets; other services stay zeroed.
    services.struct_size = sizeof services;
    services.fs = &fs_service;
    tarven_error error;
    tarven_error_init(&error);
    if (tarven_context_new(&services, &context_, &error) != TARVEN_OK) throw std::runtime_error(error.message);
}

LinuxContext::~LinuxContext() { tarven_context_free(context_); }

}  // namespace tarven::bench

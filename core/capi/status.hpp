// Turning the statuses and error kinds of the layers below into C statuses.
#pragma once

namespace tarven {

// The C status for a file-layer error kind (the host-service status that the
// error carries): 1 not found gives TARVEN_E_NOT_FOUND, 2 no space
// TARVEN_E_NO_SPACE, 3 in use TARVEN_E_LOCKED, every other kind TARVEN_E_IO.
int status_for_io_kind(int kind) noexcept;

// The C status for a status that a host-service member returned: 0 stays
// TARVEN_OK; not found, no space, in use and buffer too small map to their C
// statuses; access denied, input/output error, already exists and anything
// unknown give TARVEN_E_IO.
int status_for_service(int service_status) noexcept;

}  // namespace tarven

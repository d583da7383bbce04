// The libsecret schema of the host's keyring items: "net.tarven.vault", no
// flags (so lookups match the schema name too), string attributes "service"
// and "account".
#pragma once

#include <libsecret/secret.h>

namespace tarven::host::detail {

// Built on first use (thread-safe) and kept for the life of the process.
const SecretSchema* vault_schema() noexcept;

}  // namespace tarven::host::detail

#pragma once

// Whether the host can create a file that only its owner may read and write
// from its first byte (open_private), which the agent's configuration needs
// for its token. Hosts of the interface before that open mode refuse it.

#include <string_view>

#include "fs/fs.hpp"

namespace tarven::inst {

// Asks without changing anything: `folder` must exist. The host is asked to
// create an owner-only file where the folder already is; a host that offers
// such files answers "already exists", one that does not know the mode
// answers an I/O error.
bool host_offers_owner_only_files(const Fs& fs, std::string_view folder);

}  // namespace tarven::inst

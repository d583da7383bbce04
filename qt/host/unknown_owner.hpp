// Owners this process cannot see. In a user namespace that does not map
// every user id (a sandbox such as Flatpak's or bubblewrap's maps only the
// user's own), the kernel shows each owner it cannot map, in a file's status
// and in the socket tables alike, as one id: the overflow uid
// (/proc/sys/kernel/overflowuid, 65534 by default). Two different accounts
// outside then look the same, so that id stands for nobody in particular and
// is never trusted.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string_view>

namespace tarven::host {

// True when `owner`, as a file's status or the socket tables show it, may be
// any user this process cannot see: it is the overflow uid and this process's
// user namespace leaves some user id unmapped. When the kernel's files cannot
// be read, the overflow uid counts as unknown.
bool is_unknown_owner(uid_t owner) noexcept;

namespace detail {

// The id in the text of /proc/sys/kernel/overflowuid; no value when it holds
// no such number.
std::optional<uid_t> overflow_uid_in(std::string_view text) noexcept;

// Whether the text of /proc/self/uid_map maps every user id, as the first
// user namespace does ("0 0 4294967295"); false for anything unreadable.
bool maps_every_uid(std::string_view uid_map) noexcept;

}  // namespace detail
}  // namespace tarven::host

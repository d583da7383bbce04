/*
 * Replays the service's call log: each successful open or lock adds one, and each close or unlock,
 * whatever its status, subtracts one.
 */
#include "support/open_handles.hpp"

namespace tarven::test {

int open_handles(const FaultInjectingFs& fs) {
    int open = 0;
    for (const FsCall& call : fs.calls()) {
        if (call.member == FsMember::open || call.member == FsMember::lock) {
            if (call.status == 0) ++open;
        } else if (call.member == FsMember::close || call.member == FsMember::unlock) {
            --open;
        }
    }
    return open;
}

}  // namespace tarven::test

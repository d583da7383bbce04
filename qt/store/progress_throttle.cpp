/*
 * Decides for each report whether it passes, keeping the last stage and the last pass time from
 * one call to the next.
 */
#include "qt/store/progress_throttle.hpp"

namespace tarven::qt {

ProgressThrottle::Verdict ProgressThrottle::offer(int stage, std::uint64_t done, std::uint64_t total,
                                                  std::int64_t nowMs) {
    const bool stageChanged = stage != lastStage_;
    if (stageChanged || done == total) {
        lastStage_ = stage;
        lastPassMs_ = nowMs;
        return {true, stage == commitStage && stageChanged};
    }
    // A gap of more than 99 ms means at least 100 ms. After a pass at 1000, a report at 1099 is
    // dropped and one at 1100 passes.
    if (!lastPassMs_ || nowMs - *lastPassMs_ > quietMs) {
        lastPassMs_ = nowMs;
        return {true, false};
    }
    return {};
}

}  // namespace tarven::qt

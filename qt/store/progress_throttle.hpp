// Thins an install's progress reports before they become queued signals:
// within one stage at most one report per 100 ms passes, a stage change and a
// completed count always pass, and entering the commit stage (5) asks for
// one commit notice. It keeps its state from one install to the next.
#pragma once

#include <cstdint>
#include <optional>

namespace tarven::qt {

class ProgressThrottle {
public:
    struct Verdict {
        bool report = false;  // pass this report on
        bool commit = false;  // then announce that the commit stage began
    };

    // `nowMs` is a monotonic time in milliseconds.
    Verdict offer(int stage, std::uint64_t done, std::uint64_t total, std::int64_t nowMs);

    static constexpr int commitStage = 5;
    static constexpr std::int64_t quietMs = 99;

private:
    int lastStage_ = -1;
    // When the last report passed; empty until one has.
    std::optional<std::int64_t> lastPassMs_;
};

}  // namespace tarven::qt

// Runs a check on a thread with a modest stack, the kind a host's worker
// thread may have, so that deep recursion shows as a crash in the test.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <functional>

namespace tarven::test {

// gcc names an AddressSanitizer build with a macro, clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define TARVEN_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVEN_TEST_ASAN 1
#endif
#endif

#if defined(TARVEN_TEST_ASAN)
inline constexpr std::size_t kSmallWorkerStack = 8 * 1024 * 1024;  // ASan's frames are far larger
#else
inline constexpr std::size_t kSmallWorkerStack = 256 * 1024;
#endif

// True when `check` returned true on its own thread with a small stack; an
// exception counts as false.
inline bool holds_on_small_stack(const std::function<bool()>& check) {
    struct Run {
        const std::function<bool()>* check;
        bool held = false;
    } run{&check};
    const auto body = [](void* argument) -> void* {
        auto* r = static_cast<Run*>(argument);
        try {
            r->held = (*r->check)();
        } catch (...) {
            r->held = false;
        }
        return nullptr;
    };
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kSmallWorkerStack);
    pthread_t thread;
    const bool started = pthread_create(&thread, &attributes, body, &run) == 0;
    pthread_attr_destroy(&attributes);
    if (!started) return false;
    pthread_join(thread, nullptr);
    return run.held;
}

}  // namespace tarven::test

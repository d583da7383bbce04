/*
 * tarven_base.h -- definitions that every header of the tarven C interface
 * shares. Include <tarven/tarven.h> rather than this file.
 */
#ifndef TARVEN_TARVEN_BASE_H
#define TARVEN_TARVEN_BASE_H

#include <stddef.h>
#include <stdint.h>

/* Marks an entry point exported by the shared library `tarven`. */
#if defined(__GNUC__)
#define TARVEN_API __attribute__((visibility("default")))
#else
#define TARVEN_API
#endif

/* A compile-time check that works in C11 and C++11 alike; the headers use it
 * to pin the size and field offsets of every record that crosses the
 * interface. */
#ifdef __cplusplus
#define TARVEN_STATIC_ASSERT(condition, text) static_assert(condition, text)
#else
#define TARVEN_STATIC_ASSERT(condition, text) _Static_assert(condition, text)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* An input text: `length` bytes at `data`, not owned by the core and not
 * NUL-terminated; UTF-8 unless the entry point says otherwise. `data` may be
 * NULL only when `length` is 0; both mean the empty text. */
typedef struct tarven_view {
    const char* data;
    uint64_t length;
} tarven_view;

#ifdef __cplusplus
}
#endif

#if UINTPTR_MAX == UINT64_MAX
TARVEN_STATIC_ASSERT(sizeof(tarven_view) == 16, "tarven_view is 16 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_view, length) == 8, "tarven_view.length at 8");
#endif

#endif /* TARVEN_TARVEN_BASE_H */

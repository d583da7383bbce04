/*
 * Tests tarven::run_entry_point, which clears a caller's tarven_error record, runs a body and
 * turns any exception the body throws into a returned status plus a code and message in the
 * record. Every test goes through run, which first fills the record with a stale code and message
 * and then passes along the body and any clauses made by tarven::on. Clauses are tried in the
 * order they are passed. An exception that no clause matches falls to a common tail, which handles
 * std::bad_alloc, other standard exceptions and throws of non-exception values. A record whose
 * struct_size is short of the full size is left unwritten, but the status is still returned.
 */
#include <new>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "capi/entry_point.hpp"

namespace {

// Derives from std::runtime_error, so a clause for it has to match before the tail's handling of
// standard exceptions.
struct StateLike : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Carries a kind that the by_kind handler reads: 1 maps to TARVEN_E_NOT_FOUND and any other value
// to TARVEN_E_IO.
struct KindedError : std::runtime_error {
    KindedError(int k, const char* text) : std::runtime_error(text), kind(k) {}
    int kind;
};

struct Outcome {
    int status;
    int code;
    std::string message;
};

template <class Body, class... Clauses>
Outcome run(Body body, const Clauses&... clauses) {
    tarven_error error;
    tarven_error_init(&error);
    // The stale code 99 and its message make it visible whether the entry point resets the record
    // or leaves it as it was.
    tarven::set_error(&error, 99, "stale message from an earlier call");
    const int status = tarven::run_entry_point(&error, body, clauses...);
    return {status, error.code, error.message};
}

TEST(RunEntryPoint, ClearsTheRecordBeforeTheBody) {
    const Outcome outcome = run([] { return TARVEN_OK; });
    EXPECT_EQ(outcome.status, TARVEN_OK);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.message, "");
}

TEST(RunEntryPoint, TheCommonTailReportsEveryException) {
    // std::bad_alloc gets a fixed message and its own status, not its what() text.
    EXPECT_EQ(run([]() -> int { throw std::bad_alloc(); }).message, "out of memory");
    EXPECT_EQ(run([]() -> int { throw std::bad_alloc(); }).status, TARVEN_E_NO_MEMORY);

    const Outcome standard = run([]() -> int { throw std::runtime_error("disk gone"); });
    EXPECT_EQ(standard.status, TARVEN_E_INTERNAL);
    EXPECT_EQ(standard.code, TARVEN_E_INTERNAL);
    EXPECT_EQ(standard.message, "disk gone");

    // Throwing an int still yields TARVEN_E_INTERNAL, with a generic message because there is no
    // what() to read.
    const Outcome unknown = run([]() -> int { throw 42; });
    EXPECT_EQ(unknown.status, TARVEN_E_INTERNAL);
    EXPECT_EQ(unknown.message, "unknown exception");
}

TEST(RunEntryPoint, ClausesAreTriedInTheirOrderBeforeTheTail) {
    // The on<T>(status) form reports that status with the exception's what() text, as case a
    // shows.
    const auto state = tarven::on<StateLike>(TARVEN_E_STATE);
    const auto invalid = tarven::on<std::invalid_argument>(TARVEN_E_INVALID_ARGUMENT);
    // The handler form receives the caught exception and the record, writes the record itself, and
    // returns the status that the entry point passes back.
    const auto by_kind = tarven::on<KindedError>([](const KindedError& e, tarven_error* error) {
        const int status = e.kind == 1 ? TARVEN_E_NOT_FOUND : TARVEN_E_IO;
        tarven::set_error(error, status, e.what());
        return status;
    });
    // The status-and-text form replaces what() with a fixed sentence; b2 shows it catching
    // std::invalid_argument when it comes before invalid.
    const auto fixed = tarven::on<std::logic_error>(TARVEN_E_INTERNAL, "fixed sentence");

    const Outcome a = run([]() -> int { throw StateLike("out of order"); }, state, invalid);
    EXPECT_EQ(a.status, TARVEN_E_STATE);
    EXPECT_EQ(a.message, "out of order");

    // std::invalid_argument is a std::logic_error: the first matching clause wins.
    const Outcome b =
        run([]() -> int { throw std::invalid_argument("bad kind"); }, state, invalid, fixed);
    EXPECT_EQ(b.status, TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(b.message, "bad kind");
    const Outcome b2 =
        run([]() -> int { throw std::invalid_argument("bad kind"); }, fixed, invalid);
    EXPECT_EQ(b2.message, "fixed sentence");

    const Outcome c = run([]() -> int { throw KindedError(1, "no file"); }, state, by_kind);
    EXPECT_EQ(c.status, TARVEN_E_NOT_FOUND);
    EXPECT_EQ(c.message, "no file");

    // A runtime error without a clause of its own falls to the tail.
    const Outcome d = run([]() -> int { throw std::runtime_error("other"); }, state, invalid);
    // StateLike derives from std::runtime_error, not the other way round, so the state clause does
    // not catch a plain runtime_error.
    EXPECT_EQ(d.status, TARVEN_E_INTERNAL);
    EXPECT_EQ(d.message, "other");
}

TEST(RunEntryPoint, AShortRecordStillGetsTheStatus) {
    tarven_error error{};
    // 519 is one byte short of the 520 bytes that tarven_error_init sets, so neither the code nor
    // the message may be written.
    error.struct_size = 519;
    error.code = 77;
    const int status = tarven::run_entry_point(&error, []() -> int { throw 1; });
    EXPECT_EQ(status, TARVEN_E_INTERNAL);
    EXPECT_EQ(error.code, 77);
}

}  // namespace

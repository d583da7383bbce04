/*
 * Feeds an exception thrown by an entry-point body into tarven::run_entry_point together with a
 * chosen list of catch clauses. It then reads back the status returned and the code and message
 * written into the tarven_error.
 */
#include <string>

#include <gtest/gtest.h>

#include "entries/report_io_error.hpp"

namespace {

struct Reported {
    int status;
    int code;
    std::string message;
};

// The body's declared int return type lets it pass as an entry-point body, even though it only
// throws.
template <class Exception, class... Clauses>
Reported report(const Exception& thrown, const Clauses&... clauses) {
    tarven_error error;
    tarven_error_init(&error);
    const int status =
        tarven::run_entry_point(&error, [&]() -> int { throw thrown; }, clauses...);
    return {status, error.code, error.message};
}

TEST(ReportIoError, MapsEachKindToItsStatusWithTheErrorsSentence) {
    // IoError kinds 1 to 3 each get their own status; kinds 4 to 6 all fall to TARVEN_E_IO.
    const int rows[][2] = {{1, TARVEN_E_NOT_FOUND}, {2, TARVEN_E_NO_SPACE},
                           {3, TARVEN_E_LOCKED},    {4, TARVEN_E_IO},
                           {5, TARVEN_E_IO},        {6, TARVEN_E_IO}};
    for (const auto& row : rows) {
        const Reported reported =
            report(tarven::inst::IoError(row[0], "Cannot open /x: reason"), tarven::on_io_error());
        EXPECT_EQ(reported.status, row[1]) << "kind " << row[0];
        EXPECT_EQ(reported.code, row[1]);
        EXPECT_EQ(reported.message, "Cannot open /x: reason");
    }
}

TEST(ReportIoError, ALockedErrorClauseListedFirstWinsOverIoError) {
    // With both clauses listed, the LockedError clause given first decides the status and keeps
    // the message.
    const Reported reported = report(tarven::inst::LockedError("busy"),
                                     tarven::on<tarven::inst::LockedError>(TARVEN_E_LOCKED),
                                     tarven::on_io_error());
    EXPECT_EQ(reported.status, TARVEN_E_LOCKED);
    EXPECT_EQ(reported.message, "busy");
}

TEST(ReportIoError, WithoutTheClauseAnIoErrorIsAnInternalFailure) {
    // With no clause, the error still reaches the caller, as TARVEN_E_INTERNAL with its own
    // message kept.
    const Reported reported = report(tarven::inst::IoError(1, "gone"));
    EXPECT_EQ(reported.status, TARVEN_E_INTERNAL);
    EXPECT_EQ(reported.message, "gone");
}

}  // namespace

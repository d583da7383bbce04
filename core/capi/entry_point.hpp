// The guarded region of every C entry point: no exception crosses the C
// interface. An entry point's body runs inside `run_entry_point`, which clears
// the error record first and turns whatever escapes the body into a status and
// a sentence, trying the entry point's own clauses in the order given and then
// the common tail that every entry point shares:
//
//   std::bad_alloc   -> TARVEN_E_NO_MEMORY, "out of memory"
//   std::exception   -> TARVEN_E_INTERNAL, its own what() text
//   anything else    -> TARVEN_E_INTERNAL, "unknown exception"
//
// Example, the stepping row:
//
//   return tarven::run_entry_point(error, [&] {
//       if (op == nullptr || step == nullptr) {
//           tarven::set_error(error, TARVEN_E_INVALID_ARGUMENT, "op and out are required");
//           return TARVEN_E_INVALID_ARGUMENT;
//       }
//       ...
//       return TARVEN_OK;
//   }, tarven::on<tarven::StateError>(TARVEN_E_STATE),
//      tarven::on<std::invalid_argument>(TARVEN_E_INVALID_ARGUMENT));
//
// List a more derived class before its base. A clause with a reporting
// function (`on<E>(fn)`) gets the exception and the record and returns the
// status; it must not throw.
#pragma once

#include <exception>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

#include <tarven/tarven.h>

#include "capi/error.hpp"

namespace tarven {

template <class Exception, class Report>
struct Clause {
    using exception_type = Exception;
    Report report;
};

// Reports `Exception` with `status` and the exception's own sentence.
template <class Exception>
auto on(int status) {
    auto report = [status](const Exception& caught, tarven_error* error) noexcept {
        set_error(error, status, caught.what());
        return status;
    };
    return Clause<Exception, decltype(report)>{report};
}

// Reports `Exception` with `status` and a fixed sentence.
template <class Exception>
auto on(int status, std::string_view sentence) {
    auto report = [status, sentence](const Exception&, tarven_error* error) noexcept {
        set_error(error, status, sentence);
        return status;
    };
    return Clause<Exception, decltype(report)>{report};
}

// Reports `Exception` through `report(const Exception&, tarven_error*) -> int`.
template <class Exception, class Report>
    requires std::is_invocable_r_v<int, Report, const Exception&, tarven_error*>
auto on(Report report) {
    return Clause<Exception, Report>{std::move(report)};
}

namespace detail {

// Both must be called from inside a catch handler: they rethrow the exception
// being handled to find its clause.
int report_common_exception(tarven_error* error) noexcept;

inline int report_current_exception(tarven_error* error) noexcept {
    return report_common_exception(error);
}

template <class First, class... Rest>
int report_current_exception(tarven_error* error, const First& first,
                             const Rest&... rest) noexcept {
    try {
        throw;
    } catch (const typename First::exception_type& caught) {
        return first.report(caught, error);
    } catch (...) {
        return report_current_exception(error, rest...);
    }
}

}  // namespace detail

// Clears the error record, runs `body` (which returns the entry point's status)
// and translates any exception that leaves it.
template <class Body, class... Clauses>
int run_entry_point(tarven_error* error, Body&& body, const Clauses&... clauses) noexcept {
    clear_error(error);
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return detail::report_current_exception(error, clauses...);
    }
}

}  // namespace tarven

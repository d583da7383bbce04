/*
 * Holds the shared tail of the exception ladder, reached once none of an entry point's own clauses
 * matched.
 */
#include "capi/entry_point.hpp"

namespace tarven::detail {

int report_common_exception(tarven_error* error) noexcept {
    try {
        // bad_alloc must come before std::exception, which it derives from.
        throw;
    } catch (const std::bad_alloc&) {
        set_error(error, TARVEN_E_NO_MEMORY, "out of memory");
        return TARVEN_E_NO_MEMORY;
    } catch (const std::exception& caught) {
        set_error(error, TARVEN_E_INTERNAL, caught.what());
        return TARVEN_E_INTERNAL;
    } catch (...) {
        set_error(error, TARVEN_E_INTERNAL, "unknown exception");
        return TARVEN_E_INTERNAL;
    }
}

}  // namespace tarven::detail

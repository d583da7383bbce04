/*
 * Gives C callers the version text and the interface number.
 */
#include <tarven/tarven.h>

extern "C" const char* tarven_version(void) {
    static constexpr char version[] = "0.9.0";
    return version;
}

extern "C" int32_t tarven_interface_number(void) { return 9; }

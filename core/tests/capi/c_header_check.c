/* Compiled as C11 only: the public header, its layout checks and a context
 * built the way a C host would. */
#include <tarven/tarven.h>

_Static_assert(TARVEN_E_PARSE == 14, "fifteen status codes");

int tarven_header_c_check(void);

int tarven_header_c_check(void) {
    tarven_fs_service fs = {0};
    tarven_host_services host = {0};
    tarven_error error;
    fs.struct_size = sizeof fs;
    host.struct_size = sizeof host;
    host.fs = &fs;
    tarven_error_init(&error);
    return (int)sizeof(tarven_process_spec) + error.code;
}

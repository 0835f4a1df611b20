/*
 * Ends the process at once after flushing all stdio output and, under AddressSanitizer, checking
 * for leaks.
 */
#include "qtsupport/process_end.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace mukur3 {

void endProcess(int status) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace mukur3

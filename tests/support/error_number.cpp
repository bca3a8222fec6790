// The error number a call raises, for comparing in expectations.
#include "support/error_number.h"

#include "common/core/run_time_error.h"

int errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const RunTimeError &e) {
        return e.number();
    }
    return 0;
}

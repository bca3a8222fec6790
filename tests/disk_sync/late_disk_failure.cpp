// The stand-ins for the C library's fsync, fdatasync and close. They go to
// the kernel directly, as the C library's do, and fail afterwards while a
// LateDiskFailure asks them to.
#include "late_disk_failure.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<int> syncError{0};
std::atomic<int> closeError{0};

int outcome(long result, int error)
{
    if (result == 0 && error != 0) {
        errno = error;
        return -1;
    }
    return static_cast<int>(result);
}

}  // namespace

LateDiskFailure::LateDiskFailure(LateStep step, int error)
{
    (step == LateStep::Sync ? syncError : closeError) = error;
}

LateDiskFailure::~LateDiskFailure()
{
    syncError = 0;
    closeError = 0;
}

extern "C" int fsync(int fd)
{
    return outcome(syscall(SYS_fsync, fd), syncError);
}

extern "C" int fdatasync(int fd)
{
    return outcome(syscall(SYS_fdatasync, fd), syncError);
}

extern "C" int close(int fd)
{
    return outcome(syscall(SYS_close, fd), closeError);
}

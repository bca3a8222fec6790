#pragma once
// A disk that takes every byte of a save and reports the failure only when
// the file is synced to it or closed, as a network file system or a full
// quota does. This test program defines its own fsync, fdatasync and close
// in place of the C library's, so the code under test and Qt call these;
// outside a LateDiskFailure they do what the C library's do.

enum class LateStep { Sync, Close };

// While it lives, every call of the step (fsync and fdatasync for Sync,
// close for Close) fails with `error`; a closed file is closed all the same.
class LateDiskFailure {
public:
    LateDiskFailure(LateStep step, int error);
    ~LateDiskFailure();
    LateDiskFailure(const LateDiskFailure &) = delete;
    LateDiskFailure &operator=(const LateDiskFailure &) = delete;
};

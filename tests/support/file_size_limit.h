#pragma once
// A disk that fills up part way through a save, made by limiting how large
// a file this process may write: writes past the limit fail as they would
// on a full disk, and the failure reaches the program as a failed write
// instead of the signal that would end it. Everything is put back when the
// limit goes out of scope.

#include <sys/resource.h>

#include <csignal>
#include <functional>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_earlier{};
    struct sigaction m_earlierAction {};
};

// Runs `save` on a disk with room for only four more bytes of any file.
void onFullDisk(const std::function<void()> &save);

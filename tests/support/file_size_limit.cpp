// The file-size limit of the test process and the signal it raises.
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // SIGXFSZ is ignored so a write past the limit fails with an error instead of ending the
    // process.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    EXPECT_EQ(sigaction(SIGXFSZ, &ignore, &m_earlierAction), 0);
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &m_earlier), 0);
    // Only the soft limit changes; the hard limit stays as it was.
    rlimit limit = m_earlier;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_earlier);
    sigaction(SIGXFSZ, &m_earlierAction, nullptr);
}

void onFullDisk(const std::function<void()> &save)
{
    // The limit holds only while `save` runs and is undone on return.
    const FileSizeLimit limit(4);
    save();
}

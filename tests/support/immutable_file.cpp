// The immutable mark through the file system's inode flags.
#include "support/immutable_file.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Read-only opening is enough for the flags, and works for a folder too.
bool setImmutable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

}  // namespace

ImmutableFile::ImmutableFile(const QString &path) : m_path(path), m_held(setImmutable(path, true)) {}

ImmutableFile::~ImmutableFile()
{
    if (m_held) setImmutable(m_path, false);
}

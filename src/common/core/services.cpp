// The real machine services: a monotonic clock, detached process start and
// a registry that does not exist here, so every read fails.
#include "common/core/services.h"

#include "common/core/run_time_error.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTime>

namespace {

// Seconds since midnight from a monotonic clock anchored once to the wall
// clock, so it never jumps while the program runs.
class MonotonicClock : public Clock {
public:
    MonotonicClock() : m_anchor(QTime::currentTime().msecsSinceStartOfDay() / 1000.0) { m_timer.start(); }
    float secondsSinceMidnight() override
    {
        return static_cast<float>(m_anchor + m_timer.nsecsElapsed() / 1e9);
    }
    QDate today() override { return QDate::currentDate(); }
    qint64 monotonicNanoseconds() override { return m_timer.nsecsElapsed(); }

private:
    double m_anchor;
    QElapsedTimer m_timer;
};

class DetachedStarter : public ProcessStarter {
public:
    int startDetached(const QString &programPath) override
    {
        const QFileInfo info(programPath);
        if (!info.exists()) return err::FileNotFound;
        if (!info.isFile() || !info.isExecutable()) return err::PermissionDenied;
        return QProcess::startDetached(programPath, {}) ? 0 : err::InvalidCall;
    }
};

class NoRegistry : public Registry {
public:
    std::optional<RegistryValue> read(const QString &, const QString &) override { return std::nullopt; }
};

}  // namespace

Services &services()
{
    static Services instance;
    return instance;
}

void installRealServices()
{
    Services &s = services();
    s.clock = std::make_unique<MonotonicClock>();
    s.processes = std::make_unique<DetachedStarter>();
    s.registry = std::make_unique<NoRegistry>();
}

// Start-up probe: catches the first exposed top-level window, reports time
// since process start and resident memory, and exits.
#include "common/startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

double nowMs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Milliseconds since this process started (see the header for the time base).
double msSinceStart()
{
    if (const char *t0 = std::getenv("KV_STARTUP_T0_US"); t0 && *t0) {
        const long long startUs = std::strtoll(t0, nullptr, 10);
        return nowMs(CLOCK_REALTIME) - startUs / 1000.0;
    }
    // Field 22 of /proc/self/stat, counted after the ")" that ends field 2.
    char buf[1024] = {};
    FILE *f = std::fopen("/proc/self/stat", "r");
    if (!f) return -1;
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = '\0';
    const char *p = std::strrchr(buf, ')');
    if (!p) return -1;
    unsigned long long ticks = 0;
    for (int field = 3; field <= 22 && p; ++field) {
        p = std::strchr(p + 1, ' ');
        if (p && field == 22) ticks = std::strtoull(p + 1, nullptr, 10);
    }
    return nowMs(CLOCK_BOOTTIME) - ticks * 1000.0 / sysconf(_SC_CLK_TCK);
}

long rssKb()
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

[[noreturn]] void reportAndExit()
{
    const double ms = msSinceStart();
    const long kb = rssKb();
    if (const char *path = std::getenv("KV_STARTUP_REPORT"); path && *path) {
        if (FILE *f = std::fopen(path, "w")) {
            std::fprintf(f, "%.2f %ld\n", ms, kb);
            std::fclose(f);
        }
    }
    // Leave at once: a modal start-up window's nested loop or shutdown work
    // (saving state, hand-off files) must neither hold the process nor
    // change files between runs.
    std::_Exit(0);
}

// Waits for the first top-level window to be exposed, lets that expose
// (and so the first paint) be handled, then reports.
class FirstWindowFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!seen_ && event->type() == QEvent::Expose) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isTopLevel() && window->isExposed()) {
                seen_ = true;
                QMetaObject::invokeMethod(
                    this, [] { reportAndExit(); }, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

void startupProbe::install()
{
    auto *app = QCoreApplication::instance();
    app->installEventFilter(new FirstWindowFilter(app));
}

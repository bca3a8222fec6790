// Measures the shared trial timing through a real window system: a window
// runs trials on TrialTiming, and a second thread sends each key press
// through the X test extension at a known clock reading after the onset.
// Prints the recorded time minus the true interval, the foreperiod's
// overshoot, the paint time before the onset reading, and what keeping the
// main thread awake through each trial costs in processor time.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <ctime>
#include <random>
#include <thread>
#include <vector>

#include "common/controls.h"
#include "common/core/services.h"
#include "common/platform/platform.h"
#include "experiments/experiment_window.h"
#include "x_keys.h"

namespace {

qint64 clockNow()
{
    return services().clock->monotonicNanoseconds();
}

// The processor time the calling thread has used.
qint64 threadCpuNow()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// What the sender learns of each onset, and what it reports back.
struct Exchange {
    std::mutex lock;
    std::condition_variable changed;
    qint64 onset = -1;
    bool finished = false;
};

// When the main thread first sees the key press of the window system,
// before Qt turns it into a key event.
struct NativeArrival : QAbstractNativeEventFilter {
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type == "xcb_generic_event_t" && (static_cast<const unsigned char *>(message)[0] & 0x7f) == 2)
            last = clockNow();
        return false;
    }
    qint64 last = 0;
};
NativeArrival nativeArrival;

struct Trial {
    qint64 sent = 0;      // reading just before the key press went to the X server
    qint64 onset = 0;     // the onset reading
    qint64 deadline = 0;  // the foreperiod's end
    qint64 painted = 0;   // reading at the end of the stimulus's paint
    float recorded = 0;   // the response time the trial recorded
    qint64 native = 0;    // the main thread's first sight of the key press
    qint64 taken = 0;     // the reading the response was timed with
    qint64 started = 0;   // the foreperiod's start
    qint64 cpu = 0;       // the main thread's processor time from the start to the response
    qint64 awake = 0;     // how long the main thread was kept awake, switch-on to switch-off
};

class ProbeWindow : public ExperimentWindow {
public:
    ProbeWindow(int trials, Exchange &exchange, std::vector<Trial> &log)
        : ExperimentWindow(Experiment::SimpleReaction), m_trials(trials), m_exchange(exchange), m_log(log)
    {
        setCentralWidget(new QWidget(this));
        stimulus = new QLabel(QStringLiteral("RESPOND"), centralWidget());
        stimulus->setGeometry(twipsRect(600, 600, 4000, 1200));
        stimulus->hide();
        stimulus->installEventFilter(this);
        resize(twips(6000), twips(3000));
        // The awake period's own switches, read as they happen.
        timing.watchAwake([this](bool awake) {
            const qint64 reading = clockNow();
            if (awake)
                m_awakeSince = reading;
            else
                m_awakeTime += reading - m_awakeSince;
        });
    }

    void run()
    {
        setKeyPreview(true);
        next();
    }
    QLabel *stimulus;

protected:
    bool formKeyPress(QKeyEvent *event) override
    {
        if (event->isAutoRepeat()) return true;
        timing.receive([this](qint64 at) {
            if (!timing.awaitingResponse()) return;
            const float time = timing.takeResponse(at);
            stimulus->hide();
            timing.redraw();
            // Taking the response switched the awake period off.
            m_log.push_back({0, timing.onset(), m_deadline, m_painted, time, nativeArrival.last, at,
                             m_started, threadCpuNow() - m_cpuAtStart, m_awakeTime});
            if (int(m_log.size()) < m_trials)
                next();
            else
                QApplication::quit();
        });
        return true;
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool result = ExperimentWindow::eventFilter(watched, event);
        // The stimulus's first paint of the trial, the one before the onset.
        if (watched == stimulus && event->type() == QEvent::Paint && m_painted == 0) m_painted = clockNow();
        return result;
    }

private:
    void next()
    {
        m_painted = 0;
        m_awakeTime = 0;
        const float wait = 0.25f + 0.1f * float(m_random() % 100) / 100.0f;
        m_cpuAtStart = threadCpuNow();
        m_deadline = m_started = clockNow();  // the foreperiod reads its start right after this
        m_deadline += qint64(double(wait) * 1e9);
        timing.startForeperiod(wait, [this] {
            stimulus->show();
            // Runs once the onset was read, after this handler returned.
            QTimer::singleShot(0, this, [this] {
                std::lock_guard<std::mutex> g(m_exchange.lock);
                m_exchange.onset = timing.onset();
                m_exchange.changed.notify_all();
            });
        });
    }

    int m_trials;
    Exchange &m_exchange;
    std::vector<Trial> &m_log;
    std::minstd_rand m_random{7};
    qint64 m_deadline = 0;
    qint64 m_painted = 0;
    qint64 m_started = 0;
    qint64 m_cpuAtStart = 0;
    qint64 m_awakeSince = 0;
    qint64 m_awakeTime = 0;
};

// Sleeps until shortly before the target reading, then watches the clock.
void waitUntil(qint64 target)
{
    for (;;) {
        const qint64 left = target - clockNow();
        if (left <= 0) return;
        if (left > 2'000'000) std::this_thread::sleep_for(std::chrono::nanoseconds(left - 1'500'000));
    }
}

void sendKeys(Exchange &exchange, std::vector<qint64> &sent, unsigned long window, int trials)
{
    XKeys *keys = openXKeys();
    if (!keys) {
        std::fprintf(stderr, "timing probe: no X display\n");
        std::exit(2);
    }
    focusXWindow(keys, window);
    std::minstd_rand random(11);
    qint64 lastOnset = -1;
    for (int i = 0; i < trials; ++i) {
        qint64 onset;
        {
            std::unique_lock<std::mutex> g(exchange.lock);
            exchange.changed.wait(g, [&] { return exchange.finished || exchange.onset != lastOnset; });
            if (exchange.finished) break;
            onset = lastOnset = exchange.onset;
        }
        const qint64 delay = 150'000'000 + qint64(random() % 250) * 1'000'000;
        waitUntil(onset + delay);
        const qint64 at = clockNow();
        pressSpace(keys);
        sent.push_back(at);
        releaseSpace(keys);
    }
    closeXKeys(keys);
}

struct Figures {
    double mean = 0, sd = 0, max = 0;
};

Figures figuresOf(const std::vector<double> &values)
{
    Figures f;
    if (values.empty()) return f;
    double sum = 0;
    for (double v : values) sum += v;
    f.mean = sum / double(values.size());
    double squares = 0;
    for (double v : values) squares += (v - f.mean) * (v - f.mean);
    f.sd = values.size() > 1 ? std::sqrt(squares / double(values.size() - 1)) : 0.0;
    f.max = *std::max_element(values.begin(), values.end());
    return f;
}

void print(const char *what, const std::vector<double> &values)
{
    const Figures f = figuresOf(values);
    std::printf("%-44s mean %8.3f ms   SD %7.3f ms   max %7.3f ms\n", what, f.mean, f.sd, f.max);
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installRealPlatform();
    app.installNativeEventFilter(&nativeArrival);
    const int trials = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    Exchange exchange;
    std::vector<Trial> log;
    std::vector<qint64> sent;
    // Quitting closes the window, and closing unloads (deletes) it.
    auto *window = new ProbeWindow(trials, exchange, log);
    window->show();
    window->activateWindow();
    std::thread sender(sendKeys, std::ref(exchange), std::ref(sent), (unsigned long)window->winId(), trials);
    QTimer::singleShot(500, window, [window] { window->run(); });
    QTimer::singleShot(trials * 2000 + 10000, &app, [] {
        std::fprintf(stderr, "timing probe: gave up waiting for key presses\n");
        QApplication::exit(3);
    });
    const int rc = app.exec();
    {
        std::lock_guard<std::mutex> g(exchange.lock);
        exchange.finished = true;
        exchange.changed.notify_all();
    }
    sender.join();
    if (rc != 0 || log.size() != sent.size()) {
        std::fprintf(stderr, "timing probe: %zu trials recorded, %zu keys sent\n", log.size(), sent.size());
        return rc ? rc : 4;
    }

    std::vector<double> added, overshoot, paintToOnset, sentToNative, nativeToTaken, awake, cpu, cpuBeyondAwake;
    qint64 trialsWall = 0, awakeWall = 0, trialsCpu = 0;
    for (size_t i = 0; i < log.size(); ++i) {
        awake.push_back(double(log[i].awake) / 1e6);
        cpu.push_back(double(log[i].cpu) / 1e6);
        cpuBeyondAwake.push_back(double(log[i].cpu - log[i].awake) / 1e6);
        trialsWall += log[i].taken - log[i].started;
        awakeWall += log[i].awake;
        trialsCpu += log[i].cpu;
        const double trueInterval = double(sent[i] - log[i].onset) / 1e6;
        added.push_back(double(log[i].recorded) * 1e3 - trueInterval);
        overshoot.push_back(double(log[i].onset - log[i].deadline) / 1e6);
        paintToOnset.push_back(double(log[i].onset - log[i].painted) / 1e6);
        sentToNative.push_back(double(log[i].native - sent[i]) / 1e6);
        nativeToTaken.push_back(double(log[i].taken - log[i].native) / 1e6);
    }
    std::printf("%zu trials through the X server\n", log.size());
    print("recorded minus true interval", added);
    print("foreperiod end to onset reading (painted)", overshoot);
    print("stimulus painted to onset reading", paintToOnset);
    print("  of the added time: X server to the main thread", sentToNative);
    print("  of the added time: main thread to the reading", nativeToTaken);
    print("main thread awake per trial", awake);
    print("main thread processor time per trial", cpu);
    print("  of it beyond the awake time", cpuBeyondAwake);
    std::printf("Over the trials the main thread was awake %.1f %% of the time and used %.1f %% of one core.\n",
                100.0 * double(awakeWall) / double(trialsWall), 100.0 * double(trialsCpu) / double(trialsWall));
    return 0;
}

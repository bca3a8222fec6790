#pragma once
// The timing of one trial, shared by the experiment windows: the
// foreperiod as a precise timer (the window keeps painting), the stimulus
// onset read after the stimulus was painted, responses timed from their
// arrival, and responses made during the foreperiod held and handled at
// onset with a time of exactly 0. From a little before onset until the
// response is taken or the trial ends, the main thread stays awake
// (AwakePeriod), so a key is read without waiting for the processor to wake.
//
// Usage in an experiment window (TrialTiming m_timing{this}):
//     // start of a trial, e.g. in the Start handler or after a response:
//     m_timing.startForeperiod(3.0f + programRandom::next(), [this] { lblStimulus->show(); });
//     // first thing in the input handler (formKeyPress, a button's click):
//     m_timing.receive([this](qint64 at) {
//         if (!m_timing.awaitingResponse()) return;
//         const float time = m_timing.takeResponse(at);   // AwaitingResponse 0
//         lblStimulus->hide();
//         m_timing.redraw();
//         const std::optional<int> trial = m_run.take(time);  // none past the run's end
//         if (!trial) return;
//         if (!m_timing.checkResponse(time, ResponseCheck::Plain)) { m_run.takeBack(); ...; repeat trial; return; }
//         ...next trial or completion...
//     });
// The response handler may start the next foreperiod itself. A rejected
// response (checkResponse false) drops the other held responses; after an
// accepted one they stay queued and reach the next onset, in order.

#include <QList>
#include <QPointer>
#include <QtGlobal>
#include <functional>

#include "experiments/awake_period.h"
#include "experiments/core/response_timing.h"

class Form;
class Timer;

class TrialTiming {
public:
    // How long before onset the main thread stops sleeping: ample for a
    // foreperiod timer that fires late on a busy computer.
    static constexpr std::chrono::milliseconds AwakeLead{50};

    explicit TrialTiming(Form *window);
    TrialTiming(const TrialTiming &) = delete;
    TrialTiming &operator=(const TrialTiming &) = delete;

    using Onset = std::function<void()>;
    using Input = std::function<void(qint64 reading)>;

    // Reads the clock as the start and waits until a reading lies beyond
    // start + seconds. Then `showStimulus` runs (everything the user is to
    // see at onset), the window is repainted, the onset is read, a response
    // is awaited and the held responses are handled at the onset reading.
    void startForeperiod(float seconds, Onset showStimulus);
    // For a stimulus shown without a foreperiod: repaints, reads the onset
    // and awaits a response from now.
    void beginAtOnset();
    // Stops a running foreperiod, drops held responses, awaits nothing.
    void cancel();
    // Lets the main thread sleep for the rest of this trial, the wait
    // included, while the trial itself goes on: its stimulus still comes and
    // its response is still taken, read once the thread wakes. For a run set
    // aside with its stimulus still due or on screen; the next foreperiod
    // keeps awake again.
    void sleepThroughTrial();

    bool inForeperiod() const { return m_state == State::Foreperiod; }
    bool awaitingResponse() const { return m_state == State::Awaiting; }
    // Whether the main thread is kept from sleeping now.
    bool keepsAwake() const { return m_awake.isAwake(); }
    // Tells `watcher` of each switch of the awake period (see AwakePeriod).
    void watchAwake(AwakePeriod::Watcher watcher) { m_awake.watch(std::move(watcher)); }
    // The onset reading of the stimulus now shown (the start reading while
    // the foreperiod runs).
    qint64 onset() const { return m_onset; }

    // Takes an input: the clock is read at once and `handle` runs with the
    // reading; during the foreperiod the input is held instead, and
    // `handle` runs at onset with the onset reading itself.
    void receive(Input handle);
    // Takes the awaited response: no response is awaited any more and the
    // main thread may sleep again (before any box is shown). Returns
    // its time since onset in seconds, single precision, never negative.
    float takeResponse(qint64 reading);
    // The check with its box (OK only). On rejection the held responses are
    // dropped and false is returned; the caller repeats the trial.
    bool checkResponse(float seconds, ResponseCheck check);
    void dropHeldResponses() { m_held.clear(); }
    int heldResponses() const { return int(m_held.size()); }

    // Repaints the window at once (a hidden stimulus disappears now).
    void redraw();
    // A clock reading, for experiments that time more than one reading.
    static qint64 now();

private:
    enum class State { Idle, Foreperiod, Awaiting };
    void onTimer();
    void reachOnset();
    void armFor(qint64 remainingNanoseconds);
    void await();

    QPointer<Form> m_window;
    // Made before the awake period's timers, so a test that fires the first
    // due timer reaches the foreperiod's.
    Timer *m_timer = nullptr;
    AwakePeriod m_awake;
    State m_state = State::Idle;
    bool m_sleepsThroughTrial = false;
    qint64 m_onset = 0;
    qint64 m_end = 0;
    Onset m_showStimulus;
    QList<Input> m_held;
    quint64 m_generation = 0;
};

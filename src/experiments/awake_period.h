#pragma once
// Keeps the experiment's main thread from sleeping while a response is
// awaited. On an idle computer the processor the thread sleeps on takes
// about a millisecond to wake for a key press, and that millisecond lands
// in the response time. While awake, a zero-interval timer keeps the event
// loop polling the window system without ever blocking, so a key is taken
// the moment it is read. It costs one core for the length of the period and
// nothing outside it.
//
// The period ends when the trial timing says so (the response, the end of
// the trial, a cancel) or after a long quiet spell without any input, so a
// stimulus left on the screen does not keep a core busy.
//
// Usage (inside TrialTiming):
//     AwakePeriod m_awake{window};
//     m_awake.begin();     // a little before onset; again on each input
//     m_awake.end();       // response taken, trial cancelled
// A modal box must never be shown while awake: its own event loop would
// poll too.

#include <chrono>
#include <functional>
#include <utility>

class Form;
class Timer;

class AwakePeriod {
public:
    // No input for this long ends the period: twice the slowest response the
    // reaction-time checks accept.
    static constexpr std::chrono::seconds QuietLimit{20};

    explicit AwakePeriod(Form *window);
    AwakePeriod(const AwakePeriod &) = delete;
    AwakePeriod &operator=(const AwakePeriod &) = delete;

    // Starts the period, or restarts its quiet limit when already awake.
    void begin();
    void end();
    bool isAwake() const;

    // Told of each switch, true as the period starts and false as it ends,
    // right at the switch: the timing benchmark reads the clock there to
    // measure how long the thread was kept awake.
    using Watcher = std::function<void(bool awake)>;
    void watch(Watcher watcher) { m_watcher = std::move(watcher); }

private:
    Timer *m_poll = nullptr;
    Timer *m_quietLimit = nullptr;
    Watcher m_watcher;
};

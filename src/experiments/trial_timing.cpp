// The foreperiod timer, the onset after the paint, and the held responses.
#include "experiments/trial_timing.h"

#include "common/core/services.h"
#include "common/form.h"
#include "common/platform/platform.h"

TrialTiming::TrialTiming(Form *window)
    : m_window(window), m_timer(window->addTimer(Timer::OneShot, [this] { onTimer(); })), m_awake(window)
{
}

qint64 TrialTiming::now()
{
    return services().clock->monotonicNanoseconds();
}

void TrialTiming::startForeperiod(float seconds, Onset showStimulus)
{
    ++m_generation;
    m_awake.end();
    m_sleepsThroughTrial = false;
    m_showStimulus = std::move(showStimulus);
    m_state = State::Foreperiod;
    m_onset = now();
    m_end = foreperiodEnd(m_onset, seconds);
    armFor(m_end - m_onset);
}

// The timer never fires early by its own clock, but the wait ends by this
// clock: a firing that still finds the end ahead waits the rest.
void TrialTiming::onTimer()
{
    if (m_state != State::Foreperiod) return;
    const qint64 reading = now();
    if (reading > m_end)
        reachOnset();
    else
        armFor(m_end - reading + 1);
}

// The wait sleeps until shortly before its end and stays awake for the rest.
// A re-armed wait adds a nanosecond to pass the end; a firing at the lead
// therefore stays awake at once.
void TrialTiming::armFor(qint64 remainingNanoseconds)
{
    const std::chrono::nanoseconds remaining(qMax<qint64>(0, remainingNanoseconds));
    if (remaining > AwakeLead + std::chrono::nanoseconds(1)) {
        m_timer->start(remaining - AwakeLead);
        return;
    }
    if (!m_sleepsThroughTrial) m_awake.begin();
    m_timer->start(remaining);
}

void TrialTiming::reachOnset()
{
    const quint64 generation = m_generation;
    if (m_showStimulus) m_showStimulus();
    if (generation != m_generation) return;  // the stimulus code started or ended the trial itself
    await();
    // Inputs made during the wait, in their order; one that starts the next
    // foreperiod leaves the rest held for that trial's onset.
    while (!m_held.isEmpty() && generation == m_generation) {
        const Input handle = m_held.takeFirst();
        handle(m_onset);
    }
}

void TrialTiming::beginAtOnset()
{
    m_sleepsThroughTrial = false;
    await();
}

void TrialTiming::await()
{
    m_timer->stop();
    if (!m_sleepsThroughTrial) m_awake.begin();
    redraw();
    m_onset = now();
    m_state = State::Awaiting;
}

void TrialTiming::cancel()
{
    ++m_generation;
    m_timer->stop();
    m_awake.end();
    m_state = State::Idle;
    m_held.clear();
}

void TrialTiming::sleepThroughTrial()
{
    m_sleepsThroughTrial = true;
    m_awake.end();
}

void TrialTiming::receive(Input handle)
{
    // Input keeps a period awake past its quiet limit (the taps of a trial).
    if (m_awake.isAwake()) m_awake.begin();
    if (m_state == State::Foreperiod) {
        m_held.append(std::move(handle));
        return;
    }
    handle(now());
}

float TrialTiming::takeResponse(qint64 reading)
{
    if (m_state == State::Awaiting) {
        m_state = State::Idle;
        m_awake.end();
    }
    return responseSeconds(m_onset, reading);
}

bool TrialTiming::checkResponse(float seconds, ResponseCheck check)
{
    const ResponseVerdict verdict = judgeResponse(seconds, check);
    if (verdict == ResponseVerdict::Accepted) return true;
    dropHeldResponses();
    const RejectionBox box = rejectionBox(verdict, check);
    showMessage(box.text, box.title, box.stopIcon ? MsgIcon::Critical : MsgIcon::None, MsgButtons::Ok);
    return false;
}

void TrialTiming::redraw()
{
    if (m_window) m_window->repaint();
}

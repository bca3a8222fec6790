// The awake period: a zero-interval timer for its length, and its quiet
// limit.
#include "experiments/awake_period.h"

#include "common/form.h"

AwakePeriod::AwakePeriod(Form *window)
{
    // Its firing does nothing: that a timer is always due is what keeps the
    // event loop from waiting.
    m_poll = window->addTimer(Timer::Repeating, [] {});
    m_quietLimit = window->addTimer(Timer::OneShot, [this] { end(); });
}

void AwakePeriod::begin()
{
    if (!m_poll->isActive()) {
        if (m_watcher) m_watcher(true);
        m_poll->start(std::chrono::nanoseconds(0));
    }
    m_quietLimit->start(QuietLimit);
}

void AwakePeriod::end()
{
    const bool wasAwake = m_poll->isActive();
    m_poll->stop();
    m_quietLimit->stop();
    if (wasAwake && m_watcher) m_watcher(false);
}

bool AwakePeriod::isAwake() const
{
    return m_poll->isActive();
}

// A 24-bit linear congruential generator: small, fast, and the same
// sequence from the same start, which the experiments' schedules rely on.
#include "common/core/program_random.h"

#include "common/core/services.h"

#include <cstring>

namespace {
constexpr quint32 InitialState = 0x50000;
quint32 state = InitialState;
QList<float> fixed;
}  // namespace

namespace programRandom {

float next()
{
    if (!fixed.isEmpty()) return fixed.takeFirst();
    state = (state * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(state) / 16777216.0f;
}

void seed(double value)
{
    // Mix the bits of the seed into the middle of the state, keeping the
    // low byte, so nearby seeds give different sequences.
    float f = static_cast<float>(value);
    quint32 bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    bits ^= bits >> 16;
    state = (state & 0xFF0000FFu) | ((bits & 0xFFFFu) << 8);
    state &= 0xFFFFFFu;
}

void seedFromClock()
{
    seed(services().clock->secondsSinceMidnight());
}

void reset()
{
    state = InitialState;
    fixed.clear();
}

void setFixedSequence(const QList<float> &values)
{
    fixed = values;
}

}  // namespace programRandom

#pragma once
// The machine services that engines may use without any window: the clock,
// starting a program file and the registry. The real ones are installed at
// start; tests put fakes in their place.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <memory>
#include <optional>

class Clock {
public:
    virtual ~Clock() = default;
    virtual float secondsSinceMidnight() = 0;
    virtual QDate today() = 0;
    // A monotonic reading in nanoseconds from an arbitrary start: it never
    // goes back and never jumps at midnight. Timed measurements (the
    // experiments' response times) are differences of two such readings.
    virtual qint64 monotonicNanoseconds() = 0;
};

// Starts a program file directly (no shell), without waiting. Returns 0 or
// a run-time error number.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual int startDetached(const QString &programPath) = 0;
};

// A value read from the machine-wide registry: its type (1 text, 4 32-bit
// number) and its bytes as stored.
struct RegistryValue {
    quint32 type = 0;
    QByteArray data;
};

class Registry {
public:
    virtual ~Registry() = default;
    virtual std::optional<RegistryValue> read(const QString &key, const QString &valueName) = 0;
};

struct Services {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<ProcessStarter> processes;
    std::unique_ptr<Registry> registry;
};

Services &services();
// Installs the real clock, process start and registry.
void installRealServices();

#pragma once
// What the Stroop, memory-span and Fitts engine tests share: report lines
// shown as text when a check on them fails, and a generator that plays a
// list of draws.

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <ostream>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Draws the values given, in order, then 0.
[[maybe_unused]] static std::function<float()> playing(QList<float> values)
{
    auto queue = std::make_shared<QList<float>>(std::move(values));
    return [queue] { return queue->isEmpty() ? 0.0f : queue->takeFirst(); };
}

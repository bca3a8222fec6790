#pragma once
// Report lines shown as text, not as arrays of characters, when a check on
// them fails.

#include <QString>
#include <ostream>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

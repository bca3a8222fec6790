// The population names as the list shows them (the misspelt "Norhtern" too).
#include "anthropometry/core/population_names.h"

namespace anthro {

// Returns the population names in list order, built on the first call and handed out by reference,
// so every caller shares one list.
const QStringList &PopulationNames()
{
    // Twenty-four entries, one per table row indexed 0 to 23; adding, removing or reordering a
    // name shifts every table lookup by list index. The local static is initialised once, and
    // thread-safely.
    static const QStringList names = {
        QStringLiteral("North America"),
        QStringLiteral("South/Central America"),
        QStringLiteral("Latin America (Indian)"),
        QStringLiteral("Latin America (European)"),
        QStringLiteral("Europe"),
        QStringLiteral("Norhtern Europe"),
        QStringLiteral("Central Europe"),
        QStringLiteral("Eastern Europe"),
        QStringLiteral("Southeastern Europe"),
        QStringLiteral("France"),
        QStringLiteral("Iberian Peninsula"),
        QStringLiteral("Africa"),
        QStringLiteral("North Africa"),
        QStringLiteral("West Africa"),
        QStringLiteral("Southeastern Africa"),
        QStringLiteral("Asia"),
        QStringLiteral("Near East"),
        QStringLiteral("North India"),
        QStringLiteral("South India"),
        QStringLiteral("North Asia"),
        QStringLiteral("South China"),
        QStringLiteral("Southeast Asia"),
        QStringLiteral("Japan"),
        QStringLiteral("Australia (European)"),
    };
    return names;
}

}  // namespace anthro

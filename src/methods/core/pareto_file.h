#pragma once
// The Pareto chart data file (.pcd): the legacy header, the quoted title,
// the item count, one line per item, the end mark and the closing line.
// The reader relies on the count and the end mark; it checks no header.

#include <QString>

#include <optional>

#include "methods/core/pareto_items.h"

namespace pareto {

extern const QString ParetoFileFilter;  // "Pareto Chart Data Files(*.pcd)|*.pcd"

// Writes the title, the count and items 1 to ParetoItemCount as they stand;
// an item with a negative frequency is left out. 0, or the number of the
// run-time error: 9 for a count beyond the table. A failed save leaves a
// file that was there before whole.
int saveParetoFile(const QString &path, const ParetoItems &items);

// What a read gave, also when it failed part-way: the title and the count
// once they were read, and the items read so far.
struct ParetoFileRead {
    bool opened = false;  // false: the file could not be opened, nothing was read
    int error = 0;        // 0 when the reading ended normally
    std::optional<QString> title;
    std::optional<qint16> count;
    ParetoItems items;  // title and count left at their defaults
};

// Reads items 1 to the file's count, stopping early at the end mark (a
// description 0 outside quotes, stored as empty) or at the end of the file. An item past
// the table is error 9; a frequency field that is text is error 13.
ParetoFileRead readParetoFile(const QString &path);

}  // namespace pareto

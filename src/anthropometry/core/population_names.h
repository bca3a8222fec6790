#pragma once
// The 24 populations of the anthropometry tables, in the order of the
// window's list: the list index is the key of every table.

#include <QStringList>

namespace anthro {

const QStringList &PopulationNames();

}  // namespace anthro

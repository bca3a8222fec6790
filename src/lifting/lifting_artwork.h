#pragma once
// The ergonomics program's icon, drawn rather than loaded so the program
// needs no picture files.
#include <QIcon>

namespace lifting {
QIcon programIcon();
}

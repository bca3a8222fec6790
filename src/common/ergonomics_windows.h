#pragma once
// The windows of the ergonomics program that both of its tools reach. The
// lifting and anthropometry libraries do not use each other, yet each tool
// switches to the other, and the anthropometry window lives in the lifting
// side's frame and opens its about box; so the names are kept here and the
// window classes take theirs from here.

#include <QString>

namespace ergonomicsWindows {

inline const QString Frame = QStringLiteral("mdifrmergo");
inline const QString Calculator = QStringLiteral("frmNIOSH");
inline const QString Anthropometry = QStringLiteral("frmanthro");
inline const QString AboutBox = QStringLiteral("frmERAbout");

}  // namespace ergonomicsWindows

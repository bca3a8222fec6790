#pragma once
// The printed frames of text reports: the main program's banner around a
// report title and text, and the ergonomics program's report frame. Both
// print through the platform printer in "Courier New" and give back 0 or the
// printer's error number for the caller to show with errorBoxText().

#include <QString>

enum class BannerStyle {
    LineBalancing,  // title, banner, text, end line
    Experiment,     // the same with an empty line after the title, the banner and the text
};

// On failure the remaining lines are not printed, the document is not ended
// and the printer keeps "Courier New": the earlier font comes back only
// after a successful print.
int printBanner(const QString &title, const QString &text, BannerStyle style);

// Five empty lines in the printer's current font, then in "Courier New" the
// "Vostrik" banner, an empty line, the text and the end line; the earlier
// font comes back after a successful print.
int printErgonomicsReport(const QString &text);

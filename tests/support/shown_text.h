#pragma once
// What a user reads in a label or a tool tip, as Qt shows it: a text that
// looks like markup ("<b>bold</b> part") shows formatted wherever Qt takes
// it for markup, so what shows is read back as Qt reads it, and a label's
// painting is compared with the same text painted plain.

#include <QString>

class QImage;
class QLabel;
class QWidget;

// The text the label shows, as plain text: its text where it shows it
// plain, else what its markup reads as.
QString shownText(const QLabel *label);

// The text a tool tip shows, as plain text (empty for none).
QString shownToolTip(const QString &toolTip);
QString shownToolTip(const QWidget *control);

// A test failure unless the label paints its text plain: its letters (the
// pixels unlike its face) lie where those of a twin label, alike but for
// showing the text plain, lie.
void expectPaintsPlain(QLabel *label);

// The same on the window's printed image: the label's place there shows its
// text plain, as its twin paints it.
void expectPrintedPlain(const QImage &printed, const QWidget *window, QLabel *label);

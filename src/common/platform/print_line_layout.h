#pragma once
// Where the words of one report line go on paper. A tab moves to the next
// print zone, a fixed place on the line whatever the font: zones are 14
// columns of the font's average character wide, as on a fixed-pitch
// printer. A line wider than the page's printable width continues on the
// next print line, indented, broken at a blank where it has one, so no
// number or word is cut at the page's edge.

#include <QList>
#include <QString>

class QFontMetricsF;

struct PrintRun {
    qreal x = 0;  // from the printable area's left edge
    QString text;
};

using PrintRow = QList<PrintRun>;

constexpr int PrintZoneColumns = 14;

// The print lines of `line`, each no wider than `width` (device pixels of
// the metrics' device) unless a single character is.
QList<PrintRow> layOutPrintLine(const QString &line, const QFontMetricsF &metrics, qreal width);

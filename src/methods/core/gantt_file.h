#pragma once
// The Gantt chart data file (.gcd): the version header, the title, the
// unit, the project and check periods, the activity count, one line per
// activity (name, percent, period, start as typed), the end-of-data line and
// the closing line with the file's name. The reader hands each field to the
// window as soon as it is read, so a failure halfway leaves every earlier
// field on screen.

#include <QList>
#include <QString>
#include <functional>

inline const QString GanttFileFilter = QStringLiteral("Gantt Chart Data Files (*.gcd)|*.gcd");

// One activity's boxes, as typed.
struct GanttActivityTexts {
    QString name;
    QString percent;
    QString period;
    QString start;
};

struct GanttFile {
    QString title;
    qint16 unit = 1;
    double period = 0;
    double check = 0;
    qint16 count = 0;
    QList<GanttActivityTexts> activities;  // the first `count` rows
};

// The fields the window shows, in file order; Activity comes once per row
// with its row number (0-based).
enum class GanttField { Title, Unit, Period, Check, Count, Activity };
using GanttFieldShown = std::function<void(GanttField field, int row)>;

// Opens path; once it is open, opened() runs (the window clears itself
// there), then the fields are read into file and shown(field, row) runs
// after each, with file already holding it. A unit other than 0, 1 and 2 and
// a thirteenth activity fail with 9. Returns 0, or the number of the failure.
int openGanttFile(const QString &path, GanttFile &file, const std::function<void()> &opened,
                  const GanttFieldShown &shown);

// Writes file to path, the closing line naming path as given: 0, or the
// number of the failure. Activity texts are written as typed; a
// count beyond the rows given fails with 9. The file appears only when it
// was written in full.
int saveGanttFile(const GanttFile &file, const QString &path);

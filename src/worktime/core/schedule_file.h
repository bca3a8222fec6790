#pragma once
// The three forms of a drawn work-sampling schedule: the list shown on the
// screen, the printed list and the ".out" file. All three start with the
// same heading and list every observation with its day and time.

#include <QString>
#include <QStringList>

#include "worktime/core/observation_schedule.h"

// "OUT Files(*.out)|*.out"
extern const QString ScheduleFileFilter;

// "KESTROVANIA ver 3.0.0- Work Sampling" for the running program's version.
QString scheduleHeading();

// The screen list, each line ended by CR LF.
QString scheduleListText(const WorkSamplingState &ws, const Schedule &schedule);

// The printed lines, items placed in print zones: a tab moves to the next
// zone, a fixed place on the printed line.
QStringList schedulePrintLines(const WorkSamplingState &ws, const Schedule &schedule);

// Writes the ".out" file. 0, or the number of the run-time error; a failed
// save leaves a file that was there before as it was.
int saveScheduleFile(const QString &path, const WorkSamplingState &ws, const Schedule &schedule);

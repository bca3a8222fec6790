#pragma once
// Printing a drawn work-sampling schedule: its printed lines go to the
// default printer, kept apart from the file and list code, which need no
// printer.

#include "worktime/core/schedule_file.h"

// Prints the lines in the printer's current font and ends the document.
// 0, or the number of the printer's error.
int printSchedule(const WorkSamplingState &ws, const Schedule &schedule);

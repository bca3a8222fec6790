// The printed schedule on the default printer.
#include "worktime/schedule_print.h"

#include "common/core/run_time_error.h"
#include "common/platform/platform.h"

// The function returns err::PrinterError when the platform has no printer. At the first line whose
// printLine returns a nonzero error, it returns that number without ending the document. Otherwise
// it returns whatever endDocument gives.
int printSchedule(const WorkSamplingState &ws, const Schedule &schedule)
{
    if (!platform().printer) return err::PrinterError;
    Printer &printer = *platform().printer;
    for (const QString &line : schedulePrintLines(ws, schedule))
        if (const int error = printer.printLine(line)) return error;
    return printer.endDocument();
}

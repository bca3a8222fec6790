// The screen list, the printed list and the ".out" file of a schedule.
#include "worktime/core/schedule_file.h"

#include "common/core/number_text.h"
#include "common/core/program_info.h"
#include "common/core/run_time_error.h"
#include "common/core/text_file.h"

const QString ScheduleFileFilter = QStringLiteral("OUT Files(*.out)|*.out");

namespace {

constexpr int DayNameField = 13;

QString dayNameOf(const WorkSamplingState &ws, int weekday)
{
    if (weekday < 1 || weekday > WorkSamplingState::Weekdays) return QString();
    return ws.WSDayNames[weekday];
}

// The name of the weekday at a day position of the day list.
QString dayNameAt(const WorkSamplingState &ws, int position)
{
    if (position < 1 || position > WorkSamplingState::Weekdays) return QString();
    return dayNameOf(ws, ws.WSDays[position]);
}

int selectedDays(const WorkSamplingState &ws)
{
    return qBound(0, static_cast<int>(ws.WSDayCount), WorkSamplingState::Weekdays);
}

QString plainWhole(qint64 value)
{
    return numtext::plainDouble(static_cast<double>(value));
}

// One printed line built from items as the file writer places them: numbers
// with their sign place and trailing blank, texts as they are, and moves to
// the next print zone. A move is a tab, which the printer turns into a fixed
// place on the line whatever its font: blanks would let the columns drift in
// a proportional font as the items before them grow.
class PrintLine {
public:
    PrintLine &text(const QString &value)
    {
        m_line += value;
        return *this;
    }
    PrintLine &whole(qint64 value) { return text(numtext::strWhole(value) + QLatin1Char(' ')); }
    PrintLine &zone() { return text(QStringLiteral("\t")); }
    const QString &line() const { return m_line; }

private:
    QString m_line;
};

QString daysSelectedText(int days, bool forPrint)
{
    if (days == 1)
        return forPrint ? QStringLiteral("day was Selected: ") : QStringLiteral("day was Selected");
    return forPrint ? QStringLiteral("days were Selected: ") : QStringLiteral("days were Selected");
}

}  // namespace

QString scheduleHeading()
{
    return QStringLiteral("KESTROVANIA ver ") + programInfo().versionText() +
           QStringLiteral("- Work Sampling");
}

QString scheduleListText(const WorkSamplingState &ws, const Schedule &schedule)
{
    const int days = selectedDays(ws);
    QStringList lines;
    lines << scheduleHeading() << QString()
          << plainWhole(schedule.observations.size()) + QStringLiteral(" Observations were generated")
          << plainWhole(days) +
                 (days == 1 ? QStringLiteral(" day was Selected") : QStringLiteral(" days were Selected"))
          << QString() << QStringLiteral("Obs. No.    DAY           TIME");
    for (qsizetype i = 1; i <= schedule.observations.size(); ++i) {
        const Observation &o = schedule.observations[i - 1];
        const QString day = dayNameAt(ws, o.day);
        // The number fills columns 1 to 3, the name 12 to 24, the time 25 on.
        const QString number = plainWhole(i);
        lines << QString(qMax<qsizetype>(0, 3 - number.size()), QLatin1Char(' ')) + number +
                     QString(8, QLatin1Char(' ')) + day +
                     QString(qMax<qsizetype>(0, DayNameField - day.size()), QLatin1Char(' ')) +
                     clockText(o.time);
    }
    QString text;
    for (const QString &line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

QStringList schedulePrintLines(const WorkSamplingState &ws, const Schedule &schedule)
{
    const int days = selectedDays(ws);
    QStringList lines;
    lines << scheduleHeading();
    lines << PrintLine()
                 .whole(schedule.observations.size())
                 .text(QStringLiteral(" Observations were generated"))
                 .line();
    PrintLine selected;
    selected.whole(days).text(daysSelectedText(days, true));
    for (int k = 1; k <= days; ++k) selected.text(dayNameAt(ws, k)).zone();
    lines << selected.line() << QString();
    lines << PrintLine()
                 .text(QStringLiteral("Obs. No."))
                 .zone()
                 .text(QStringLiteral("DAY"))
                 .zone()
                 .text(QStringLiteral("TIME"))
                 .line();
    for (qsizetype i = 1; i <= schedule.observations.size(); ++i) {
        const Observation &o = schedule.observations[i - 1];
        lines << PrintLine().whole(i).zone().text(dayNameAt(ws, o.day)).zone().text(clockText(o.time)).line();
    }
    lines << QStringLiteral("---- End of List ------");
    return lines;
}

int saveScheduleFile(const QString &path, const WorkSamplingState &ws, const Schedule &schedule)
{
    try {
        const int days = selectedDays(ws);
        TextFileWriter out(path);
        out.open();
        out.line(scheduleHeading());
        out.whole(schedule.observations.size())
            .text(QStringLiteral(" Observations were generated"))
            .endLine();
        out.whole(days).text(daysSelectedText(days, false)).endLine();
        out.emptyLine();
        out.emptyLine();
        out.text(QStringLiteral("Obs. No."))
            .zone()
            .text(QStringLiteral("DAY"))
            .zone()
            .text(QStringLiteral("  TIME"))
            .endLine();
        for (qsizetype i = 1; i <= schedule.observations.size(); ++i) {
            const Observation &o = schedule.observations[i - 1];
            out.whole(i).zone().text(dayNameAt(ws, o.day)).zone().text(clockText(o.time)).endLine();
        }
        out.line(QStringLiteral("---- End of List ------"));
        out.commit();
        return 0;
    } catch (const RunTimeError &e) {
        return e.number();
    }
}

// Reading and writing the Gantt chart data file.
#include "methods/core/gantt_file.h"

#include "common/core/file_lines.h"
#include "common/core/run_time_error.h"
#include "common/core/text_file.h"
#include "methods/core/gantt_project.h"

namespace {

void readFile(TextFileReader &in, GanttFile &file, const GanttFieldShown &shown)
{
    // The header is read only to move past it.
    in.readText();  // the header: any content will do
    file.title = in.readText();
    shown(GanttField::Title, 0);

    const qint16 unit = in.readWhole16();
    // The range is checked before storing, so a bad unit leaves file.unit unchanged and Unit is
    // never shown.
    if (unit < 0 || unit > 2) throw RunTimeError(err::SubscriptOutOfRange);
    file.unit = unit;
    shown(GanttField::Unit, 0);

    file.period = in.readDouble();
    shown(GanttField::Period, 0);
    file.check = in.readDouble();
    shown(GanttField::Check, 0);
    // The count is not checked here; a count of 0 or below reads no rows.
    file.count = in.readWhole16();
    shown(GanttField::Count, 0);

    // The old list is cleared only after the count was read, so an earlier failure keeps it.
    file.activities.clear();
    for (int row = 0; row < file.count; ++row) {
        GanttActivityTexts texts;
        texts.name = in.readText();
        texts.percent = in.readText();
        texts.period = in.readText();
        texts.start = in.readText();
        // A thirteenth row's four texts are read before this check fails; rows 0 to 11 stay in
        // file and on screen.
        if (row >= GanttProject::MaxActivities) throw RunTimeError(err::SubscriptOutOfRange);
        file.activities << texts;
        shown(GanttField::Activity, row);
    }
}

void writeFile(TextFileWriter &out, const GanttFile &file, const QString &path)
{
    // Checked before anything is written, so a short list fails before the header goes out.
    if (file.count > file.activities.size()) throw RunTimeError(err::SubscriptOutOfRange);
    out.line(fileLines::versionHeader());
    out.userText(file.title).endLine();
    out.whole(file.unit).endLine();
    out.dbl(file.period).endLine();
    out.dbl(file.check).endLine();
    out.whole(file.count).endLine();
    const QString comma = QStringLiteral(",");
    for (int row = 0; row < file.count; ++row) {
        const GanttActivityTexts &a = file.activities[row];
        out.userText(a.name).text(comma).userText(a.percent).text(comma).userText(a.period).text(comma);
        out.userText(a.start).endLine();
    }
    out.line(fileLines::endOfFileLine());
    out.line(fileLines::fileTrailerLine(path));
}

}  // namespace

int openGanttFile(const QString &path, GanttFile &file, const std::function<void()> &opened,
                  const GanttFieldShown &shown)
{
    try {
        TextFileReader in(path);
        in.open();
        // opened runs only once open has succeeded, so a file that cannot be opened leaves the
        // window uncleared.
        opened();
        readFile(in, file, shown);
        return 0;
    } catch (const RunTimeError &e) {
        return e.number();
    }
}

int saveGanttFile(const GanttFile &file, const QString &path)
{
    try {
        TextFileWriter out(path);
        out.open();
        writeFile(out, file, path);
        out.commit();
        return 0;
    } catch (const RunTimeError &e) {
        return e.number();
    }
}

// The multiplier reports' texts and their saved form. Columns line up
// because the blanks before a value are counted from its sign-place text
// while the value itself is written in plain text.
#include "lifting/core/multiplier_report.h"

#include "common/core/file_lines.h"
#include "common/core/number_text.h"
#include "common/core/run_time_error.h"
#include "common/core/text_file.h"
#include "lifting/core/lifting_equation.h"

#include <algorithm>
#include <cmath>

namespace lifting {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Gap = CrLf + CrLf;  // a line and one empty line

QString blanks(qsizetype count)
{
    return QString(std::max<qsizetype>(count, 0), QLatin1Char(' '));
}

QString twoDecimals(float v)
{
    return numtext::formatSingle(v, QStringLiteral("0.00"));
}

// A value longer than its column, which only a hand-edited file brings,
// runs on to the right with no blank before it.
QString valueLine(const QString &label, float value, const QString &tag, float multiplier, int width = 6)
{
    const QString sign = numtext::strSingle(value);
    return label + blanks(width - sign.size()) + numtext::plainSingle(value) + blanks(10) + tag +
           twoDecimals(multiplier);
}

// The sign-place text of a value below 1 has no zero before the point,
// its plain text has one: the column is one narrower.
QString frequencyLine(float frequency, float fm)
{
    return valueLine(QStringLiteral("          Frequency :"), frequency, QStringLiteral("FM: "), fm,
                     frequency < 1 ? 5 : 6);
}

QString couplingLine(int coupling, float cm)
{
    QString word = couplingWord(coupling);
    if (word.isEmpty()) word = numtext::plainSingle(float(coupling));
    return QStringLiteral("           Coupling :") + blanks(5 - word.size()) + word + blanks(10) +
           QStringLiteral("CM: ") + twoDecimals(cm);
}

// A limit of 0 or less has no index: its end shows "***", and its
// two-decimal text keeps the column of limits from 1 to under 10.
QString limitLine(float limit, float index, const QString &weight)
{
    int lead = 3;
    QString indexShown = UndefinedIndexText;
    if (limit > 0) {
        lead = 3 - int(std::floor(std::log(double(limit)) / std::log(10.0)));
        indexShown = twoDecimals(index);
    }
    return QStringLiteral(" STRWL : ") + blanks(lead) + twoDecimals(limit) + weight + blanks(13) +
           QStringLiteral("STLI : ") + indexShown;
}

QString endBlock(const QString &heading, float horizontal, float vertical, float angle, const TaskItems &task,
                 float hm, float vm, float am, float fm, float cm, const MultiplierSet &m)
{
    QString out = heading + Gap;
    out += valueLine(QStringLiteral("Horizontal Distance :"), horizontal, QStringLiteral("HM: "), hm) + Gap;
    out += valueLine(QStringLiteral("    Vertical Height :"), vertical, QStringLiteral("VM: "), vm) + Gap;
    if (task.CheckDest() == 1)
        out += valueLine(QStringLiteral("Vertical Travel Dist:"), m.TravelDist, QStringLiteral("DM: "), m.DM);
    else
        out += QStringLiteral("Vertical Travel Dist:     N/A");
    out += Gap;
    out += valueLine(QStringLiteral(" Angle of Asymmetry :"), angle, QStringLiteral("AM: "), am) + Gap;
    out += frequencyLine(task.Frequency(), fm) + Gap;
    out += couplingLine(task.Coupling(), cm) + Gap;
    return out;
}

QString reportTitle(int unitIndex)
{
    return QStringLiteral("NIOSH LIFTING GUIDELINES Results - unit: ") + unitCaption(unitIndex) + Gap;
}

}  // namespace

QString taskBlock(const TaskItems &task, const MultiplierSet &m, int unitIndex)
{
    const QString weight = weightLabel(unitIndex);
    QString out = QStringLiteral("Task Name: ") + task.Name() + blanks(8) + QStringLiteral("Weight: ") +
                  numtext::plainSingle(task.Loads()) + weight + Gap;
    out += endBlock(QStringLiteral("ORIGIN "), task.HorizDistOri(), task.VertDistOri(), task.AngleOri(), task,
                    m.HMOri, m.VMOri, m.AMOri, m.FMOri, m.CMOri, m);
    out += limitLine(task.RWLOST(), task.LIOST(), weight) + Gap;
    if (task.CheckDest() != 1) return out + QStringLiteral(" NO DESTINATION !!");
    out += endBlock(QStringLiteral("DESTINATION "), task.HorizDistDest(), task.VertDistDest(), task.AngleDest(),
                    task, m.HMDest, m.VMDest, m.AMDest, m.FMDest, m.CMDest, m);
    return out + limitLine(task.RWLDST(), task.LIDST(), weight) + CrLf;
}

QString singleTaskReport(const NioshAnalysis &analysis)
{
    const QString title = reportTitle(analysis.UnitIndex);
    const TaskItems *task = analysis.currentTask();
    return task ? title + taskBlock(*task, analysis.LastComputed, analysis.UnitIndex) : title;
}

QString jobReport(const NioshAnalysis &analysis)
{
    QString out = reportTitle(analysis.UnitIndex);
    out += QStringLiteral("Analyst(s): ") + analysis.AnalystNames + Gap;
    const int count = std::clamp(analysis.TaskCount, 0, MaxTasks);
    for (int i = 0; i < count; ++i)
        out += taskBlock(analysis.Tasks[i], analysis.TaskMultipliers[i], analysis.UnitIndex) + Gap;
    return out + QStringLiteral("CLI = ") + indexText(analysis.CLI) + Gap + jobVerdict(analysis.CLI).text;
}

int saveReportFile(const QString &path, const QString &reportText)
{
    // The window's box may hold bare line feeds; the file has CR LF.
    QString text = reportText;
    text.replace(CrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QStringLiteral("\n"), CrLf);
    try {
        TextFileWriter out(path);
        out.open();
        out.emptyLine();
        out.line(ReportBanner);
        out.emptyLine();
        out.line(text);
        out.line(fileLines::ergonomicsReportTrailerLine(path));
        out.commit();
        return 0;
    } catch (const RunTimeError &e) {
        return e.number();
    }
}

}  // namespace lifting

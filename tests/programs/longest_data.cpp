// The one list of what the window tree does not tell the walk.
#include "longest_data.h"

#include "support/name_patterns.h"

#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QRegularExpression>

namespace longestData {

namespace {

using names::matches;

// Boxes by window and control name ("*" any run of characters): the name
// boxes, and the number boxes whose window goes on only with numbers in a
// range. Every other box takes a number of 8 characters.
struct Box {
    const char *window;
    const char *control;
    BoxData data;
};

QStringList numbers(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list) out << QString::fromLatin1(n);
    return out;
}

const Box &noBox()
{
    static const Box none{"", "", {}};
    return none;
}

const QList<Box> &boxes()
{
    // clang-format off
    static const QList<Box> list = {
        // The time study's header: names, the date, and the counts and rating
        // its grid is built from.
        {"frmTimeStudy", "Text[1245]", {BoxKind::Name, {}}},
        {"frmTimeStudy", "Text8(*)", {BoxKind::Name, {}}},
        {"frmTimeStudy", "Text3", {BoxKind::Number, numbers({"12/31/26"})}},
        {"frmTimeStudy", "Text6", {BoxKind::Number, numbers({"125", "100", "80"})}},
        {"frmTimeStudy", "Text7", {BoxKind::Number, numbers({"6"})}},
        {"frmTimeStudy", "Text15", {BoxKind::Number, numbers({"18", "10"})}},
        // The study's start and end: hours and minutes, two digits each.
        {"frmTimeStudy", "txtST(0)", {BoxKind::Number, numbers({"08"})}},
        {"frmTimeStudy", "txtST(1)", {BoxKind::Number, numbers({"30"})}},
        {"frmTimeStudy", "txtST(2)", {BoxKind::Number, numbers({"17"})}},
        {"frmTimeStudy", "txtST(3)", {BoxKind::Number, numbers({"45"})}},
        // The time elapsed before and after the study stays under its 555
        // minutes; the allowances and their total are 16-bit whole numbers.
        {"frmTimeStudy", "txtTE(*)", {BoxKind::Number, numbers({"277.4999", "123.4567", "99.99999"})}},
        {"frmTimeStudy", "txtAllow(*)", {BoxKind::Number, numbers({"12.5", "1.142857", "9.999"})}},
        {"frmTSObsIn", "txtRemarks", {BoxKind::Name, {}}},
        // A stop-watch reading is a 16-bit whole number.
        {"frmTSObsIn", "txtWork(*)", {BoxKind::Number, numbers({"12345.67", "1.142857", "32767"})}},
        {"frmTSObsIn", "txtRat(*)", {BoxKind::Number, numbers({"125", "100", "80"})}},
        {"frmTSObsIn", "txt[OWN]T(*)", {BoxKind::Number, numbers({"987.65", "1234.5", "123.45"})}},
        // Pareto: a title and item names; 20 items, as many as it charts.
        {"frmPareto", "Text1", {BoxKind::Name, {}}},
        {"frmPareto", "Text3(*)", {BoxKind::Name, {}}},
        {"frmPareto", "txtNoItem", {BoxKind::Number, numbers({"20"})}},
        {"frmPareto", "Text2(*)", {BoxKind::Number, numbers({"12345.67", "99999.99", "876543.2"})}},
        // Gantt: the title and activity names; 12 activities, its most; the
        // start and period the window's own note suggests (1 + 1/7).
        {"frmGantt", "Text1(3)", {BoxKind::Name, {}}},
        {"frmGantt", "txtActName(*)", {BoxKind::Name, {}}},
        {"frmGantt", "Text1(0)", {BoxKind::Number, numbers({"12"})}},
        // The project period stays under 54 and the check period within it.
        {"frmGantt", "Text1(1)", {BoxKind::Number, numbers({"53.99999", "49.85714"})}},
        {"frmGantt", "Text1(2)", {BoxKind::Number, numbers({"12.28571", "1.142857"})}},
        {"frmGantt", "txtStTime(*)", {BoxKind::Number, numbers({"1.142857", "9.857143"})}},
        {"frmGantt", "txtPeriod(*)", {BoxKind::Number, numbers({"12.28571", "13.71429"})}},
        {"frmGantt", "txtPerc(*)", {BoxKind::Number, numbers({"33.33333", "99.99999"})}},
        // Line balancing: task names; a predecessor must name an earlier
        // task, so the walk leaves them empty.
        {"frmLBInput", "txtTaskDes(*)", {BoxKind::Name, {}}},
        {"frmLBInput", "txtNoTask", {BoxKind::Number, numbers({"12"})}},
        {"frmLBInput", "txtIP[1-5](*)", {BoxKind::Number, numbers({""})}},
        {"frmLBInput", "txtCycleTime", {BoxKind::Number, numbers({"12345.67", "99999.99"})}},
        // Flow process chart and its summary: descriptions and the header.
        {"frmFPCInput", "txtDesc(*)", {BoxKind::Name, {}}},
        {"frmFPSum", "txtSum1(*)", {BoxKind::Name, {}}},
        // The CTD checklist's task information.
        {"frmCTD*", "txtGen(*)", {BoxKind::Name, {}}},
        // Value engineering: plant, project, date, analyst, factors, comments.
        {"frmValueEng", "txtPlant", {BoxKind::Name, {}}},
        {"frmValueEng", "txtProj", {BoxKind::Name, {}}},
        {"frmValueEng", "txtDate", {BoxKind::Name, {}}},
        {"frmValueEng", "txtAnalyst", {BoxKind::Name, {}}},
        {"frmValueEng", "txtFactor(*)", {BoxKind::Name, {}}},
        {"frmValueEng", "txtComm(*)", {BoxKind::Name, {}}},
        // The two-point learning curve: a first time up to 100, a second
        // cycle number up to 32767 and 10 to 10000 cycles to chart.
        {"frmLCTpt", "TxtFstCycleNo", {BoxKind::Number, numbers({"1234.567", "1.234567", "9.999999"})}},
        {"frmLCTpt", "TxtFstTime", {BoxKind::Number, numbers({"99.99999", "12.34567", "99.999"})}},
        {"frmLCTpt", "TxtSecCycleNo", {BoxKind::Number, numbers({"32767", "12345.67", "32766.5"})}},
        {"frmLCTpt", "TxtSecTime", {BoxKind::Number, numbers({"12.34567", "1.234567", "9.999999"})}},
        {"frmLCTpt", "TxtNoCycles", {BoxKind::Number, numbers({"1234.567", "12.34567", "999.999"})}},
        {"frmLCTpt", "TxtStdTime", {BoxKind::Number, numbers({"99.99999", "12.34567", "99.999"})}},
        // A regression needs two cycle numbers that differ.
        {"frmLCReg", "Text2(0)", {BoxKind::Number, numbers({"1.234567"})}},
        {"frmLCReg", "Text2(*)", {BoxKind::Number, numbers({"12345.67", "1.142857", "1234.567"})}},
        // Work sampling: a probability, an error limit, counts and clock times.
        {"frmWSMain", "txtMCP(*)", {BoxKind::Number, numbers({"0.142857", "0.999999"})}},
        {"frmWSMain", "Text1(0)", {BoxKind::Number, numbers({"0.012345", "0.05"})}},
        {"frmWSMain", "Text1(1)", {BoxKind::Number, numbers({"399"})}},
        {"frmWSMain", "Text3", {BoxKind::Number, numbers({"399"})}},
        {"frmWSRnd", "txtSHr(0)", {BoxKind::Number, numbers({"08"})}},
        {"frmWSRnd", "txtSHr(1)", {BoxKind::Number, numbers({"17"})}},
        {"frmWSRnd", "txtBHr(0)", {BoxKind::Number, numbers({"12"})}},
        {"frmWSRnd", "txtBHr(1)", {BoxKind::Number, numbers({"12"})}},
        {"frmWSRnd", "txtSMi(*)", {BoxKind::Number, numbers({"00"})}},
        {"frmWSRnd", "txtBMi(0)", {BoxKind::Number, numbers({"00"})}},
        {"frmWSRnd", "txtBMi(1)", {BoxKind::Number, numbers({"45"})}},
        // The lifting calculator: job and task names (the task's limit is 12).
        {"frmNIOSH", "txttasks", {BoxKind::Name, {}}},
        {"frmNIOSH", "txtNames", {BoxKind::Name, {}}},
    };
    // clang-format on
    return list;
}

const Box &boxOf(const QString &window, const QString &control)
{
    for (const Box &b : boxes())
        if (matches(b.window, window) && matches(b.control, control)) return b;
    return noBox();
}

// Number boxes that stay narrow, and number labels in a place the window
// cannot widen (at the legibility floor they end in "…" with the whole
// number as tool tip), each with its reason.
struct Narrow {
    const char *window;
    const char *control;
    const char *reason;
};
const QList<Narrow> NarrowBoxes = {
    {"frmManMC", "LblRes(4)",
     "the cost per unit stands in the result panel between its caption and the chart's row labels; "
     "eight-digit times at $12,345,678 an hour give 17 characters, past what the panel holds"},
};

// Commands that leave the window, empty it or start a timed trial, by
// their caption.
const QRegularExpression &leavingCaption()
{
    static const QRegularExpression caption(
        QStringLiteral(
            R"(exit|back|return|main menu|cancel|close|quit|^new|clear|reset|delete|remove|erase)"),
        QRegularExpression::CaseInsensitiveOption);
    return caption;
}

bool leaves(QString caption)
{
    caption.remove(QLatin1Char('&'));
    return leavingCaption().match(caption.trimmed()).hasMatch();
}

// Windows whose commands open whole tools or start timed trials: the tools
// are walked on their own, and the trials take keys, not typed data.
const char *const Hubs[] = {"frmGNMain", "frmCogExp", "mdifrmergo"};

// The experiments: their buttons run trials, and answer them, which take
// keys and time rather than typed data; their menus are run.
const char *const Experiments[] = {"frmSRTExp", "frmCRTExp",     "frmPsychoExp", "frmFittsTest",
                                   "frmStroop", "frmMemorySpan", "frmVisualInsp"};

bool isOneOf(const QString &window, const auto &list)
{
    for (const char *name : list)
        if (matches(name, window)) return true;
    return false;
}

}  // namespace

BoxKind kindOf(const QString &window, const QString &control)
{
    return boxOf(window, control).data.kind;
}

QString valueFor(const QString &window, const QString &control, int maxLength, int round)
{
    const BoxData &data = boxOf(window, control).data;
    if (data.kind == BoxKind::Name) {
        const QString name = QStringList{LongName, LongCapitals, WideCapitals}.at(round % 3);
        return maxLength > 0 ? name.left(maxLength) : name;
    }
    const QStringList &list = data.numbers.isEmpty() ? LongNumbers : data.numbers;
    const QString number = list.at(qMin(round, int(list.size()) - 1));
    return maxLength > 0 ? number.left(maxLength) : number;
}

QString narrowReason(const QString &window, const QString &control)
{
    for (const Narrow &n : NarrowBoxes)
        if (matches(n.window, window) && matches(n.control, control)) return QString::fromLatin1(n.reason);
    return {};
}

bool runs(const QString &window, const QWidget *button)
{
    if (isOneOf(window, Hubs) || isOneOf(window, Experiments)) return false;
    const auto *b = qobject_cast<const QAbstractButton *>(button);
    return b && !leaves(b->text());
}

bool runs(const QString &window, const QAction *item)
{
    if (isOneOf(window, Hubs)) return false;
    return !leaves(item->text());
}

bool followsOpenedWindows(const QString &window)
{
    return !isOneOf(window, Hubs);
}

}  // namespace longestData

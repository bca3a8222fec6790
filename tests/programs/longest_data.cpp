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

BoxData nameBox()
{
    return {BoxKind::Name, {}, {}};
}

// A name box that takes the round's second name.
BoxData secondNameBox()
{
    return {BoxKind::Name, {}, {}, true};
}

// A number box that takes these numbers, one a shape's round, and these
// on each side of its rules, one a rule round.
BoxData only(std::initializer_list<const char *> list, std::initializer_list<const char *> rules = {})
{
    return {BoxKind::Number, numbers(list), numbers(rules)};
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
        // The time study's header: names (the study number and the observer
        // take the second), the date, and the counts and rating its grid is
        // built from.
        {"frmTimeStudy", "Text[24]", nameBox()},
        {"frmTimeStudy", "Text[15]", secondNameBox()},
        {"frmTimeStudy", "Text8(*)", nameBox()},
        {"frmTimeStudy", "Text3", only({"12/31/26"})},
        {"frmTimeStudy", "Text6", only({"125", "100", "80"})},
        // Counts: whole numbers from 1 to 6 elements and 18 cycles, halves
        // rounded to even.
        {"frmTimeStudy", "Text7", only({"6"}, {"5.5", "6", "0.6"})},
        {"frmTimeStudy", "Text15", only({"18", "10"}, {"17.5", "18", "0.6"})},
        // The study's start and end: hours and minutes, two digits each.
        {"frmTimeStudy", "txtST(0)", only({"08"})},
        {"frmTimeStudy", "txtST(1)", only({"30"})},
        {"frmTimeStudy", "txtST(2)", only({"17"})},
        {"frmTimeStudy", "txtST(3)", only({"45"})},
        // The time elapsed before and after the study stays under the
        // study's 555 minutes, and takes no negative time.
        {"frmTimeStudy", "txtTE(*)",
         only({"277.4999", "123.4567", "99.99999", "0.01234", "1.142857", "12.5", "0.01"})},
        // The allowances: whole percentages each and in their total (16-bit),
        // which shows them added as typed. Rules: the largest and smallest
        // total the window takes, and halves it rounds to even.
        {"frmTimeStudy", "txtAllow(0)",
         only({"8191.499", "1234.567", "99.9999", "0.01234", "1.142857", "-1234.5", "-0.01"}, {"0", "0", "0.5"})},
        {"frmTimeStudy", "txtAllow(1)", only({"8191.499", "1234.567", "99.9999", "0.01234", "1.142857", "-12.345",
                                             "-0.01"}, {"0", "0", "1.5"})},
        {"frmTimeStudy", "txtAllow(2)", only({"8191.499", "1234.567", "99.9999", "0.01234", "1.142857", "-0.01",
                                             "-0.01"}, {"0", "0", "2.5"})},
        {"frmTimeStudy", "txtAllow(3)", only({"8191.499", "1234.567", "0.00001", "0.01234", "1.142857", "-7.25",
                                             "-0.01"}, {"32767.49", "-32768.4", "-0.5"})},
        {"frmTSObsIn", "txtRemarks", nameBox()},
        // The foreign-element table: a description, and readings and a time
        // the record keeps as 16-bit whole numbers.
        {"frmTSFore", "Text4(*)", nameBox()},
        {"frmTSFore", "Text1(*)", only({"1234", "12345", "32767"})},
        {"frmTSFore", "Text2(*)", only({"2345", "23456", "32767"})},
        {"frmTSFore", "Text3(*)", only({"1111", "11111", "32767"})},
        // A stop-watch reading is a 16-bit whole number.
        {"frmTSObsIn", "txtWork(*)", only({"12345.67", "1.142857", "32767"})},
        {"frmTSObsIn", "txtRat(*)", only({"125", "100", "80"})},
        {"frmTSObsIn", "txt[OWN]T(*)", only({"987.65", "1234.5", "123.45"})},
        // Pareto: a title (with the second name) and item names; 20 items, as
        // many as it charts.
        {"frmPareto", "Text1", secondNameBox()},
        {"frmPareto", "Text3(*)", nameBox()},
        {"frmPareto", "txtNoItem", only({"20"})},
        // Frequencies: a negative one reads as an empty cell, and their
        // total, a 32-bit whole number rounded at each item, must come to 1
        // or more. Rules: the largest total, and halves rounded to even.
        {"frmPareto", "Text2(*)",
         only({"12345678", "12345.67", "9999.999", "0.51234", "1.142857", "99999.99", "876543.2"},
              {"107374182", "1.5"})},
        // Gantt: the title and activity names; 12 activities, its most; the
        // start and period the window's own note suggests (1 + 1/7).
        {"frmGantt", "Text1(3)", nameBox()},
        {"frmGantt", "txtActName(*)", nameBox()},
        {"frmGantt", "Text1(0)", only({"12"}, {"12", "11.5", "12.4", "0.6", "12"})},
        // The project period stays under 54 and the check period within it.
        // The check period is a whole period from 1 to one past the project;
        // each activity starts in period 1 or later (the start typed less 1)
        // and ends within the project, its percentage from 0 to 100. Rules:
        // the project periods where the labels step by 1, 2 and 3, the
        // longest and a fractional one, the check line at either end, an
        // activity over the whole project, none and all of it done.
        {"frmGantt", "Text1(1)", only({"53.99999", "49.85714", "53.999", "12.01234", "11.42857", "49.5", "12.01"},
                                      {"53", "20", "21", "41", "10.5"})},
        {"frmGantt", "Text1(2)", only({"12.28571", "1.142857", "9.999", "1.01234", "1.142857", "12.5", "1.01"},
                                      {"54", "1", "22", "1", "11"})},
        {"frmGantt", "txtStTime(*)", only({"1.142857", "9.857143", "1.999", "1.01234", "1.142857", "1.5", "1.01"},
                                          {"1", "1", "1", "1", "1"})},
        {"frmGantt", "txtPeriod(*)", only({"12.28571", "13.71429", "9.999", "0.01234", "1.142857", "12.5", "0.01"},
                                          {"53", "20", "21", "41", "10.5"})},
        {"frmGantt", "txtPerc(*)", only({"33.33333", "99.99999", "99.999", "0.01234", "1.142857", "12.5", "0.01"},
                                        {"100", "0", "100", "50", "99.99"})},
        // Line balancing: task names; a predecessor must name an earlier
        // task, so the walk leaves them empty.
        {"frmLBInput", "txtTaskDes(*)", nameBox()},
        {"frmLBInput", "txtNoTask", only({"12"})},
        {"frmLBInput", "txtIP[1-5](*)", only({""})},
        // Task times and the cycle time: the window counts only tasks with a
        // time above 0 and refuses a cycle time of 0 or less.
        // Flow process chart and its summary: descriptions and the header.
        {"frmFPCInput", "txtDesc(*)", nameBox()},
        {"frmFPSum", "txtSum1(*)", nameBox()},
        // The CTD checklist's task information.
        {"frmCTD*", "txtGen(*)", nameBox()},
        // Value engineering: plant, project, date, analyst (the project and
        // the analyst with the second name), factors, comments.
        {"frmValueEng", "txtPlant", nameBox()},
        {"frmValueEng", "txtProj", secondNameBox()},
        {"frmValueEng", "txtDate", nameBox()},
        {"frmValueEng", "txtAnalyst", secondNameBox()},
        {"frmValueEng", "txtFactor(*)", nameBox()},
        {"frmValueEng", "txtComm(*)", nameBox()},
        // Incentives: the participation of plans 1 and 2, from 0 to 100 %.
        {"frmIncent", "txtPlan([23])", only({"99.99999", "12.34567", "99.999", "0.01234", "1.142857", "12.5", "0.01"})},
        // Work sampling: a probability, an error limit, counts and clock times.
        // The probability lies strictly between 0 and 1, the error limit
        // above 0; fewer than 400 observations.
        {"frmWSMain", "txtMCP(*)",
         only({"0.142857", "0.999999", "0.999", "0.01234", "0.142857", "0.5", "0.01"}, {"0.000001", "0.9999999"})},
        {"frmWSMain", "Text1(0)", only({"0.012345", "0.05", "0.999", "0.01234", "0.142857", "0.5", "0.01"})},
        {"frmWSMain", "Text1(1)", only({"399"})},
        {"frmWSMain", "Text3", only({"399"}, {"399.9", "1"})},
        // The study from 08:00 to 17:00 with a break from 12:00 to 12:45.
        // Rules: the whole day (00:00 to 24:00, the latest end) with no break.
        {"frmWSRnd", "txtSHr(0)", only({"08"}, {"00"})},
        {"frmWSRnd", "txtSHr(1)", only({"17"}, {"24"})},
        {"frmWSRnd", "txtBHr(0)", only({"12"}, {"00"})},
        {"frmWSRnd", "txtBHr(1)", only({"12"}, {"00"})},
        {"frmWSRnd", "txtSMi(*)", only({"00"}, {"00"})},
        {"frmWSRnd", "txtBMi(0)", only({"00"}, {"00"})},
        {"frmWSRnd", "txtBMi(1)", only({"45"}, {"00"})},
        // Two-point learning curve: first cycle at least 1 and below the
        // second (a 16-bit whole number), times falling, the first at most
        // 100 (and the standard time asked for), an axis of 10 to 10000
        // cycles; no slope of -1, whose total time divides by 0. Rules: the axis end made even (odd, fractional) and the
        // largest and smallest the window takes.
        {"frmLCTpt", "TxtFstCycleNo", only({"1234.567", "1.234567", "9.999999", "1.01234", "1.142857", "1234.5", "1.01"})},
        {"frmLCTpt", "TxtFstTime", only({"99.99999", "12.34567", "99.999", "0.01234", "1.142857", "12.5", "0.01"})},
        {"frmLCTpt", "TxtSecCycleNo", only({"32767", "12345.67", "32766.5", "2.5", "8.5", "24690", "2"})},
        {"frmLCTpt", "TxtSecTime", only({"12.34567", "1.234567", "9.999999", "0.00123", "0.142857", "1.25", "0.001"})},
        {"frmLCTpt", "TxtNoCycles", only({"9999.999", "1234.567", "9999.999", "10.01234", "11.42857", "1234.5", "10.01"},
                                         {"9999", "10000", "9998", "10.5", "11", "10"})},
        {"frmLCTpt", "TxtStdTime", only({"99.99999", "12.34567", "99.999", "0.01234", "1.142857", "12.5", "0.01"})},
        {"frmLCGraph", "txtStTime", only({"99.99999", "12.34567", "99.999", "0.01234", "1.142857", "12.5", "0.01"})},
        // Regression: ten points, cycles at least 1 rising by row (# is the
        // row), times above 0 falling (~ is 9 less the row); the standard
        // time asked for is the first point's.
        {"frmLCReg", "Text2(*)", only({"#1.23456", "#123.456", "#999.999", "#1.01234", "#1.14285", "#123.5", "#1.01"})},
        {"frmLCReg", "Text3(*)", only({"~9.99999", "~1234.56", "~999.999", "~.01234", "~1.14285", "~123.5", "~.01"})},
        {"frmLCReGraph", "txtStTime", only({"99.99999", "91234.56", "9999.999", "9.01234", "91.14285", "9123.5", "9.01"})},
        // Worker-machine: loading L, machine M and worker W times giving at
        // most ten chart rows and a cycle of 0.1 to 400 minutes, and no
        // negative time. Rules: nine machines (ten rows), the longest and
        // shortest cycle, and two workers at one machine.
        {"frmManMC", "Text1(0)", only({"12.34567", "1.234567", "99.99999", "0.01234", "1.142857", "12.5", "0.01"},
                                      {"1", "100", "0.025", "1"})},
        {"frmManMC", "Text1(1)", only({"123.4567", "9.876543", "199.9999", "0.12345", "2.285714", "123.5", "0.25"},
                                      {"17", "300", "0.075", "1"})},
        {"frmManMC", "Text1(2)", only({"45.67891", "2.345678", "9.999999", "0.02345", "0.571428", "50", "0.05"},
                                      {"1", "100", "0.025", "3"})},
        // Noise: a level of more than about 5100 dB has no finite allowed
        // time, and shows only "out of range", so the longest shapes come
        // in levels a workplace has; the rest as typed. Rules: 8 hours in
        // all at 90 dB is the whole dose, and just under it and half of it.
        {"frmNoise", "txtSLevel(*)", only({"140.1234", "123.4567", "99.99999", "*"}, {"90", "89.99999", "85"})},
        {"frmNoise", "txtDuration(*)", only({"12345.67", "7.999999", "9999.999", "*"}, {"1", "1", "1"})},
        // Heat stress: readings in degrees Fahrenheit and a rate in kcal/h
        // that give an allowance below all of the hour in the longest
        // shapes; the rest as typed. Rules: the rate where the high-rate
        // formula starts, and just past it.
        {"frmHeatStress", "txtNWB", only({"77.12345", "75.4321", "79.99999", "*"}, {"75", "75"})},
        {"frmHeatStress", "txtGT", only({"99.87654", "90.1234", "99.99999", "*"}, {"90", "90"})},
        {"frmHeatStress", "txtDB", only({"88.12345", "80.5678", "89.99999", "*"}, {"85", "85"})},
        {"frmHeatStress", "txtMetabolic", only({"299.9999", "150.1234", "199.9999", "*"}, {"400", "400.0001"})},
        // The lifting calculator: task and analyst names (the task's limit is
        // 12; its entries take the round's names in turn, and the analyst the
        // second).
        {"frmNIOSH", "txttasks", nameBox()},
        {"frmNIOSH", "txtNames", secondNameBox()},
        // The made-up window of the walk's own checks: a name box, and one
        // with the second name.
        {"frmWalked", "txtName", nameBox()},
        {"frmWalked", "txtSecondName", secondNameBox()},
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

// Boxes and labels named with a reason.
struct Reasoned {
    const char *window;
    const char *control;
    const char *reason;
};

QString reasonIn(const QList<Reasoned> &list, const QString &window, const QString &control)
{
    for (const Reasoned &n : list)
        if (matches(n.window, window) && matches(n.control, control)) return QString::fromLatin1(n.reason);
    return {};
}

// Number boxes that stay narrow, and number labels in a place the window
// cannot widen (at the legibility floor they end in "…" with the whole
// number as tool tip), each with its reason.
const QList<Reasoned> NarrowBoxes = {
    {"frmManMC", "LblRes(4)",
     "the cost per unit stands in the result panel between its caption and the chart's row labels; "
     "eight-digit times at $12,345,678 an hour give 17 characters, past what the panel holds"},
};

// Number boxes whose window refuses a negative number (or reads it as
// nothing to work out): they get the negative shapes' size without the
// sign, each with the rule.
const QList<Reasoned> NoNegatives = {
    {"frmBreakEven", "txtMethod[12](3)",
     "\"Production Rate for Both Methods should be greater than ZERO !!\""},
    {"frmCTD", "txtFor(*)", "\"Error: The Maximum Grip Force must be greater than ZERO!!\""},
    {"frmIncent", "txtBWage", "\"Base Rate should be greater than ZERO!!\""},
    {"frmMill", "txt*",
     "a negative feed or speed leaves the cutter's teeth unknown: \"If you want to calculate Number of "
     "cutter teeth, Ft, Fm, and Nr should be known !!!\""},
    {"frmLBInput", "txtTaskTime(*)",
     "only tasks with a time above 0 count: \"Please Enter the data First!!\""},
    {"frmLBInput", "txtCycleTime", "\"Please Enter the DESIRED CYCLE TIME !\""},
};

QString negativeReason(const QString &window, const QString &control)
{
    return reasonIn(NoNegatives, window, control);
}

// Commands whose caption reads as emptying the window but that remove only
// what the user chose in it: the walk runs them, each with its reason.
const QList<Reasoned> RemovingTheChosen = {
    {"frmNIOSH", "cmdDel", "removes the tasks chosen in the task list; the others, and the rest of the "
                           "window, stay"},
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

QString valueFor(const QString &window, const QString &control, int maxLength, int round, int entry)
{
    const BoxData &data = boxOf(window, control).data;
    if (data.kind == BoxKind::Name) return nameFor(window, control, maxLength, round, entry);
    const int shapes = int(NumberShapes.size());
    QString number = QStringLiteral("*");
    if (round >= shapes) {
        // A rule round: the box's value on a side of its rule, or its longest.
        const int rule = round - shapes;
        if (rule >= data.rules.size()) return valueFor(window, control, maxLength, 0);
        number = data.rules.at(rule);
    } else if (!data.numbers.isEmpty()) {
        number = data.numbers.at(qMin(round, int(data.numbers.size()) - 1));
    }
    if (number == QLatin1String("*")) {
        number = NumberShapes.at(qMin(round, shapes - 1)).number;
        if (number.startsWith(QLatin1Char('-')) && !negativeReason(window, control).isEmpty())
            number.remove(0, 1);
    }
    // "#" stands for the box's index in its array, "~" for 9 less it.
    static const QRegularExpression indexed(QStringLiteral(R"(\((\d+)\)$)"));
    if (const auto at = indexed.match(control); at.hasMatch()) {
        const int index = at.captured(1).toInt() % 10;
        number.replace(QLatin1Char('#'), QString::number(index));
        number.replace(QLatin1Char('~'), QString::number(9 - index));
    }
    return maxLength > 0 ? number.left(maxLength) : number;
}

QString nameFor(const QString &window, const QString &control, int maxLength, int round, int entry)
{
    const NameShape &shape = NameShapes.at(round % NameShapes.size());
    static const QRegularExpression indexed(QStringLiteral(R"(\((\d+)\)$)"));
    const auto at = indexed.match(control);
    bool odd = (entry + (at.hasMatch() ? at.captured(1).toInt() : 0)) % 2 == 1;
    // A box named for the second name swaps the round's two names, not its
    // two lengths.
    if (boxOf(window, control).data.second && !shape.second.isEmpty()) odd = !odd;
    QString name = shape.text;
    if (odd && !shape.second.isEmpty())
        name = shape.second;
    else if (odd && !shape.shortText.isEmpty())
        name = shape.shortText;
    return maxLength > 0 ? name.left(maxLength) : name;
}

QStringList roundNames(int round)
{
    const NameShape &shape = NameShapes.at(round % NameShapes.size());
    QStringList names{shape.text};
    if (!shape.second.isEmpty())
        names << shape.second;
    else if (!shape.shortText.isEmpty())
        names << shape.shortText;
    return names;
}

QString longTextFor(int round)
{
    const NameShape &shape = NameShapes.at(round % NameShapes.size());
    return shape.second.isEmpty() ? shape.text : shape.text + QLatin1Char('\n') + shape.second;
}

QList<RoundGroup> roundGroupsOf(const QString &window)
{
    // At most three rounds a group, so that each test case stays short.
    QList<RoundGroup> groups = {{QStringLiteral("Longest"), 0, 2},
                                {QStringLiteral("MostDecimals"), 2, 2},
                                {QStringLiteral("RepeatingFraction"), 4, 1},
                                {QStringLiteral("Negative"), 5, 2}};
    int rules = 0;
    for (const Box &b : boxes())
        if (matches(b.window, window)) rules = qMax(rules, int(b.data.rules.size()));
    constexpr int RulesAGroup = 3;
    for (int first = 0; first < rules; first += RulesAGroup)
        groups << RoundGroup{
            QStringLiteral("WindowRules") + (first ? QString::number(first / RulesAGroup + 1) : QString()),
            int(NumberShapes.size()) + first, qMin(RulesAGroup, rules - first)};
    return groups;
}

QString roundName(int round)
{
    const NameShape &name = NameShapes.at(round % NameShapes.size());
    QString names = QStringLiteral(", %1 (%2)").arg(name.name, name.text);
    if (!name.second.isEmpty()) names += QStringLiteral(" and %1 (%2)").arg(name.secondName, name.second);
    if (round < NumberShapes.size())
        return QStringLiteral("round %1, %2 (%3)")
                   .arg(round + 1)
                   .arg(NumberShapes.at(round).name, NumberShapes.at(round).number) +
               names;
    return QStringLiteral("round %1, the window's rule values, set %2").arg(round + 1).arg(round - NumberShapes.size() + 1) +
           names;
}

QString narrowReason(const QString &window, const QString &control)
{
    return reasonIn(NarrowBoxes, window, control);
}

bool runs(const QString &window, const QWidget *button)
{
    if (isOneOf(window, Hubs) || isOneOf(window, Experiments)) return false;
    const auto *b = qobject_cast<const QAbstractButton *>(button);
    if (b && !reasonIn(RemovingTheChosen, window, b->objectName()).isEmpty()) return true;
    return b && !leaves(b->text());
}

bool runs(const QString &window, const QAction *item)
{
    if (isOneOf(window, Hubs)) return false;
    return !leaves(item->text());
}

bool drawsOrGoesOn(const QString &caption)
{
    static const QRegularExpression goesOn(
        QStringLiteral(R"(\b(draw|next|calculate|show results|show summary|regression|line balancing|)"
                       R"(observation data|summary table)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return goesOn.match(QString(caption).remove(QLatin1Char('&')).simplified()).hasMatch();
}

bool followsOpenedWindows(const QString &window)
{
    return !isOneOf(window, Hubs);
}

}  // namespace longestData

// The help windows' texts and drawings. Each window is a HelpTopicWindow
// filled in by one function; the registry creates it afresh at each opening.
#include "shell/help_topics.h"

#include "common/controls.h"
#include "common/help_topic_window.h"
#include "shell/help_symbols.h"
#include "shell/tool_windows.h"

#include <QLabel>

namespace shell {

namespace helpWindows {
// Each name is read from the handed-in tool windows at the moment of the call, so it is the name
// set by the latest setToolWindows.
QString timeStudy()
{
    return toolWindows().timeStudyHelp;
}
QString workSampling()
{
    return toolWindows().workSamplingHelp;
}
QString flowProcessChart()
{
    return toolWindows().flowProcessChartHelp;
}
QString lineBalancing()
{
    return toolWindows().lineBalancingHelp;
}
QString standardData()
{
    return toolWindows().standardDataHelp;
}
QString breakEven()
{
    return toolWindows().breakEvenHelp;
}
QString learningCurve()
{
    return toolWindows().learningCurveHelp;
}
QString valueEngineering()
{
    return toolWindows().valueEngineeringHelp;
}
}  // namespace helpWindows

namespace {

using Minimise = HelpTopicWindow::MinimiseButton;

// Numbers the labels of one window as the array "Label1".
class Labels {
public:
    // Labels of one window are numbered in call order as the array "Label1", starting at index 0.
    // Changing the order of the text calls renumbers every later label.
    explicit Labels(HelpTopicWindow *w) : m_window(w) {}
    // With no font, the window's own default font applies.
    QLabel *text(const QString &text, int left, int top, int width, int height)
    {
        return m_window->addText(arrayName(QStringLiteral("Label1"), m_next++), text, left, top, width,
                                 height);
    }
    QLabel *text(const QString &text, int left, int top, int width, int height, const QFont &font)
    {
        return m_window->addText(arrayName(QStringLiteral("Label1"), m_next++), text, left, top, width,
                                 height, font);
    }

private:
    HelpTopicWindow *m_window;
    // Counts the labels added so far; it is also the index the next label takes.
    int m_next = 0;
};

// One label as the windows are laid out, in twips. The font is a function so
// it is made when the window opens, not when the table is written.
struct Text {
    QString text;
    int left, top, width, height;
    // A null font means the window's default; otherwise it is called once for each label made.
    QFont (*font)() = nullptr;
};

// Adds the labels in list order, so a label's index in the array equals its position in the list.
void addTexts(Labels &l, const QList<Text> &texts)
{
    for (const Text &t : texts) {
        if (t.font)
            l.text(t.text, t.left, t.top, t.width, t.height, t.font());
        else
            l.text(t.text, t.left, t.top, t.width, t.height);
    }
}

// Lines of a list one under the other, `step` apart; returns the top below the last.
int addList(Labels &l, const QStringList &lines, int left, int top, int width, int height, int step)
{
    // For example, four lines from top 570 with step 450 land at 570, 1020, 1470 and 1920, and the
    // function returns 2370.
    for (const QString &line : lines) {
        l.text(line, left, top, width, height);
        top += step;
    }
    return top;
}

// A help window that holds nothing but text.
struct TextTopic {
    QString name;
    QString topic;
    int width, height;
    Minimise minimise;
    // The labels in the order they are numbered.
    QList<Text> texts;
};

// A new window is made for each opening, with its labels numbered in the order of the topic's
// texts.
Form *textWindow(const TextTopic &t)
{
    auto *w = new HelpTopicWindow(t.name, t.topic, t.width, t.height, t.minimise);
    Labels l(w);
    addTexts(l, t.texts);
    return w;
}

QFont heading()
{
    return namedFont(QStringLiteral("MS Sans Serif"), 12, true);
}
QFont bold()
{
    return namedFont(QStringLiteral("MS Sans Serif"), 8.25, true);
}
QFont formula()
{
    return namedFont(QStringLiteral("Times New Roman"), 12, false, true);
}
// Small italic for the exponents; it is placed 60 twips above the letter it follows.
QFont raised()
{
    return namedFont(QStringLiteral("Times New Roman"), 7.5, false, true);
}

// The layout is fixed in twips. The window is 5880 by 5070 with no minimise button, and its name
// comes from the handed-in names.
Form *timeStudyDataEntry()
{
    auto *w = new HelpTopicWindow(helpWindows::timeStudy(), QStringLiteral("Time Study Data Entry"), 5880,
                                  5070, Minimise::WithoutMinimise);
    Labels l(w);
    l.text(QStringLiteral("Each element has four columns:"), 240, 120, 5400, 360, heading());
    const QStringList columns = {
        QStringLiteral("R: the rating. Only needed when individual rating is chosen."),
        QStringLiteral("W: the watch time. Only needed in continuous timing."),
        QStringLiteral("OT: the observed time. Always needed; it is computed from W when W is filled in."),
        QStringLiteral("NT: the normal time. Always computed from OT."),
    };
    // Column lines start at 570 and come 450 apart, so the last one sits at 1920. The heading
    // below is placed at a fixed 2520, not from the returned top.
    addList(l, columns, 480, 570, 5160, 420, 450);
    l.text(QStringLiteral("Each observation data can be marked as"), 240, 2520, 5400, 600, heading());
    l.text(QStringLiteral("a foreign element: when W includes ineffective time, such as talking with the "
                          "supervisor;"),
           480, 3240, 5160, 630);
    l.text(
        QStringLiteral("an outlier: when the time is distorted, for example by a machine breakdown, or by a "
                       "defective or dropped part."),
        480, 3930, 5160, 630);
    return w;
}

Form *workSampling()
{
    auto *w = new HelpTopicWindow(helpWindows::workSampling(), QStringLiteral("Work Sampling"), 7620, 5115,
                                  Minimise::WithoutMinimise);
    Labels l(w);
    l.text(
        QStringLiteral("Work sampling finds the percentage of time an activity occurs by making random "
                       "observations of it. It rests on the binomial distribution, which for a large number "
                       "of observations is approximated by the normal distribution."),
        240, 120, 7080, 900);
    l.text(QStringLiteral("The number of observations needed for a given confidence level is"), 240, 1080,
           7080, 300);

    // n = z² p(1 − p) / l², drawn as a fraction with raised squares.
    l.text(QStringLiteral("n  ="), 1680, 1740, 720, 360, formula());
    // The numerator's top is 1500 and the raised 2 sits 60 higher, at 1440.
    l.text(QStringLiteral("z"), 2520, 1500, 240, 360, formula());
    l.text(QStringLiteral("2"), 2700, 1440, 180, 240, raised());
    l.text(QStringLiteral("p (1 \u2212 p)"), 2880, 1500, 1500, 360, formula());
    // The fraction bar at 1890 lies between the numerator, which ends at 1860, and the
    // denominator, which starts at 1950. The "n =" label is centred near the bar.
    w->addLine(2460, 1890, 4260, 1890);
    l.text(QStringLiteral("l"), 3240, 1950, 180, 360, formula());
    l.text(QStringLiteral("2"), 3390, 1890, 180, 240, raised());

    const QStringList legend = {
        QStringLiteral("n: the number of total observations"),
        QStringLiteral("z: the standard normal value for the confidence level (1.96 for 95 %)"),
        QStringLiteral("p: the proportion of the activity: its occurrences over the total observations"),
        QStringLiteral("l: the limit of allowed error"),
    };
    // Four legend lines from 2580, each 420 apart, return 4260, so the closing note goes 120
    // below, at 4380.
    const int top = addList(l, legend, 480, 2580, 6840, 420, 420);
    l.text(QStringLiteral("p and l are written in decimal form (5 % as 0.05)."), 240, top + 120, 7080, 300,
           bold());
    return w;
}

Form *flowProcessChart()
{
    auto *w = new HelpTopicWindow(helpWindows::flowProcessChart(), QStringLiteral("Flow Process Chart"), 6885,
                                  5580, Minimise::WithoutMinimise);
    Labels l(w);
    struct Row {
        ChartSymbol symbol;
        QString name;
        QString example;
    };
    // The two paperwork rows have no name, so only their symbol and example are drawn.
    const QList<Row> rows = {
        {ChartSymbol::Operation, QStringLiteral("OPERATION"),
         QStringLiteral("Something is changed or made: drill a hole, mix, assemble two parts.")},
        {ChartSymbol::RecordCreated, QString(),
         QStringLiteral("Paperwork that creates a record: type a letter, fill in an order form.")},
        {ChartSymbol::RecordAdded, QString(),
         QStringLiteral("Paperwork that adds information to a record: stamp a receipt, enter a date.")},
        {ChartSymbol::Transportation, QStringLiteral("TRANSPORTATION"),
         QStringLiteral("Material moves from one place to another: by truck, conveyor or by hand.")},
        {ChartSymbol::Storage, QStringLiteral("STORAGE"),
         QStringLiteral("Material is kept and protected: raw stock in a store, goods in a warehouse.")},
        {ChartSymbol::Delay, QStringLiteral("DELAY"),
         QStringLiteral("Material waits for the next step: parts beside a busy machine.")},
        {ChartSymbol::Inspection, QStringLiteral("INSPECTION"),
         QStringLiteral("Material is checked for quality or quantity: gauge a diameter, count parts.")},
    };

    // Twip positions of the table: the outer left and right edges, the row height, the top, and
    // the left edges of the name and example columns.
    const int left = 120, right = 6600, rowHeight = 690, top0 = 240;
    const int nameColumn = 960, exampleColumn = 2760;
    l.text(QStringLiteral("SYMBOL"), left + 60, top0 + 60, 840, 240, bold());
    l.text(QStringLiteral("NAME"), nameColumn + 60, top0 + 60, 1680, 240, bold());
    l.text(QStringLiteral("EXAMPLE"), exampleColumn + 60, top0 + 60, 3780, 240, bold());
    const int headerBottom = top0 + 360;
    // Below a 360-twip header, the seven rows end at 600 + 7 × 690 = 5430, inside the 5580-high
    // window.
    const int bottom = headerBottom + rowHeight * static_cast<int>(rows.size());
    // The ruled table: outer frame, column rules and one rule under each row.
    w->addLine(left, top0, right, top0);
    w->addLine(left, headerBottom, right, headerBottom);
    // Four vertical rules, at the two outer edges and before the name and example columns, run the
    // full height from the top to the last row's bottom.
    for (int x : {left, nameColumn, exampleColumn, right}) w->addLine(x, top0, x, bottom);
    int top = headerBottom;
    for (const Row &row : rows) {
        auto *shape = new ChartSymbolShape(row.symbol, w->page());
        // All seven shapes carry the same object name.
        shape->setObjectName(QStringLiteral("shpSymbol"));
        // The 540-square symbol keeps a 75-twip margin above and below in the 690 row, and a
        // 150-twip margin each side in the 840-wide first column.
        placeTwips(shape, left + 150, top + 75, 540, 540);
        if (!row.name.isEmpty()) l.text(row.name, nameColumn + 60, top + 225, 1680, 300, bold());
        // The example is 600 tall from 60 below the row top, so it ends 30 above the row's rule.
        l.text(row.example, exampleColumn + 60, top + 60, 3780, rowHeight - 90);
        top += rowHeight;
        // The rule under the last row lands on bottom and closes the frame.
        w->addLine(left, top, right, top);
    }
    return w;
}

Form *lineBalancing()
{
    // No minimise choice is passed, so the constructor's default applies.
    auto *w = new HelpTopicWindow(helpWindows::lineBalancing(), QStringLiteral("Line Balancing"), 6480, 5295);
    Labels l(w);
    l.text(QStringLiteral("Line balancing finds the ideal number of workers on a production line and assigns "
                          "the work elements to the stations so that the line meets its cycle time."),
           240, 120, 6000, 700);
    l.text(QStringLiteral("It assumes that workers do not move between stations and that the work elements "
                          "cannot be divided further."),
           240, 840, 6000, 480);
    l.text(QStringLiteral("STEPS"), 240, 1380, 1500, 270, bold());
    l.text(QStringLiteral("1. Put the work elements in sequence: each element's immediate predecessors."),
           480, 1680, 5760, 480);
    l.text(QStringLiteral("2. Note the zoning restraints."), 480, 2160, 5760, 270);
    l.text(QStringLiteral("3. Find the production rate:"), 480, 2460, 5760, 270);
    // Word wrap is off so each part of the fraction stays on one line. The numerator sits at 2730,
    // the bar at 3030 and the denominator at 3090.
    l.text(QStringLiteral("production per day ="), 780, 2880, 1950, 270)->setWordWrap(false);
    l.text(QStringLiteral("working minutes per day"), 2820, 2730, 2400, 270)->setWordWrap(false);
    w->addLine(2760, 3030, 5040, 3030);
    l.text(QStringLiteral("cycle time"), 3480, 3090, 1200, 270)->setWordWrap(false);
    l.text(QStringLiteral("4. Build the \"Positional Weight Matrix\": an element's positional weight is its "
                          "own time plus the times of all elements that follow it."),
           480, 3480, 5760, 700);
    l.text(
        QStringLiteral("5. Assign to the station the unassigned element of highest positional weight whose "
                       "predecessors are all assigned, while the station time stays within the cycle "
                       "time; then open the next station."),
        480, 4230, 5760, 940);
    return w;
}

// The help windows that hold nothing but text, each with its labels in the
// order they are numbered.
QList<TextTopic> textTopics()
{
    // The list is rebuilt at each call with the window names as they are then. Fonts are given as
    // function names, such as bold, without a call, so the font is made when a window opens.
    return {
        {helpWindows::standardData(),
         QStringLiteral("Standard Data"),
         7110,
         4605,
         Minimise::WithoutMinimise,
         {
             {QStringLiteral(
                  "Standard data are the time standards of elementary elements. They are taken from "
                  "time studies made earlier and filed until they are needed, so a new job can be "
                  "given a standard time without a new stopwatch study."),
              240, 240, 6600, 900},
             {QStringLiteral(
                  "Standard data can be kept at three levels: of movements, of elements, or of whole "
                  "tasks."),
              240, 1260, 6600, 600},
             {QStringLiteral(
                  "This module computes the standard times of three machining operations: drilling, "
                  "lathe work and milling work. Type the data of the operation (the tool, the "
                  "material's cutting speed and feed, the depth or length of the cut and the "
                  "allowance); the module iterates the given equations to the feed, the cutting "
                  "time and the standard time."),
              240, 1980, 6600, 1500},
         }},
        {helpWindows::breakEven(),
         QStringLiteral("Break Even Analysis"),
         5880,
         4725,
         Minimise::WithMinimise,
         {
             {QStringLiteral(
                  "Break-even analysis compares two methods of making a product, typically a new "
                  "method with a lower production cost but a higher implementation cost against the "
                  "old one, and finds the output at which the total costs of both are equal."),
              240, 240, 5400, 1200},
             {QStringLiteral(
                  "Below the break-even output one method costs less, above it the other. The tool "
                  "names the better method and draws the cost of both methods on a graph; when each "
                  "method is the better one in an interval of its own, both intervals are given."),
              240, 1560, 5400, 1200},
         }},
        {helpWindows::learningCurve(),
         QStringLiteral("Learning Curve"),
         6090,
         4725,
         Minimise::WithMinimise,
         {
             {QStringLiteral("As a worker repeats a job the cycle time falls: each time the number of cycles "
                             "doubles, the cycle time falls by a constant percentage."),
              240, 240, 5600, 660},
             {QStringLiteral("Two ways are offered:"), 240, 960, 5600, 300, bold},
             {QStringLiteral("Two data points: the cycle times of two cycle numbers fix the curve."), 480,
              1320, 5360, 420},
             {QStringLiteral(
                  "Regression: the curve is fitted through real data, cycle numbers and their times, "
                  "by least squares."),
              480, 1800, 5360, 600},
             {QStringLiteral(
                  "In the plot window the standard time can be changed: type the new time and press "
                  "the Enter key; the cycles needed to reach it follow."),
              240, 2580, 5600, 660},
         }},
        {helpWindows::valueEngineering(),
         QStringLiteral("Value Engineering"),
         5880,
         4725,
         Minimise::WithMinimise,
         {
             {QStringLiteral(
                  "Value engineering is a semi-quantitative way to find the best of several methods."),
              240, 240, 5400, 600},
             {QStringLiteral("The analyst selects the factors that matter, weights each factor from 1 to 10, "
                             "and rates each alternative from 0 to 4 on every factor."),
              240, 960, 5400, 660},
             {QStringLiteral("The value of an alternative is the sum of the weights times its ratings; the "
                             "largest value determines the best method."),
              240, 1680, 5400, 600},
         }},
    };
}

}  // namespace

// The names are read once, when this runs. A later setToolWindows therefore does not change the
// names already registered, and the open calls must use these names to find the windows.
void registerHelpTopics()
{
    forms::registerForm(helpWindows::timeStudy(), timeStudyDataEntry);
    forms::registerForm(helpWindows::workSampling(), workSampling);
    forms::registerForm(helpWindows::flowProcessChart(), flowProcessChart);
    forms::registerForm(helpWindows::lineBalancing(), lineBalancing);
    // The lambda copies the topic, so each factory keeps its own texts after the list from
    // textTopics is gone, and it builds a new window at each opening.
    for (const TextTopic &topic : textTopics())
        forms::registerForm(topic.name, [topic] { return textWindow(topic); });
}

}  // namespace shell

// The seven results windows' designs and how an experiment shows one.
#include "experiments/results_windows.h"

#include <QEvent>
#include <QFrame>

#include "common/controls.h"
#include "common/form.h"

namespace {

// One row of fixed texts per experiment, read by rowOf.
struct ResultsRow {
    Experiment which;
    const char *caption;
    const char *fileKind;  // the filter's description, before " Result Files (*.txt)"
    const char *printTitle;
    const char *savedTitle;
};

// rowOf finds a row by the Experiment value cast to int, so each row must stand at its
// experiment's index.
const ResultsRow Rows[] = {
    {Experiment::SimpleReaction, "Simple Reaction Time Results", "Simple Reaction Time", "Simple Reaction Time Result",
     "Simple Reaction Time Results"},
    {Experiment::ChoiceReaction, "Choice Reaction Time Results", "Choice Reaction Time", "Choice Reaction Time Result",
     "Choice Reaction Time Results"},
    {Experiment::Psychophysics, "Psychophysics ", "Psychophysics", "Psychophysics Experiment Result",
     "Psychophysics Experiment Results"},
    {Experiment::Fitts, "Fitts Tapping Task Results", "Fitts Tapping Task", "Fitts Tapping Task Results",
     "Fitts Tapping Task Results"},
    {Experiment::MemorySpan, "Short Term Memory Span Results", "Short Term Memory Span",
     "Short Term Memory Span Result", "Short Term Memory Span Results"},
    {Experiment::Stroop, "Stroop Test Results", "Stroop Test", "Stroop Test Result", "Stroop Test Results"},
    {Experiment::VisualInspection, "Visual Inspection - Results", "Visual Inspection", "Visual Inspection Result",
     "Visual Inspection Results"},
};

const ResultsRow &rowOf(Experiment which)
{
    return Rows[static_cast<int>(which)];
}

// The place is in twips as left, top, width, height. The Stroop window is larger, Visual
// Inspection is a little wider, and every other experiment shares one size.
QRect placeOf(Experiment which)
{
    switch (which) {
    case Experiment::Stroop:
        return {2985, 2535, 10230, 5850};
    case Experiment::VisualInspection:
        return {2355, 2550, 8085, 4875};
    default:
        return {2355, 2550, 7230, 4845};
    }
}

// The etched rule under the menu bar is drawn across the top edge as far as
// the window reaches; it never sticks out of a narrower window.
class RuleToWindowWidth : public QObject {
public:
    // Parented to the window, the filter is deleted with it. The first fit runs at once, so the
    // rule is cut to the starting width before any resize.
    explicit RuleToWindowWidth(ResultTextWindow *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
        fit();
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning false lets the resize go on to the window as usual.
        if (watched == m_window && event->type() == QEvent::Resize) fit();
        return false;
    }

private:
    void fit()
    {
        // The central widget's width is used when there is one, otherwise the whole window's.
        const int width = m_window->centralWidget() ? m_window->centralWidget()->width() : m_window->width();
        for (int index : m_window->Line1.indexes()) {
            QFrame *line = m_window->Line1[index];
            // Each Line1 element gets the shorter of twips(11760) and the width. A window 500
            // pixels wide whose rule converts to more than 500 pixels gets a 500-pixel rule, and
            // its height is kept.
            line->resize(qMin(twips(RuleLength), width), line->height());
        }
    }
    static constexpr int RuleLength = 11760;
    ResultTextWindow *m_window;
};

ResultTextWindow *makeResultsWindow(Experiment which)
{
    auto *window = new ResultTextWindow(resultsDesign(which));
    new RuleToWindowWidth(window);
    // The fixed size is taken from the size the design has already set, so the Stroop window keeps
    // that size.
    if (which == Experiment::Stroop) {
        // Fixed single border: no resizing, minimizing or maximizing.
        window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        window->setFixedSize(window->size());
    }
    return window;
}

}  // namespace

ResultTextDesign resultsDesign(Experiment which)
{
    const ResultsRow &row = rowOf(which);
    ResultTextDesign d;
    d.name = resultsWindowName(which);
    d.caption = QString::fromLatin1(row.caption);
    // The description and pattern are joined by "|"; for Stroop this gives "Stroop Test Result
    // Files (*.txt)|*.txt".
    d.filter = QString::fromLatin1(row.fileKind) + QStringLiteral(" Result Files (*.txt)|*.txt");
    d.clearItemName = QStringLiteral("mnuClear");
    d.clearItemCaption = QStringLiteral("&Clear Results");
    d.savedTitle = QString::fromLatin1(row.savedTitle);
    d.printTitle = QString::fromLatin1(row.printTitle);
    d.spacing = BannerStyle::Experiment;
    d.owner = experimentWindowName(which);
    d.enabler = ResultTextDesign::LoadEnables;
    d.twips = placeOf(which);
    return d;
}

void registerResultsWindows()
{
    // One factory per experiment, with `which` captured by value so each builds its own window.
    for (Experiment which : AllExperiments)
        forms::registerForm(resultsWindowName(which), [which]() -> Form * { return makeResultsWindow(which); });
}

ResultTextWindow *showResults(Experiment which, const LaidOutText &report)
{
    // When the form cannot be loaded, nothing is shown and nullptr is returned.
    auto *window = forms::load<ResultTextWindow>(resultsWindowName(which));
    if (!window) return nullptr;
    window->setText(LaidOutText());
    window->setText(report);
    // The window is shown by its object name through forms.
    forms::show(window->objectName());
    return window;
}

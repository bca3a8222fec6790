// The per-kind table of the seven experiments.
#include "experiments/core/experiments.h"

namespace {

// One row per kind: the experiment window's name, the results window's name, whether load reseeds,
// and whether closing returns to the hub.
struct KindRow {
    const char *window;
    const char *results;
    bool reseeds;
    bool toHub;
};

const KindRow &row(Experiment which)
{
    // Rows follow the Experiment enum order, since row() indexes them by the enum's value; a new
    // kind needs its row at the same position.
    static const KindRow rows[] = {
        {"frmSRTExp", "frmSRRes", true, true},         {"frmCRTExp", "frmCRRes", true, true},
        {"frmPsychoExp", "frmPPRes", true, true},      {"frmFittsTest", "frmFittsRes", false, true},
        {"frmMemorySpan", "frmSTMRes", true, true},    {"frmStroop", "frmSTRes", true, true},
        {"frmVisualInsp", "frmVisualRes", false, false},
    };
    return rows[static_cast<int>(which)];
}

}  // namespace

QString experimentWindowName(Experiment which)
{
    return QString::fromLatin1(row(which).window);
}

QString resultsWindowName(Experiment which)
{
    return QString::fromLatin1(row(which).results);
}

bool reseedsOnLoad(Experiment which)
{
    return row(which).reseeds;
}

bool returnsToHub(Experiment which)
{
    return row(which).toHub;
}

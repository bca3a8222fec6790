// The work-measurement windows by name. The observation grid, the summary
// and the foreign-element table stand in as empty windows for now, so the
// time-study window's gates can open them and get control back.
#include "worktime/worktime_forms.h"

#include "common/form.h"
#include "common/hand_off.h"
#include "worktime/frm_time_study.h"
#include "worktime/frm_westing.h"

namespace {

class TimeStudyStandIn : public Form {
public:
    TimeStudyStandIn(const QString &name, const QString &caption) : Form(name) { setWindowTitle(caption); }

protected:
    void formUnload() override { handOff::backToOwner(QStringLiteral("frmTimeStudy"), handOff::Enable); }
};

void registerStandIn(const QString &name, const QString &caption)
{
    forms::registerForm(name, [name, caption] { return new TimeStudyStandIn(name, caption); });
}

}  // namespace

void registerWorktimeForms()
{
    forms::registerForm(QStringLiteral("frmTimeStudy"), [] { return new frmTimeStudy; });
    forms::registerForm(QStringLiteral("frmWesting"), [] { return new frmWesting; });
    registerStandIn(QStringLiteral("frmTSObsIn"), QStringLiteral("Time Study Observation Entry Form"));
    registerStandIn(QStringLiteral("frmTSSummary"), QStringLiteral("Time Study [Summary Table]"));
    registerStandIn(QStringLiteral("frmTSFore"), QStringLiteral("  TIME STUDY [Foreign Element]"));
    registerObservationForms();
    registerSummaryForms();
    registerStandardDataForms();
    registerWorkSamplingForms();
}

// The calculator's inputs: every bar, option and box writes its value
// straight into the current task's record (or the job's duration and the
// analyst names) as it changes; the unit switch; and the three procedures
// that put a task on the data screen.
#include "lifting/frm_niosh.h"

#include "common/core/number_text.h"
#include "common/form_events.h"
#include "lifting/core/calculator_inputs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

void frmNIOSH::connectEntryHandlers()
{
    formEvents::onScrollChange(vsbload, [this] { weightBarChange(vsbload); });
    formEvents::onScrollChange(vsbmaxload, [this] { weightBarChange(vsbmaxload); });
    formEvents::onScrollChange(vsbfreq, [this] { frequencyBarChange(); });
    formEvents::onScrollChange(vsbdura, [this] { durationChange(); });
    // The end of a drag settles the duration label even where the value
    // stays.
    QObject::connect(vsbdura, &QScrollBar::sliderReleased, this, [this] { durationChange(); });
    for (int i = 0; i < 2; ++i) {
        formEvents::onScrollChange(vsbhoriz[i], [this, i] { pairedBarChange(PairedBar::Horizontal, i); });
        formEvents::onScrollChange(vsbvert[i], [this, i] { pairedBarChange(PairedBar::Vertical, i); });
        formEvents::onScrollChange(vsbassy[i], [this, i] { pairedBarChange(PairedBar::Angle, i); });
        formEvents::onOptionClick(optUnit[i], [this, i] { optUnitClick(i); });
    }
    for (int i = 0; i < 3; ++i) formEvents::onOptionClick(optCoup[i], [this, i] { optCoupClick(i); });
    formEvents::onCheckedChange(chkDest, [this] { chkDestClick(); });
}

void frmNIOSH::weightBarChange(QScrollBar *bar)
{
    const float weight = lifting::fromTenths(bar->value());
    (bar == vsbload ? lblload : lblmaxload)->setText(numtext::formatSingle(weight, QStringLiteral("0.0")) + WeightLabel);
    lifting::TaskItems *task = m_analysis.currentTask();
    if (!task) return;
    if (bar == vsbload)
        task->setLoads(weight);
    else
        task->setMaxLoads(weight);
}

void frmNIOSH::frequencyBarChange()
{
    const float frequency = lifting::fromTenths(vsbfreq->value());
    lblfreq->setText(numtext::formatSingle(frequency, QStringLiteral("0.0")) + QStringLiteral(" lifts/min"));
    if (lifting::TaskItems *task = m_analysis.currentTask()) task->setFrequency(frequency);
}

// The origin (index 0) and destination bars of H, V and A: the label of
// the same index, then the record's field of that end.
void frmNIOSH::pairedBarChange(PairedBar which, int index)
{
    using Setter = void (lifting::TaskItems::*)(float);
    struct Pair {
        ControlArray<QScrollBar> &bars;
        ControlArray<QLabel> &labels;
        Setter origin, destination;
        bool length;
    };
    const Pair pairs[] = {
        {vsbhoriz, lblhoriz, &lifting::TaskItems::setHorizDistOri, &lifting::TaskItems::setHorizDistDest, true},
        {vsbvert, lblvert, &lifting::TaskItems::setVertDistOri, &lifting::TaskItems::setVertDistDest, true},
        {vsbassy, lblassy, &lifting::TaskItems::setAngleOri, &lifting::TaskItems::setAngleDest, false},
    };
    const Pair &pair = pairs[static_cast<int>(which)];
    const int value = pair.bars[index]->value();
    pair.labels[index]->setText(numtext::strWhole(value) + (pair.length ? LengthLabel : QString()));
    if (lifting::TaskItems *task = m_analysis.currentTask())
        (task->*(index == 0 ? pair.origin : pair.destination))(value);
}

void frmNIOSH::durationChange()
{
    const bool scrolling = vsbdura->isSliderDown();
    const int code = lifting::durationCodeOfBar(vsbdura->value());
    const QString text = lifting::durationText(code);
    // While the thumb is dragged to the top the label says so.
    const bool draggedToTop = scrolling && vsbdura->value() == vsbdura->maximum();
    lbldura->setText(draggedToTop ? QStringLiteral("> ") + text : text);
    m_analysis.DurationCode = code;
}

void frmNIOSH::chkDestClick()
{
    const qint16 destination = chkDest->isChecked() ? 1 : 0;
    if (lifting::TaskItems *task = m_analysis.currentTask()) task->setCheckDest(destination);
    setDestinationBarsEnabled(destination == 1);
}

void frmNIOSH::setDestinationBarsEnabled(bool enabled)
{
    for (auto *bars : {&vsbhoriz, &vsbvert, &vsbassy}) (*bars)[1]->setEnabled(enabled);
}

void frmNIOSH::optCoupClick(int index)
{
    if (lifting::TaskItems *task = m_analysis.currentTask()) task->setCoupling(static_cast<qint16>(index));
}

// Selects the option of a unit; its click runs the unit switch, once.
void frmNIOSH::selectUnit(int index)
{
    if (optUnit[index]->isChecked())
        optUnitClick(index);
    else
        optUnit[index]->setChecked(true);
}

void frmNIOSH::optUnitClick(int index)
{
    const int unit = index == lifting::English ? lifting::English : lifting::Metric;
    for (int i = 0; i < 2; ++i) lblweight[i]->setText(lifting::UnitNames[unit + 2]);
    WeightLabel = lifting::weightLabel(unit);
    LengthLabel = lifting::lengthLabel(unit);
    m_analysis.CurrentTask = 0;

    const lifting::BarRange horizontal = lifting::horizontalBarRange(unit);
    const lifting::BarRange vertical = lifting::verticalBarRange(unit);
    const lifting::BarRange weight = lifting::weightBarRange(unit);
    lblhmax->setText(horizontal.topLabel);
    lblhmin->setText(horizontal.bottomLabel);
    lblvmax->setText(vertical.topLabel);
    lblvmin->setText(vertical.bottomLabel);
    for (QScrollBar *bar : {vsbload, vsbmaxload}) {
        setBarRange(bar, weight);
        positionBar(bar, lifting::presetWeightTenths(unit));
        weightBarChange(bar);
    }
    for (QLabel *top : {lbllmax, lblmlmax}) top->setText(weight.topLabel);
    for (QLabel *bottom : {lbllmin, lblmlmin}) bottom->setText(weight.bottomLabel);
    for (int i = 0; i < 2; ++i) setBarRange(vsbhoriz[i], horizontal);
    for (int i = 0; i < 2; ++i) setBarRange(vsbvert[i], vertical);
    m_analysis.UnitIndex = unit;
}

void frmNIOSH::setBarRange(QScrollBar *bar, const lifting::BarRange &range)
{
    bar->setRange(range.bottom, range.top);
}

void frmNIOSH::positionBar(QScrollBar *bar, double value)
{
    bar->setValue(qBound(bar->minimum(), lifting::barPosition(value), bar->maximum()));
}

// The weights, the origin's bars, the coupling and the frequency of a
// record; each control whose value changes writes into the current task.
void frmNIOSH::positionOriginInputs(const lifting::TaskItems &task)
{
    positionBar(vsbload, lifting::barPosition(task.Loads(), 10));
    positionBar(vsbmaxload, lifting::barPosition(task.MaxLoads(), 10));
    positionBar(vsbhoriz[0], task.HorizDistOri());
    positionBar(vsbvert[0], task.VertDistOri());
    positionBar(vsbassy[0], task.AngleOri());
    if (optCoup.contains(task.Coupling())) optCoup[task.Coupling()]->setChecked(true);
    positionBar(vsbfreq, lifting::barPosition(task.Frequency(), 10));
}

void frmNIOSH::ShowDefaultInputs()
{
    chkDest->setChecked(false);
    positionOriginInputs(lifting::defaultInputs(m_analysis.UnitIndex));
    setDestinationBarsEnabled(false);
    ShowTaskLabels();
}

void frmNIOSH::InitTaskDefaults()
{
    const lifting::TaskItems *task = m_analysis.currentTask();
    if (!task) return;
    if (task->isEntered()) {
        ShowTaskInputs();
        return;
    }
    lifting::initTaskDefaults(m_analysis);
    // A task that takes the first task's weights shows them on the bars
    // too, so the bars, the labels and what is computed agree.
    positionBar(vsbload, lifting::barPosition(task->Loads(), 10));
    positionBar(vsbmaxload, lifting::barPosition(task->MaxLoads(), 10));
    ShowTaskLabels();
}

void frmNIOSH::ShowTaskInputs()
{
    lifting::raiseToBarFloors(m_analysis);
    if (!m_analysis.currentTask()) return;
    // Copied first: every positioning below writes into the record.
    const lifting::TaskItems task = *m_analysis.currentTask();
    positionOriginInputs(task);
    chkDest->setChecked(task.CheckDest() == 1);
    // Without a destination its bars show the default destination.
    const lifting::TaskItems destination =
        chkDest->isChecked() ? task : lifting::defaultInputs(m_analysis.UnitIndex);
    positionBar(vsbhoriz[1], destination.HorizDistDest());
    positionBar(vsbvert[1], destination.VertDistDest());
    positionBar(vsbassy[1], destination.AngleDest());
    ShowTaskLabels();
}

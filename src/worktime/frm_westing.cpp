// The Westinghouse rating window: its layout, the choice of a class, OK and
// Cancel. The class tables and the factor come from westinghouse.h.
#include "worktime/frm_westing.h"
#include "common/controls.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/form_events.h"
#include "common/hand_off.h"
#include "worktime/frm_time_study.h"
#include "worktime/core/time_study_record.h"

using westinghouse::Factor;

namespace {

constexpr int RowTops[westinghouse::FactorCount] = {240, 960, 1680, 2400};
// The caption labels' indexes differ from the row order: conditions is
// Label1(2), consistency Label1(3).
constexpr int CaptionIndex[westinghouse::FactorCount] = {0, 1, 3, 2};
const char *const Captions[westinghouse::FactorCount] = {"Operator's Skill", "Operator's Effort",
                                                         "Operator's Consistency", "Working Conditions"};
const char *const ListNames[westinghouse::FactorCount] = {"cmbSkill", "cmbEffrt", "cmbConsist", "cmbCondit"};

QLabel *valueLabel(QLabel *label)
{
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(namedFont(QStringLiteral("Courier New"), 9.75, true));
    setTextColour(label, QColor(0, 0, 255));
    return label;
}

}  // namespace

QString frmWesting::name()
{
    return QStringLiteral("frmWesting");
}

frmWesting::frmWesting() : Form(name(), FormBorder::FixedNoMenu)
{
    setWindowTitle(QStringLiteral("Time Study Rating [Westinghouse System]"));
    auto *central = new QWidget(this);
    central->setFixedSize(twips(6000), twips(4320));
    // The blue values are the window's own colour: the window under them
    // keeps the classic grey on every desktop.
    setFaceColour(central, classicColour(QPalette::Window));
    setCentralWidget(central);

    QComboBox **lists[westinghouse::FactorCount] = {&cmbSkill, &cmbEffrt, &cmbConsist, &cmbCondit};
    for (int row = 0; row < westinghouse::FactorCount; ++row) {
        QLabel *caption = Label1.add(central, CaptionIndex[row]);
        caption->setText(QString::fromLatin1(Captions[row]));
        placeTwips(caption, 120, RowTops[row] + 45, 1995, 255);
        QComboBox *box = makeControl<QComboBox>(central, QString::fromLatin1(ListNames[row]));
        placeTwips(box, 2160, RowTops[row], 2300, 315);
        *lists[row] = box;
        placeTwips(valueLabel(LblRate.add(central, row)), 4680, RowTops[row] + 30, 960, 255);
    }

    Line1 = makeControl<QFrame>(central, QStringLiteral("Line1"));
    placeTwips(Line1, 2160, 2880, 3480, 30);
    setFaceColour(Line1, QColor(0, 0, 255));

    QLabel *factorCaption = Label1.add(central, 4);
    factorCaption->setText(QStringLiteral("Performance Factor"));
    factorCaption->setFont(namedFont(QStringLiteral("Courier New"), 9.75, true));
    placeTwips(factorCaption, 2160, 3150, 2400, 255);
    placeTwips(valueLabel(LblRate.add(central, 4)), 4680, 3150, 960, 255);

    cmdDone = makeTextControl<QPushButton>(central, QStringLiteral("cmdDone"), QStringLiteral("OK"), 1800,
                                           3720, 1095, 375);
    cmdCancel = makeTextControl<QPushButton>(central, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"),
                                             3360, 3720, 1095, 375);

    for (int row = 0; row < westinghouse::FactorCount; ++row) {
        const auto factor = static_cast<Factor>(row);
        formEvents::onListClick(list(factor), [this, factor] { classChosen(factor); });
    }
    formEvents::onClick(cmdDone, [this] { done(); });
    formEvents::onClick(cmdCancel, [this] { forms::unload(this); });
}

QComboBox *frmWesting::list(Factor factor) const
{
    switch (factor) {
    case westinghouse::Skill:
        return cmbSkill;
    case westinghouse::Effort:
        return cmbEffrt;
    case westinghouse::Consistency:
        return cmbConsist;
    case westinghouse::Conditions:
        return cmbCondit;
    }
    return nullptr;
}

void frmWesting::formLoad()
{
    const TimeStudyRecord &rec = timeStudy();
    for (int row = 0; row < westinghouse::FactorCount; ++row) {
        const auto factor = static_cast<Factor>(row);
        QComboBox *box = list(factor);
        // Filling a list selects its first entry, which is no choice of the user's.
        const QSignalBlocker quiet(box);
        box->addItems(westinghouse::classTexts(factor));
        box->setCurrentIndex(-1);
    }
    if (!rec.WestinghouseDone) return;
    // Each stored position is chosen again, so the labels and the factor show
    // the stored rating. A position outside its list (-1 for a list left
    // without a choice, or a damaged file) leaves that list without one, and
    // the factor is then the stored rating itself, so OK keeps it.
    bool allChosen = true;
    for (int row = 0; row < westinghouse::FactorCount; ++row) {
        QComboBox *box = list(static_cast<Factor>(row));
        const int position = rec.WestinghouseIndex[static_cast<size_t>(row)];
        if (position >= 0 && position < box->count())
            box->setCurrentIndex(position);
        else
            allChosen = false;
    }
    if (allChosen) return;
    m_performanceFactor = rec.OverallRating;
    LblRate[4]->setText(westinghouse::rateText(m_performanceFactor));
}

void frmWesting::formUnload()
{
    handOff::backToOwner(frmTimeStudy::name(), handOff::Enable);
}

void frmWesting::classChosen(Factor factor)
{
    // A position outside the table changes nothing but the factor's display.
    if (const auto percent = westinghouse::percentAt(factor, list(factor)->currentIndex())) {
        LblRate[factor]->setText(westinghouse::rateText(*percent));
        m_chosen[static_cast<size_t>(factor)] = *percent;
    }
    m_performanceFactor = westinghouse::performanceFactor(m_chosen);
    LblRate[4]->setText(westinghouse::rateText(m_performanceFactor));
}

void frmWesting::done()
{
    TimeStudyRecord &rec = timeStudy();
    // 50..138 by the tables, or the stored rating itself: it fits the field.
    rec.OverallRating = static_cast<qint16>(m_performanceFactor);
    for (int row = 0; row < westinghouse::FactorCount; ++row)
        rec.WestinghouseIndex[static_cast<size_t>(row)] =
            static_cast<qint16>(list(static_cast<Factor>(row))->currentIndex());
    rec.WestinghouseDone = true;
    if (auto *study = forms::find<frmTimeStudy>())
        study->Text6->setText(QString::number(rec.OverallRating));
    forms::unload(this);
}

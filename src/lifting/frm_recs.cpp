// The advice window's layout, texts and option clicks.
#include "lifting/frm_recs.h"

#include "common/form_events.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The client area's size in twips (6930 by 3000); twips() converts it, and the window is fixed to
// exactly that size, so it cannot be resized.
constexpr int ClientWidth = 6930;
constexpr int ClientHeight = 3000;
// The advice column: PICTRECS is placed here and showAdvice places lblfactor here too, so the
// heading and the text share one left edge and width.
constexpr int AdviceLeft = 3510;
constexpr int AdviceWidth = 3390;

}  // namespace

QString frmrecs::name()
{
    return QStringLiteral("frmrecs");
}

frmrecs::frmrecs() : Form(name(), FormBorder::Dialog)
{
    setWindowTitle(QStringLiteral("How to Lower the CLI"));
    auto *client = new QWidget(this);
    setCentralWidget(client);
    client->setFixedSize(twips(ClientWidth), twips(ClientHeight));
    setFixedSize(client->size());

    Frame1 = makeControl<QGroupBox>(client, QStringLiteral("Frame1"));
    Frame1->setTitle(QStringLiteral("NIOSH Lifting Factor"));
    Frame1->setToolTip(QStringLiteral("Select a lifting factor to display recommendation"));
    placeTwips(Frame1, 45, 120, 3420, 2760);
    // The reference to a member pointer lets the loop store each new radio button straight into
    // opthoriz, optvert and the others.
    struct Option {
        QRadioButton *&option;
        QString name, caption;
    };
    Option options[] = {{opthoriz, "opthoriz", "Horizontal (H)"},
                        {optvert, "optvert", "Vertical Location (Vo)"},
                        {optdisp, "optdisp", "Vertical Travel Distance (Vf - Vo)"},
                        {optassy, "optassy", "Angle of Asymmetry (A)"},
                        {optcoup, "optcoup", "Hand to object Coupling"},
                        {optfreq, "optfreq", "Lifting Frequency and Task Duration"}};
    // The first option sits 330 twips down and each next one 390 lower (330, 720, 1110, 1500,
    // 1890, 2280); the last ends at 2595, inside Frame1's 2760.
    int top = 330;
    for (Option &o : options) {
        o.option = makeTextControl<QRadioButton>(Frame1, o.name, o.caption, 60, top, 3345, 315);
        top += 390;
    }
    // The checked option matches the advice formLoad shows first, m_advice.first().
    opthoriz->setChecked(true);

    lblfactor = makeControl<QLabel>(client, QStringLiteral("lblfactor"));
    lblfactor->setWordWrap(true);
    lblfactor->setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    setTextColourOnClassicFace(lblfactor, Qt::blue);
    PICTRECS = makeControl<QLabel>(client, QStringLiteral("PICTRECS"));
    PICTRECS->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSystemFace(PICTRECS, QPalette::Base);
    placeTwips(PICTRECS, AdviceLeft, 720, AdviceWidth, 1680);
    cmdok = makeTextControl<QPushButton>(client, QStringLiteral("cmdok"), QStringLiteral("OK"), 5760, 2520, 1080, 375);
    setFaceColour(cmdok, Qt::yellow);

    formEvents::onClick(cmdok, [this] { forms::unload(this); });
}

void frmrecs::formLoad()
{
    // The entry order must match order[] below, since index i of each names the same factor. The
    // numbers are the heading's height and top in twips: 375 high at 240 for most, but 495 high at
    // 120 for the frequency heading.
    m_advice = {
        {"Horizontal Location (H)",
         375,
         240,
         {"Reduce the horizontal distance", "required to reach the objects being", "lifted; the optimal reach length",
          "is 10 inches (254 millimeters)."}},
        {"Vertical Location (Vo)",
         375,
         240,
         {"Place all objects that are to be lifted", "at or near 30 inches (762 millimeters)",
          "above the standing surface."}},
        {"Vertical Travel Distance (Vf - Vo)",
         375,
         240,
         {"Minimize the height differences", "between where the objects are being",
          "lifted (Vo) and where the objects are", "being placed (Vf)."}},
        {"Angle of Assymmetry (A)",
         375,
         240,
         {"Provide enough work space to allow all", "lifting tasks to occur without requiring",
          "the operator to twist the torso."}},
        {"Hand to Object Coupling", 375, 240, {"Provide lifting containers with", "adequate handles or handhold cutouts."}},
        {"Lifting Frequency and Task Duration",
         495,
         120,
         {"Reduce the lifting frequency rates and", "the duration of time on task to provide",
          "longer fatigue recovery periods."}},
    };
    PICTRECS->setFont(namedFont(QStringLiteral("arial"), 10));
    QRadioButton *order[] = {opthoriz, optvert, optdisp, optassy, optcoup, optfreq};
    // The bound 6 is the size of both order[] and m_advice.
    for (int i = 0; i < 6; ++i) {
        // Each handler captures its own copy of the advice, so a click shows that copy whatever
        // m_advice holds later.
        const Advice advice = m_advice[i];
        formEvents::onOptionClick(order[i], [this, advice] { showAdvice(advice); });
    }
    showAdvice(m_advice.first());
}

// The heading goes into lblfactor at that advice's own height and top. The lines are kept in
// m_lines for adviceLines() and shown one per line, so the coupling advice, for example, fills two
// lines.
void frmrecs::showAdvice(const Advice &advice)
{
    PICTRECS->clear();
    lblfactor->setText(advice.heading);
    placeTwips(lblfactor, AdviceLeft, advice.top, AdviceWidth, advice.height);
    m_lines = advice.lines;
    PICTRECS->setText(m_lines.join(QLatin1Char('\n')));
}

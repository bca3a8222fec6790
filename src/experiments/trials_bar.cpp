// The experiments' trials scroll bar.
#include "experiments/trials_bar.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>

#include "common/core/number_text.h"
#include "common/form_events.h"
#include "experiments/core/response_timing.h"

QScrollBar *makeTrialsBar(QWidget *parent, const TrialsBarRange &range, QLabel *lblNTrials, QLabel *trialsLeft)
{
    QScrollBar *bar = makeHorizontalBar(parent, QStringLiteral("HSBNTrials"), range);
    QPointer<QLabel> count(lblNTrials), left(trialsLeft);
    formEvents::onScrollChange(bar, [bar, count, left] {
        const QString text = numtext::plainDouble(bar->value());
        if (count) count->setText(text);
        if (left) left->setText(trialsLeftText(text));
    });
    return bar;
}

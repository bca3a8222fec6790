// The experiments' trials scroll bar and the setting bars beside it.
#include "experiments/trials_bar.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>

#include "common/controls.h"
#include "common/core/number_text.h"
#include "common/form_events.h"
#include "experiments/core/response_timing.h"

QScrollBar *makeTrialsBar(QWidget *parent, const TrialsBarRange &range, QLabel *lblNTrials, QLabel *trialsLeft)
{
    QScrollBar *bar = makeHorizontalBar(parent, QStringLiteral("HSBNTrials"), range);
    // The labels are held by QPointer, so a label destroyed before the bar, or passed as null, is
    // skipped by the handler instead of being written.
    QPointer<QLabel> count(lblNTrials), left(trialsLeft);
    formEvents::onScrollChange(bar, [bar, count, left] {
        // The value's text is built once and feeds both labels; the trials-left label gets it
        // through trialsLeftText.
        const QString text = numtext::plainDouble(bar->value());
        if (count) count->setText(text);
        if (left) left->setText(trialsLeftText(text));
    });
    return bar;
}

QScrollBar *makeSettingBar(QWidget *parent, const QString &name, const ScrollRange &range, int top)
{
    QScrollBar *bar = makeHorizontalBar(parent, name, range);
    // Left 240 twips, 1935 wide and 375 tall, the same column for every setting bar; only the top
    // varies.
    placeTwips(bar, 240, top, 1935, 375);
    return bar;
}

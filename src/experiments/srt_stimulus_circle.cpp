// Painting of the simple reaction time stimulus circle.
#include "experiments/srt_stimulus_circle.h"

#include <QPainter>

SrtStimulusCircle::SrtStimulusCircle(QWidget *parent) : QWidget(parent)
{
    // The circle lets mouse clicks pass through to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SrtStimulusCircle::setFillColour(const QColor &colour)
{
    m_fill = colour;
    // Setting the colour schedules a repaint rather than painting at once.
    update();
}

void SrtStimulusCircle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fill);
    const int side = qMin(width(), height());
    // The side is the shorter dimension, centred. A 100 by 60 box gives a 60-pixel circle at (20,
    // 0).
    painter.drawEllipse(QRect((width() - side) / 2, (height() - side) / 2, side, side));
}

#pragma once
// The simple reaction time stimulus: a filled circle without a border, as
// large as the smaller side of its box allows and centred in it.

#include <QColor>
#include <QWidget>

class SrtStimulusCircle : public QWidget {
    Q_OBJECT
public:
    explicit SrtStimulusCircle(QWidget *parent = nullptr);

    void setFillColour(const QColor &colour);
    QColor fillColour() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill = QColor(255, 0, 0);
};

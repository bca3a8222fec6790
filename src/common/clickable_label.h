#pragma once
// A label that answers a click of the left mouse button, released over it,
// for labels the tools use in place of buttons (day and choice labels).

#include <QLabel>
#include <functional>

class ClickableLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

#pragma once
// The small drawings of the help windows: the flow-process-chart symbols.
// Each is a transparent widget that paints one symbol in the text colour.

#include <QWidget>

namespace shell {

enum class ChartSymbol {
    Operation,       // a large circle
    RecordCreated,   // a circle with a record sheet in it
    RecordAdded,     // a circle with a line of entry across it
    Transportation,  // an arrow
    Storage,         // a triangle standing on its point
    Delay,           // a large capital D
    Inspection,      // a square
};

class ChartSymbolShape : public QWidget {
    Q_OBJECT
public:
    ChartSymbolShape(ChartSymbol symbol, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ChartSymbol m_symbol;
};

}  // namespace shell

#pragma once
// What the drilling, lathe and milling windows share: the rows of caption,
// symbol, box and unit, the result row, the box values that mirror the
// boxes' texts, the "&Window" menu that switches between the three windows
// and leads back to the main menu, and the unload that hands back to it.

#include <QFont>
#include <QList>
#include <QString>
#include <array>
#include <functional>

#include "common/controls.h"
#include "common/form.h"
#include "worktime/core/standard_data.h"

class QAction;
class QLabel;
class QLineEdit;
#include <QRect>

class QMenu;

// The texts of one row. The symbol goes into the gap between the caption's
// parentheses and may be rich text ("n<sub>t</sub>"); either it or the unit
// may be empty.
struct StandardDataRow {
    QString caption;
    QString symbol;
    QString unit;
};

// Where the columns of a window's rows stand, in twips.
struct StandardDataColumns {
    int captionLeft;
    int captionWidth;
    int boxLeft;
    int boxWidth;
    int unitLeft;
    int unitWidth;
};

// The label arrays a window's rows go into: each row's captions, symbols
// and units are the elements of the row's index.
struct StandardDataLabels {
    ControlArray<QLabel> &captions;
    ControlArray<QLabel> &symbols;
    ControlArray<QLabel> &units;
};

class StandardDataWindow : public Form {
    Q_OBJECT
public:
    QLabel *Label1 = nullptr;  // the standard time
    QMenu *mnuWind = nullptr;
    ControlArray<QAction> mnuWItem{QStringLiteral("mnuWItem")};

    // The lenient value of each box's text, by index.
    QList<double> BoxValues;

protected:
    // The drilling window shows the window it goes to before it hides
    // itself; the lathe and milling windows hide themselves first.
    enum class Leaving { ShowThenHide, HideThenShow };

    StandardDataWindow(const QString &name, const QString &caption, int widthTwips, int heightTwips,
                       Leaving leaving);

    // The area below the menu bar that holds the controls.
    QWidget *client() const { return m_client; }

    // One row: caption, symbol and unit labels of the index around the box.
    static void addRow(QWidget *parent, const StandardDataLabels &labels, int index,
                       const StandardDataRow &row, QLineEdit *box, const StandardDataColumns &columns,
                       int top);
    // The result row: its caption in the given font, Label1, "minutes".
    void addResultRow(const StandardDataLabels &labels, int index, const QString &caption,
                      const QFont &captionFont, const StandardDataColumns &columns, int top);

    // "&Window": the two other windows, a separator, "Go &Back To Main".
    void buildWindowMenu(const QString &firstCaption, const QString &firstWindow,
                         const QString &secondCaption, const QString &secondWindow);

    // Each box's change stores its value in BoxValues, sized to the boxes.
    void mirrorValues(const ControlArray<QLineEdit> &boxes);

    // The box values as the equations take them.
    template <size_t N>
    std::array<double, N> boxValues() const
    {
        std::array<double, N> values{};
        for (size_t k = 0; k < N && k < size_t(BoxValues.size()); ++k) values[k] = BoxValues[qsizetype(k)];
        return values;
    }

    // When box k loses the focus, the window shows what `compute(k)` gives.
    void computeOnLeaving(const ControlArray<QLineEdit> &boxes,
                          const std::function<standardData::Update(int)> &compute);

    // Writes an update into the boxes and the result label, or shows why it
    // was refused and changes nothing.
    void apply(const standardData::Update &update, const ControlArray<QLineEdit> &boxes);

    void formUnload() override;

private:
    // Hides the window and shows another, in the window's own order.
    void leaveFor(const std::function<void()> &showOther);
    void showResult(const QString &text);

    QWidget *m_client = nullptr;
    // The free room around Label1, between its caption's words and its unit.
    QRect m_resultRoom;
    Leaving m_leaving;
};

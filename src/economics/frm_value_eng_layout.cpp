// The value-engineering window's controls as laid out in twips: header,
// alternatives, factor rows with their weight and rating lists, message
// panel, buttons and menus.
#include "common/controls.h"
#include "economics/frm_value_eng.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

namespace {

// The central widget's fixed size in twips; the window takes FixedMinimize, so every control
// placed below has to fit inside 13065 by 6975.
constexpr int WindowWidth = 13065;
constexpr int WindowHeight = 6975;
// Left edges of the five alternative columns, 1080 twips apart, shared by the letter captions, the
// name boxes, the rating lists and the weighted-rating cells, so index k is always the same
// letter's column.
constexpr int ColumnLefts[valueEngineering::AlternativeCount] = {4680, 5760, 6840, 7920, 9000};
constexpr int WeightLeft = 3840;
constexpr int CommentLeft = 10080;

// Top of a factor row, 330 twips per row below 2100; row 3, for example, starts at 2100 + 990 =
// 3090.
int rowTop(int row)
{
    return 2100 + 330 * row;
}

// A centred label that carries its text, placed in twips.
QLabel *sheetCaption(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                int height)
{
    auto *l = makeTextControl<QLabel>(parent, name, text, left, top, width, height);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A drop-down list of the given items that shows its placeholder while
// nothing is selected. Its box takes no typing: a weight or rating is only
// ever one chosen in the list, so what the box shows always counts.
void fillList(QComboBox *list, int items, int first)
{
    // The box is made editable only to get a line edit that can show the placeholder; NoInsert and
    // the read-only edit keep typed text out of both the box and the item list.
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->lineEdit()->setReadOnly(true);
    // Items run from first to first + items - 1, so (10, 1) gives the weights 1 to 10 and (5, 0)
    // gives the ratings 0 to 4.
    for (int i = 0; i < items; ++i) list->addItem(QString::number(first + i));
}

}  // namespace

// The build steps run in this order so that connectHandlers, which comes last, finds every control
// and menu item already made.
frmValueEng::frmValueEng() : Form(name(), FormBorder::FixedMinimize)
{
    setWindowTitle(QStringLiteral("Value Engineering"));
    auto *central = new QWidget(this);
    central->setFixedSize(twips(WindowWidth), twips(WindowHeight));
    setCentralWidget(central);

    buildHeader(central);
    buildFactorRows(central);
    buildPanelAndButtons(central);
    buildMenus();
    connectHandlers();
}

void frmValueEng::buildHeader(QWidget *central)
{
    // Four caption-and-box pairs, stacked 360 twips apart; the third (Date) has its caption at 135
    // + 720 = 855 and its box at 840.
    const QString names[] = {QStringLiteral("Plant"), QStringLiteral("Project"), QStringLiteral("Date"),
                             QStringLiteral("Analyst")};
    QLineEdit **boxes[] = {&txtPlant, &txtProj, &txtDate, &txtAnalyst};
    const QString boxNames[] = {QStringLiteral("txtPlant"), QStringLiteral("txtProj"),
                                QStringLiteral("txtDate"), QStringLiteral("txtAnalyst")};
    for (int i = 0; i < 4; ++i) {
        QLabel *l = lblTable.add(central, i);
        l->setText(names[i]);
        placeTwips(l, 120, 135 + 360 * i, 735, 285);
        *boxes[i] = makeControl<QLineEdit>(central, boxNames[i]);
        placeTwips(*boxes[i], 840, 120 + 360 * i, 3420, 315);
    }
    // A sunken strip from 4320 to 4575 that stands between the header boxes and the first
    // alternative column at 4680.
    Picture1 = makeControl<QLabel>(central, QStringLiteral("Picture1"));
    placeTwips(Picture1, 4320, 120, 255, 1395);
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    // Each alternative has its letter at 120 and its name box at 435, 1035 tall. The box ends at
    // 1470, just above the headings at 1560.
    for (int k = 0; k < valueEngineering::AlternativeCount; ++k) {
        sheetCaption(central, QStringLiteral("lblLetter%1").arg(k), valueEngineering::letter(k), ColumnLefts[k],
                120, 1095, 315);
        // A name runs on over several lines, a long word broken where it
        // meets the edge, so all of it shows.
        QTextEdit *name = txtAlter.add(central, k);
        placeTwips(name, ColumnLefts[k], 435, 1095, 1035);
        // Pasted text comes in plain, and Tab moves on to the next control instead of typing a tab
        // into the name.
        name->setAcceptRichText(false);
        name->setTabChangesFocus(true);
        QTextOption centred(Qt::AlignHCenter);
        centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        name->document()->setDefaultTextOption(centred);
    }
}

void frmValueEng::buildFactorRows(QWidget *central)
{
    const QFont headingFont = namedFont(QStringLiteral("Courier New"), 9, true);
    const struct {
        const char *name, *text;
        int left, width;
    } headings[] = {{"lblFactorHeading", "Factor/Consideration", 120, 3735},
                    {"lblWtHeading", "Wt (1-10)", WeightLeft, 855},
                    {"lblRatingsHeading", "Ratings (0-4) and Weighted Ratings ", ColumnLefts[0], 5415},
                    {"lblCommentsHeading", "Comments", CommentLeft, 2775}};
    // The narrow weight column takes its heading in the window's own font.
    for (const auto &h : headings)
        sheetCaption(central, h.name, h.text, h.left, 1560, h.width, 255)
            ->setFont(h.left == WeightLeft ? font() : headingFont);
    // A second row of letters at 1800 labels the rating columns, between the headings at 1560 and
    // the first factor row at 2100.
    for (int k = 0; k < valueEngineering::AlternativeCount; ++k)
        sheetCaption(central, QStringLiteral("lblRatingLetter%1").arg(k), valueEngineering::letter(k),
                ColumnLefts[k], 1800, 1095, 255);

    // Both arrays run A to E in ColumnLefts order, so lists[k] and cells[k] belong to the
    // alternative shown in column k.
    const auto lists = ratingLists();
    const auto cells = weightedRatingCells();
    for (int row = 0; row < valueEngineering::FactorRows; ++row) {
        const int top = rowTop(row);
        placeTwips(txtFactor.add(central, row), 120, top, 3735, 315);
        QComboBox *weight = Combo1.add(central, row);
        placeTwips(weight, WeightLeft, top, 855, 315);
        fillList(weight, 10, 1);
        for (int k = 0; k < valueEngineering::AlternativeCount; ++k) {
            QComboBox *rating = lists[k]->add(central, row);
            placeTwips(rating, ColumnLefts[k], top, 615, 315);
            fillList(rating, 5, 0);
            QLabel *cell = cells[k]->add(central, row);
            // The weighted-rating cell starts 600 twips into the column, overlapping the 615-wide
            // rating list by 15, and ends at the column's 1095 width.
            placeTwips(cell, ColumnLefts[k] + 600, top, 495, 315);
            cell->setAlignment(Qt::AlignCenter);
            cell->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
        // The comment box runs from 10080 to 12855, inside the 13065-wide window.
        placeTwips(txtComm.add(central, row), CommentLeft, top, 2775, 315);
    }
}

void frmValueEng::buildPanelAndButtons(QWidget *central)
{
    lblMsgPanel = makeControl<QLabel>(central, QStringLiteral("lblMsgPanel"));
    // The panel ends at 9000, and the buttons start 120 twips to its right at 9120.
    placeTwips(lblMsgPanel, 120, 5520, 8880, 1335);
    lblMsgPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblMsgPanel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMsgPanel->setWordWrap(true);
    lblMsgPanel->setMargin(4);

    cmdAnalyze = makeTextControl<QPushButton>(central, QStringLiteral("cmdAnalyze"),
                                              QStringLiteral("Analyze Data"), 9120, 5520, 1815, 615);
    cmdPrint = makeTextControl<QPushButton>(central, QStringLiteral("cmdPrint"), QStringLiteral("Print "),
                                            11040, 5520, 1815, 615);
    // The Go Back button spans both button columns, from 9120 to 12855, below the other two.
    cmdGoBack = makeTextControl<QPushButton>(central, QStringLiteral("cmdGoBack"),
                                             QStringLiteral("Go Back to Main"), 9120, 6240, 3735, 495);
}

void frmValueEng::buildMenus()
{
    QMenu *tools = addNamedMenu(menuBar(), QStringLiteral("mnuTools"), QStringLiteral("&Tools"));
    // Every entry goes into the Tools menu captured here, and separators are put in between them.
    auto item = [tools](const QString &name, const QString &text) { return addMenuItem(tools, name, text); };
    mnuNew = item(QStringLiteral("mnuNew"), QStringLiteral("&New"));
    tools->addSeparator();
    mnuEval = item(QStringLiteral("mnuEval"), QStringLiteral("&Evaluate"));
    tools->addSeparator();
    mnuPrint = item(QStringLiteral("mnuPrint"), QStringLiteral("&Print"));
    tools->addSeparator();
    mnuGB = item(QStringLiteral("mnuGB"), QStringLiteral("Go &Back to Main"));
    // A top-level item without sub-items: choosing it opens the help at once.
    mnuHelp = addMenuBarItem(menuBar(), QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
}

// Pointers to the member arrays in A to E order, valid as long as the window lives; loops index
// them by alternative.
std::array<ControlArray<QComboBox> *, valueEngineering::AlternativeCount> frmValueEng::ratingLists()
{
    return {&cmbRtA, &cmbRtB, &cmbRtC, &cmbRtD, &cmbRtE};
}

// Same order as ratingLists, so index k pairs each rating list with its weighted-rating cell.
std::array<ControlArray<QLabel> *, valueEngineering::AlternativeCount> frmValueEng::weightedRatingCells()
{
    return {&lblWtRtA, &lblWtRtB, &lblWtRtC, &lblWtRtD, &lblWtRtE};
}

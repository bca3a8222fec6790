// The value-engineering print layout as laid out in twips on a landscape
// page, and its emptying.
#include "economics/frm_value_eng_pr.h"


#include <QLabel>

namespace {

// The page is 15360 by 9840 twips, wider than it is tall, and the layout fills it as a landscape
// sheet.
constexpr int PageWidth = 15360;
constexpr int PageHeight = 9840;
// The sheet's columns moved 1320 twips to the right (3840 to 5160, 4680 to 6000), keeping the 1080
// spacing between alternatives.
constexpr int PrintWeightLeft = 5160;
constexpr int PrintColumnLefts[valueEngineering::AlternativeCount] = {6000, 7080, 8160, 9240, 10320};
// Header and factor rows hold two lines each, so a name or comment of forty
// letters prints whole; the landscape page has the room below the panel.
constexpr int RowPitch = 450;
// Cells are 15 twips taller than the pitch, so the borders of boxes one above the other overlap
// instead of leaving a gap.
constexpr int RowHeight = 465;
constexpr int HeaderTop = 720;
// The header stack gives 720 + 1350 + 465 = 2535, the headings start at 2520, the letters at 2760
// and the first factor row at 3015; each factor row pushes the totals down by another 450.
constexpr int HeaderBottom = HeaderTop + 3 * RowPitch + RowHeight;
constexpr int HeadingTop = HeaderBottom - 15;
constexpr int LetterTop = HeadingTop + 240;
constexpr int FirstRowTop = LetterTop + 255;
constexpr int TotalsTop = FirstRowTop + valueEngineering::FactorRows * RowPitch;

// Row 2, for example, starts at 3015 + 900 = 3915.
int printRowTop(int row)
{
    return FirstRowTop + RowPitch * row;
}

// A wrapping label that carries its text; the title passes boxed as false so that it prints
// without a frame.
QLabel *cell(QWidget *page, const QString &name, const QString &text, int left, int top, int width,
             int height, bool boxed = true)
{
    auto *l = makeTextControl<QLabel>(page, name, text, left, top, width, height);
    if (boxed) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setWordWrap(true);
    return l;
}

// Adds the label to the control array under the given index, then places and boxes it; by default
// it is left-aligned and vertically centred, as the factor and comment cells need.
QLabel *arrayCell(ControlArray<QLabel> &array, QWidget *page, int index, int left, int top, int width,
                  int height, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel *l = array.add(page, index);
    placeTwips(l, left, top, width, height);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAlignment(alignment);
    l->setWordWrap(true);
    return l;
}

}  // namespace

// No border, since the window serves only as the page that gets printed.
frmValueEngPr::frmValueEngPr() : Form(name(), FormBorder::None)
{
    setWindowTitle(QStringLiteral("Value Engineering"));
    auto *page = new QWidget(this);
    page->setFixedSize(twips(PageWidth), twips(PageHeight));
    // A page to print: white with black texts on any desktop.
    setFaceColour(page, classicColour(QPalette::Base));
    setCentralWidget(page);

    // The title sits at the top of the page without a box, in a larger bold font.
    Label2 = cell(page, QStringLiteral("Label2"), QStringLiteral("Evaluating Alternatives"), 1440, 240, 6135,
                  615, false);
    Label2->setFont(namedFont(QStringLiteral("MS Sans Serif"), 13.5, true));

    const QString headerNames[] = {QStringLiteral("Plant"), QStringLiteral("Project"), QStringLiteral("Date"),
                                   QStringLiteral("Analyst")};
    // txtproj keeps its lower-case name here and in boxNames alike.
    QLabel **headerBoxes[] = {&txtPlant, &txtproj, &txtDate, &txtAnalyst};
    const QString boxNames[] = {QStringLiteral("txtPlant"), QStringLiteral("txtproj"),
                                QStringLiteral("txtDate"), QStringLiteral("txtAnalyst")};
    for (int i = 0; i < 4; ++i) {
        const int top = HeaderTop + RowPitch * i;
        // Each caption sits at 1440 with its box at 2160, and the four rows are 450 apart from
        // HeaderTop.
        arrayCell(lblTable, page, i, 1440, top, 735, RowHeight)->setText(headerNames[i]);
        *headerBoxes[i] = cell(page, boxNames[i], QString(), 2160, top, 3525, RowHeight);
    }
    // The strip runs the full header height, from 720 down to HeaderBottom.
    Picture1 =
        cell(page, QStringLiteral("Picture1"), QString(), 5640, HeaderTop, 375, HeaderBottom - HeaderTop);

    const QFont headingFont = namedFont(QStringLiteral("Courier New"), 9, true);
    for (int k = 0; k < valueEngineering::AlternativeCount; ++k) {
        cell(page, QStringLiteral("lblLetter%1").arg(k), valueEngineering::letter(k), PrintColumnLefts[k], 720,
             1095, 330)
            ->setAlignment(Qt::AlignCenter);
        // Each name cell runs from 1035 down to HeaderBottom and shows its text at the top, so a
        // name of several lines reads downward under its letter.
        arrayCell(txtAlter, page, k, PrintColumnLefts[k], 1035, 1095, HeaderBottom - 1035,
                  Qt::AlignHCenter | Qt::AlignTop);
        cell(page, QStringLiteral("lblRatingLetter%1").arg(k), valueEngineering::letter(k), PrintColumnLefts[k],
             LetterTop, 1095, 255)
            ->setAlignment(Qt::AlignCenter);
    }
    const struct {
        const char *name, *text;
        int left, width;
    } headings[] = {{"lblFactorHeading", "Factor/Consideration", 1440, 3735},
                    {"lblWtHeading", "Wt (1-10)", PrintWeightLeft, 855},
                    {"lblRatingsHeading", "Ratings (0-4) and Weighted Ratings ", 6000, 5415},
                    {"lblCommentsHeading", "Comments", 11400, 2775}};
    // Each heading is centred and boxed at HeadingTop, 255 tall, ending where the letter row
    // begins.
    for (const auto &h : headings) {
        QLabel *l = cell(page, h.name, h.text, h.left, HeadingTop, h.width, 255);
        // The narrow weight column takes its heading in the page's own font.
        l->setFont(h.left == PrintWeightLeft ? font() : headingFont);
        l->setAlignment(Qt::AlignCenter);
    }

    const auto rated = ratingCells();
    const auto weighted = weightedRatingCells();
    for (int row = 0; row < valueEngineering::FactorRows; ++row) {
        const int top = printRowTop(row);
        arrayCell(txtFactor, page, row, 1440, top, 3735, RowHeight);
        // Placed at 5160, the same left as PrintWeightLeft, so the weight cells sit under their
        // heading.
        arrayCell(lblWt, page, row, 5160, top, 855, RowHeight, Qt::AlignCenter);
        for (int k = 0; k < valueEngineering::AlternativeCount; ++k) {
            arrayCell(*rated[k], page, row, PrintColumnLefts[k], top, 615, RowHeight, Qt::AlignCenter);
            // As on the sheet, the weighted cell starts 600 into the column and overlaps the
            // rating cell by 15 twips.
            arrayCell(*weighted[k], page, row, PrintColumnLefts[k] + 600, top, 495, RowHeight, Qt::AlignCenter);
        }
        arrayCell(txtComm, page, row, 11400, top, 2775, RowHeight);
    }

    // The Totals caption spans 1440 to 6015, reaching 15 twips into the first alternative column
    // at 6000; each total cell sits under its alternative.
    txtTotal = cell(page, QStringLiteral("txtTotal"), QStringLiteral("Totals"), 1440, TotalsTop, 4575, 495);
    for (int k = 0; k < valueEngineering::AlternativeCount; ++k)
        arrayCell(txtTotals, page, k, PrintColumnLefts[k], TotalsTop, 1095, 495, Qt::AlignCenter);
    Text8 = cell(page, QStringLiteral("Text8"), QString(), 11400, TotalsTop, 2775, 495);
    // The panel starts 480 below TotalsTop, overlapping the 495-tall totals row by 15, and ends at
    // 14175, the comments column's right edge.
    lblMsgPanel = cell(page, QStringLiteral("lblMsgPanel"), QString(), 1440, TotalsTop + 480, 12735, 1335);
    lblMsgPanel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Returned in A to E order, matching PrintColumnLefts and weightedRatingCells.
std::array<ControlArray<QLabel> *, valueEngineering::AlternativeCount> frmValueEngPr::ratingCells()
{
    return {&lblRTA, &lblRTB, &lblRTC, &lblRTD, &lblRTE};
}

std::array<ControlArray<QLabel> *, valueEngineering::AlternativeCount> frmValueEngPr::weightedRatingCells()
{
    return {&lblWtRtA, &lblWtRtB, &lblWtRtC, &lblWtRtD, &lblWtRtE};
}

// Clears the cells filled from the sheet; headings, letters and header captions keep their fixed
// text.
void frmValueEngPr::clearSheet()
{
    // A name cut short had its whole text as the tool tip: that goes too.
    for (QLabel *box : {txtPlant, txtproj, txtDate, txtAnalyst, lblMsgPanel}) {
        box->clear();
        box->setToolTip(QString());
    }
    for (int k = 0; k < valueEngineering::AlternativeCount; ++k) {
        txtAlter[k]->clear();
        txtAlter[k]->setToolTip(QString());
        txtTotals[k]->clear();
    }
    const auto rated = ratingCells();
    const auto weighted = weightedRatingCells();
    for (int row = 0; row < valueEngineering::FactorRows; ++row) {
        for (QLabel *named : {txtFactor[row], txtComm[row]}) {
            named->clear();
            named->setToolTip(QString());
        }
        lblWt[row]->clear();
        for (int k = 0; k < valueEngineering::AlternativeCount; ++k) {
            // at(row) reaches the row's cell in the alternative's array picked by k.
            rated[k]->at(row)->clear();
            weighted[k]->at(row)->clear();
        }
    }
}

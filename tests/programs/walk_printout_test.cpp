// The walk's reading of printed pages finds what a reader would miss: a
// typed text cut at its box, a wide window image on a portrait page, text
// smaller than the legibility floor, a report line cut on paper, a word off
// its page, a window image cut or left out, a name printed as a bar or with
// characters lost, and a dark page.
#include "walk_printout.h"

#include "common/legibility_floor.h"
#include "common/platform/platform.h"
#include "common/printed_window.h"
#include "support/fake_platform.h"
#include "support/printed_image.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPdfWriter>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// A 400 x 200 window with one box, txtName, holding 40 W's, more than its 150-pixel width can
// show. Every document the platform's printer prints is recorded by `printout` and read back by
// problems().
class WalkPrintoutCheck : public ::testing::Test {
public:
    void SetUp() override
    {
        // The fake platform must be in place before the WalkPrintout is built, since its
        // constructor swaps the recording PDF printer in for the printer already installed.
        installFakePlatform();
        printout.emplace();
        window.resize(400, 200);
        name->setObjectName("txtName");
        name->setGeometry(10, 10, 150, 21);
        name->setText(QString(40, QLatin1Char('W')));
        window.show();
    }

    // Takes every document printed since the last call and checks each against the window as it
    // shows now. The faults of all of them are gathered under the where "frmTest mnuPrint", the
    // prefix the expected problems start with; an empty list means every page printed whole.
    QStringList problems(const QStringList &typedNames = {})
    {
        QStringList found;
        // takeDocuments removes what it returns, so a test looping over cases sees only the print
        // of the current case in each call.
        for (const PrintedDocument &document : printout->takeDocuments(&window))
            found << checkPrinted(document, "frmTest mnuPrint", typedNames).problems;
        return found;
    }

    QWidget window;
    // Owned by `window` as its Qt child; declared after `window` so that its parent already exists
    // when it is built.
    QLineEdit *name = new QLineEdit(&window);
    // Held in an optional so that it is built in SetUp, after the fake platform, not with the
    // fixture's other members.
    std::optional<WalkPrintout> printout;
};

TEST_F(WalkPrintoutCheck, AWindowPrintedWithWhatWasTypedWholePasses)
{
    // The real window print: its image together with the box's whole text, so nothing is found.
    ASSERT_EQ(printWindowImage(&window), 0);
    EXPECT_EQ(problems(), QStringList());
}

// Two prints the check must reject: the image alone, with no text of the box, and a note at (14,
// 26) holding only 21 of the 40 W's. In both the name is not read back whole, so each gives
// exactly one problem, naming txtName.
TEST_F(WalkPrintoutCheck, ABoxCutAtItsBorderIsFound)
{
    const struct {
        const char *name;
        QList<PrintedText> texts;
    } cases[] = {
        {"the image alone", {}},
        {"the box's start", {{QString(21, QLatin1Char('W')), QPointF(14, 26), QFont("Arial", 8), Qt::black}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const WindowPrint print = windowPrint(&window);
        // Printed straight through the platform printer rather than through printWindowImage, so
        // that each case chooses its own texts.
        ASSERT_EQ(platform().printer->printImage(print.image, PageOrientation::Landscape, c.texts), 0);
        const QStringList found = problems();
        ASSERT_EQ(found.size(), 1) << found.join('\n').toStdString();
        EXPECT_TRUE(found[0].startsWith("frmTest mnuPrint: txtName's text \"WWWW")) << found[0].toStdString();
    }
}

TEST_F(WalkPrintoutCheck, AWideImageOnAPortraitPageIsFound)
{
    // A short name that fits its box, so the portrait page is the only fault left to report.
    name->setText("Ingelsteinhausen");
    // A landscape-shaped window image, 400 wide and 200 high, sent to a portrait page on purpose.
    ASSERT_EQ(printWindowImage(&window, PageOrientation::Portrait), 0);
    EXPECT_EQ(problems(), QStringList{"frmTest mnuPrint: the window image (400 x 200 px) prints on a portrait page"});
}

TEST_F(WalkPrintoutCheck, TextBelowTheLegibilityFloorIsFound)
{
    const struct {
        int pixels;
        qsizetype problems;
    } cases[] = {{LegibleTextPixels, 0}, {LegibleTextPixels - 1, 1}, {6, 1}};
    // The box is emptied so that it brings no text to check, leaving the note's size as the only
    // thing judged.
    name->clear();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pixels);
        QFont font("Arial");
        font.setPixelSize(c.pixels);
        const WindowPrint print = windowPrint(&window);
        ASSERT_EQ(platform().printer->printImage(print.image, PageOrientation::Landscape,
                                                 {{"Ingelsteinhausen", QPointF(200, 100), font, Qt::black}}),
                  0);
        const QStringList found = problems();
        ASSERT_EQ(found.size(), c.problems) << found.join('\n').toStdString();
        if (c.problems) {
            EXPECT_TRUE(found[0].contains("smaller than the legibility floor")) << found[0].toStdString();
        }
    }
}

// ---- Pages a faulty printer might give ----------------------------------

const QString Where = QStringLiteral("frmTest mnuPrint");

// Joined into one string so that a failed EXPECT_EQ prints both whole lists side by side.
QString joined(const QStringList &problems)
{
    return problems.join(QLatin1Char('\n'));
}

// The report the window shows, each line printed by the real print path as
// `asPrinted` turns it: a program that drops characters on the way.
PrintedDocument printedReport(const QString &pdf, const QStringList &sent,
                              const std::function<QString(const QString &)> &asPrinted)
{
    const auto printer = makePdfPrinter(pdf);
    // Each line is passed through `asPrinted` before it is printed, while the document returned
    // keeps the untouched `sent` lines. The check thus compares the page with the report as meant,
    // not with what reached the printer.
    for (const QString &line : sent) EXPECT_EQ(printer->printLine(asPrinted(line)), 0);
    EXPECT_EQ(printer->endDocument(), 0);
    // An invalid QSize marks the document as having no window image, so only the report and page
    // checks apply.
    return PrintedDocument{pdf, sent, QSize(), {}};
}

// One A4 page drawn by hand, in points from its top left.
void drawPage(const QString &pdf, QPageLayout::Orientation orientation,
              const std::function<void(QPainter &)> &draw)
{
    QPdfWriter writer(pdf);
    // At 72 dpi one device unit is one point, so the drawn coordinates are the page's points,
    // matching the 595 x 842 page the expected messages name.
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));
    // Declared after the writer, so it is destroyed first: painting ends before the writer closes
    // the PDF file.
    QPainter painter(&writer);
    draw(painter);
}

TEST(WalkPrintedReport, ALineCutOnPaperIsNamed)
{
    QTemporaryDir dir;
    const QStringList report = {
        "Time Study Summary",
        "Element 1   Observed 12.345   Normal 11.728",
        "Standard time 14.073 min",
        // Wider than the page: it continues on the next line, whole.
        QStringLiteral("Remarks: ") + QStringLiteral("Ingelsteinhausen ").repeated(9),
    };
    // The reader gives back printed words joined by single spaces, so each expected "printed" text
    // shows the report's runs of spaces collapsed. A line whose start is found nowhere on the page
    // is reported as "no line with its start".
    const struct {
        const char *name;
        std::function<QString(const QString &)> asPrinted;
        QStringList problems;
    } cases[] = {
        {"printed whole", [](const QString &line) { return line; }, {}},
        {"its last characters dropped",
         [](const QString &line) { return line.startsWith("Standard") ? line.left(18) : line; },
         {"frmTest mnuPrint: the line \"Standard time 14.073 min\" does not print whole (printed: "
          "\"Standard time 14.0\")"}},
        {"a character dropped within",
         [](const QString &line) { return QString(line).replace("12.345", "12.45"); },
         {"frmTest mnuPrint: the line \"Element 1   Observed 12.345   Normal 11.728\" does not print whole "
          "(printed: \"Element 1 Observed 12.45 Normal 11.728\")"}},
        {"left out",
         [](const QString &line) { return line.startsWith("Element") ? QString() : line; },
         {"frmTest mnuPrint: the line \"Element 1   Observed 12.345   Normal 11.728\" does not print whole "
          "(printed: no line with its start)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const PrintedDocument document = printedReport(dir.filePath("report.pdf"), report, c.asPrinted);
        const QStringList found = checkPrinted(document, Where).problems;
        EXPECT_EQ(joined(found).toStdString(), joined(c.problems).toStdString());
    }
}

TEST(WalkPrintedReport, AWordOffItsPageIsFound)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf");
    const struct {
        const char *name;
        // The baseline at (570, 100) gives a word box reaching x = 600.016 on the 595-wide page,
        // while the one at (72, 840) gives a descent reaching y = 842.543, past the 842 foot.
        QPointF baseline;  // of "12.345"
        QStringList problems;
    } cases[] = {
        {"on the page", QPointF(72, 100), {}},
        // The reader drops the letters wholly off the page.
        {"across the right edge",
         QPointF(570, 100),
         {"frmTest mnuPrint: a word lies off its page, page 1: \"12.34\" at (570, 89.1367)-(600.016, "
          "102.543) on a 595 x 842 page"}},
        {"across the foot",
         QPointF(72, 840),
         {"frmTest mnuPrint: a word lies off its page, page 1: \"12.345\" at (72, 829.137)-(108.688, "
          "842.543) on a 595 x 842 page"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        drawPage(pdf, QPageLayout::Portrait, [&c](QPainter &painter) {
            painter.setFont(QFont("Arial", 12));
            painter.drawText(QPointF(72, 60), "Standard time");
            painter.drawText(c.baseline, "12.345");
        });
        // With no lines and no image, only the checks that apply to any page are made, such as
        // each word lying inside its page.
        const QStringList found = checkPrinted(PrintedDocument{pdf, {}, QSize(), {}}, Where).problems;
        EXPECT_EQ(joined(found).toStdString(), joined(c.problems).toStdString());
    }
}

TEST_F(WalkPrintoutCheck, AWindowImageCutOrLeftOutIsFound)
{
    // The image the real print path would print, and the rectangle pdfImagePlace gives it on a
    // landscape page. The "in its place" case therefore matches a true print.
    const QImage image = printedImage(&window);
    const QRectF place = pdfImagePlace(image.deviceIndependentSize(), PageOrientation::Landscape);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("window.pdf");
    const struct {
        const char *name;
        QRectF drawn;  // where the image is drawn; none when empty
        QStringList problems;
    } cases[] = {
        {"in its place", place, {}},
        {"three times its size",
         QRectF(place.topLeft(), place.size() * 3),
         {"frmTest mnuPrint: the window image (400 x 200 px) is cut at the edge of page 1: its ink covers "
          "(10, 10) 832 x 451 of a 842 x 595 page"}},
        {"left out", QRectF(), {"frmTest mnuPrint: the window image's page 1 is blank"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        drawPage(pdf, QPageLayout::Landscape, [&c, &image](QPainter &painter) {
            if (!c.drawn.isEmpty()) painter.drawImage(c.drawn, image);
        });
        // QSize(400, 200) tells the check that a window image was printed, so a blank page counts
        // as a fault rather than an empty document.
        const QStringList found = checkPrinted(PrintedDocument{pdf, {}, QSize(400, 200), {}}, Where).problems;
        EXPECT_EQ(joined(found).toStdString(), joined(c.problems).toStdString());
    }
}

TEST_F(WalkPrintoutCheck, ANameAsABarIsFound)
{
    // Paints the area (12, 12) 146 x 17, inside the box's 150 x 21 frame at (10, 10), solid black,
    // then prints the name's texts over it. Black on black reads as a bar, and txtName is the one
    // problem.
    WindowPrint print = windowPrint(&window);
    // The box's place painted solid, the name printed over it.
    QPainter(&print.image).fillRect(QRect(12, 12, 146, 17), Qt::black);
    ASSERT_EQ(platform().printer->printImage(print.image, PageOrientation::Landscape, print.texts), 0);
    const QStringList found = problems();
    ASSERT_EQ(found.size(), 1) << found.join('\n').toStdString();
    EXPECT_TRUE(found[0].startsWith("frmTest mnuPrint: txtName's text \"WWWW")) << found[0].toStdString();
    EXPECT_TRUE(found[0].contains("prints as a bar on page 1")) << found[0].toStdString();
}

TEST_F(WalkPrintoutCheck, ADarkPageIsFound)
{
    const struct {
        const char *name;
        QColor face, ink;
        bool dark;
    } cases[] = {
        {"a light window, dark ink", QColor(0xef, 0xef, 0xef), Qt::black, false},
        {"a dark window, light ink", QColor(0x22, 0x20, 0x20), Qt::white, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        name->setText("Ingelsteinhausen");
        WindowPrint print = windowPrint(&window);
        // The face colour fills the whole image and every note takes the ink colour; only the dark
        // face with light ink must be reported.
        print.image.fill(c.face);
        for (PrintedText &text : print.texts) text.colour = c.ink;
        ASSERT_EQ(platform().printer->printImage(print.image, PageOrientation::Landscape, print.texts), 0);
        // Only the dark-page problems are counted, so other faults of the same print do not change
        // a case's result.
        const QStringList found = problems().filter("prints dark");
        ASSERT_EQ(found.size(), c.dark ? 1 : 0) << found.join('\n').toStdString();
        if (c.dark) {
            EXPECT_TRUE(found[0].startsWith("frmTest mnuPrint: page 1 prints dark, not dark ink on white: its face is "
                                            "gray 40 of 255, 1 of its 1 words not dark on a light ground"))
                << found[0].toStdString();
        }
    }
}

TEST_F(WalkPrintoutCheck, ANamePrintedWithCharactersLostIsFound)
{
    const struct {
        const char *printed;
        qsizetype problems;
    } cases[] = {{"Task: 組立工程 検査", 0}, {"Task: ???? ??", 1}, {"Task: ?ód? ?", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.printed);
        ASSERT_EQ(platform().printer->printLine(QString::fromUtf8(c.printed)), 0);
        // Ends the document, so the single line forms one document with one page for problems() to
        // take.
        ASSERT_EQ(platform().printer->endDocument(), 0);
        // The names the page is searched for, as the user typed them.
        const QStringList found = problems({"組立工程 検査", "Łódź €"});
        ASSERT_EQ(found.size(), c.problems) << found.join('\n').toStdString();
        if (c.problems) {
            EXPECT_TRUE(found[0].startsWith(QStringLiteral("frmTest mnuPrint: page 1 prints \"%1\" where")
                                                .arg(QString::fromUtf8(c.printed))))
                << found[0].toStdString();
            EXPECT_TRUE(found[0].endsWith("was typed: characters lost")) << found[0].toStdString();
        }
    }
}

}  // namespace

namespace {

// ---- Pages read against the window, not against what was sent -------------

// The program prints a report other than the one its window shows: a
// figure cut to one decimal on its way to the printer is found, though the
// page holds every character the program sent.
TEST_F(WalkPrintoutCheck, AReportPrintedOtherThanTheWindowShowsItIsFound)
{
    auto *report = new QPlainTextEdit(&window);
    report->setObjectName("txtLBRes");
    report->setGeometry(10, 40, 380, 150);
    // The report box the window shows; takeDocuments reads its two lines as the report the printed
    // pages must hold.
    report->setPlainText("Station 1   Time 12.345\nStation 2   Time 7.125");
    report->show();
    const struct {
        const char *name;
        QStringList printed;
        QStringList problems;
    } cases[] = {
        {"as shown", {"Station 1   Time 12.345", "Station 2   Time 7.125"}, {}},
        {"a figure cut to one decimal",
         {"Station 1   Time 12.3", "Station 2   Time 7.125"},
         {"frmTest mnuPrint: the line \"Station 1   Time 12.345\" does not print whole (printed: \"Station 1 "
          "Time 12.3\", \"Station 2 Time 7.125\")"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The printed lines are sent as the case gives them. A figure cut in one of them is found
        // by comparing it with the window's report box, even though every sent character reaches
        // the page.
        for (const QString &line : c.printed) ASSERT_EQ(platform().printer->printLine(line), 0);
        ASSERT_EQ(platform().printer->endDocument(), 0);
        EXPECT_EQ(joined(problems()).toStdString(), joined(c.problems).toStdString());
    }
}

// A page that copies the window's boxes (a printed checklist) shows each
// under the box's name: it is read against what the user typed there, not
// against what the page was given.
TEST_F(WalkPrintoutCheck, APageThatCopiesTheWindowsBoxesIsReadAgainstWhatWasTyped)
{
    // A separate widget whose box carries the same name, txtName, as the window's. Its printed
    // text is read against what was typed in the window's box (40 W's), not against what the copy
    // was given.
    QWidget page;
    page.resize(300, 100);
    auto *copy = new QLineEdit(&page);
    copy->setObjectName("txtName");
    copy->setGeometry(10, 10, 280, 21);
    const struct {
        const char *name;
        QString copied;
        QStringList problems;
    } cases[] = {
        {"copied whole", QString(40, QLatin1Char('W')), {}},
        {"cut to 20 characters",
         QString(20, QLatin1Char('W')),
         {"frmTest mnuPrint: txtName's text \"" + QString(40, QLatin1Char('W')) +
          "\" does not print whole on its page (printed there: \"" + QString(20, QLatin1Char('W')) + "\")"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        copy->setText(c.copied);
        // The page widget is printed, while problems() takes the documents against `window`, where
        // the text was typed.
        ASSERT_EQ(printWindowImage(&page), 0);
        EXPECT_EQ(joined(problems()).toStdString(), joined(c.problems).toStdString());
    }
}

// A window printed with notes: its texts are read in the places of the
// widget printed, not in those of another as wide (its window, with a menu
// bar above it).
TEST(WalkPrintedWindow, ItsTextsAreReadInThePlacesOfTheWidgetPrinted)
{
    // As in the fixture, the fake platform comes first, so that the WalkPrintout replaces its
    // printer.
    installFakePlatform();
    WalkPrintout printout;
    QMainWindow main;
    // The menu bar puts the central widget below the top of the main window, so the same control
    // lies at another place in each of the two widgets.
    main.menuBar()->addMenu("&File");
    auto *central = new QWidget;
    central->setFixedSize(360, 120);
    main.setCentralWidget(central);
    auto *remarks = new QLineEdit(central);
    remarks->setObjectName("txtRemarks");
    remarks->setGeometry(10, 10, 200, 21);
    // A remark far wider than its 200-pixel box, so it can only read back whole from the note
    // printed with the image, in the central widget's places.
    remarks->setText(QStringLiteral("Ingelsteinhausen ").repeated(20).trimmed());
    main.show();
    ASSERT_EQ(printWindowImage(central), 0);
    const QList<PrintedDocument> documents = printout.takeDocuments(&main);
    ASSERT_EQ(documents.size(), 1);
    // An image the size of the central widget shows that the printed widget was found, not its
    // main window.
    ASSERT_EQ(documents[0].image, central->size());
    EXPECT_EQ(joined(checkPrinted(documents[0], Where).problems).toStdString(), "");
}

}  // namespace

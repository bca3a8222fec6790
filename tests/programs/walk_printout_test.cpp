// The walk's reading of printed pages finds what a reader would miss: a
// typed text cut at its box, a wide window image on a portrait page, text
// smaller than the legibility floor, a name printed as a bar or with
// characters lost, and a dark page.
#include "walk_printout.h"

#include "common/legibility_floor.h"
#include "common/platform/platform.h"
#include "support/fake_platform.h"

#include <QLineEdit>
#include <QPainter>
#include <gtest/gtest.h>

#include <optional>

namespace {

class WalkPrintoutCheck : public ::testing::Test {
public:
    void SetUp() override
    {
        installFakePlatform();
        printout.emplace();
        window.resize(400, 200);
        name->setObjectName("txtName");
        name->setGeometry(10, 10, 150, 21);
        name->setText(QString(40, QLatin1Char('W')));
        window.show();
    }

    QStringList problems(const QStringList &typedNames = {})
    {
        QStringList found;
        for (const PrintedDocument &document : printout->takeDocuments())
            found << checkPrinted(document, "frmTest mnuPrint", typedNames).problems;
        return found;
    }

    QWidget window;
    QLineEdit *name = new QLineEdit(&window);
    std::optional<WalkPrintout> printout;
};

TEST_F(WalkPrintoutCheck, AWindowPrintedWithWhatWasTypedWholePasses)
{
    ASSERT_EQ(printWindowImage(&window), 0);
    EXPECT_EQ(problems(), QStringList());
}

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
        ASSERT_EQ(platform().printer->printImage(print.image, PageOrientation::Landscape, c.texts), 0);
        const QStringList found = problems();
        ASSERT_EQ(found.size(), 1) << found.join('\n').toStdString();
        EXPECT_TRUE(found[0].startsWith("frmTest mnuPrint: txtName's text \"WWWW")) << found[0].toStdString();
    }
}

TEST_F(WalkPrintoutCheck, AWideImageOnAPortraitPageIsFound)
{
    name->setText("Ingelsteinhausen");
    ASSERT_EQ(printWindowImage(&window, PageOrientation::Portrait), 0);
    EXPECT_EQ(problems(), QStringList{"frmTest mnuPrint: the window image (400 x 200 px) prints on a portrait page"});
}

TEST_F(WalkPrintoutCheck, TextBelowTheLegibilityFloorIsFound)
{
    const struct {
        int pixels;
        qsizetype problems;
    } cases[] = {{LegibleTextPixels, 0}, {LegibleTextPixels - 1, 1}, {6, 1}};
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

TEST_F(WalkPrintoutCheck, ANameAsABarIsFound)
{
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
        print.image.fill(c.face);
        for (PrintedText &text : print.texts) text.colour = c.ink;
        ASSERT_EQ(platform().printer->printImage(print.image, PageOrientation::Landscape, print.texts), 0);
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
        ASSERT_EQ(platform().printer->endDocument(), 0);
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

// The walk's reading of printed pages finds what a reader would miss: a
// typed text cut at its box, a wide window image on a portrait page, and
// text smaller than the legibility floor.
#include "walk_printout.h"

#include "common/legibility_floor.h"
#include "common/platform/platform.h"
#include "support/fake_platform.h"

#include <QLineEdit>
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

    QStringList problems()
    {
        QStringList found;
        for (const PrintedDocument &document : printout->takeDocuments())
            found << checkPrinted(document, "frmTest mnuPrint").problems;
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

}  // namespace

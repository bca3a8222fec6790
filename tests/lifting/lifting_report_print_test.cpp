// The lifting job report printed through the real printer: the verdict line,
// wider than the page, continues on the next print line and prints whole.
#include "lifting/calculator_fixture.h"
#include "lifting/frm_niosh_res.h"
#include "support/pdf_printout.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

class LiftingReportPrint : public CalculatorTest {};

TEST_F(LiftingReportPrint, TheVerdictLinePrintsWhole)
{
    addTasks({"CARRY GEARBOX HOUSINGS TO ASSEMBLY LINE"});
    editTask(0);
    // H 10, V 30, Good coupling, 60 of 70 pounds at 0.2 lifts a minute: above
    // the limit of 43.35 pounds.
    calc->vsbvert[0]->setValue(30);
    click(calc->optCoup[0]);
    calc->vsbload->setValue(600);
    calc->vsbmaxload->setValue(700);
    calc->vsbfreq->setValue(2);
    click(calc->cmdCalTask);
    click(calc->cmdDetRes);
    click(calc->cmdSTOK);
    click(calc->cmdTop);
    ui::typeInto(calc->txtNames, "Hans-Peter Ingelsteinhausen, Kim Lindqvist");
    click(calc->cmdCalJob);
    click(calc->cmdSeeMul);
    auto *report = forms::find<frmNioshRes>();
    ASSERT_NE(report, nullptr);
    const QString verdict =
        "The analyzed lifting task(s) could cause injuries. Engineering or administrative "
        "controls are recommended.";
    ASSERT_TRUE(report->reportText().endsWith(verdict)) << report->reportText().toStdString();

    PdfPrintout printout;
    ui::click(report->cmdPrint);
    EXPECT_TRUE(fakeMessages().shown.isEmpty()) << fakeMessages().lastText().toStdString();
    printout.savePagesForALook("lifting-report");
    const QList<PrintedPage> pages = printout.pages();
    expectEveryWordInsideItsPage(pages);
    const QStringList lines = printedLineTexts(pages);
    const QString first =
        "The analyzed lifting task(s) could cause injuries. Engineering or administrative controls are";
    const qsizetype at = lines.indexOf(first);
    ASSERT_GE(at, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(at, 3), QStringList({first, "recommended.", "--------- End of Result --------"}));
    EXPECT_TRUE(lines.contains("Analyst(s): Hans-Peter Ingelsteinhausen, Kim Lindqvist"));
}

}  // namespace

// The memory-span results' rows with a right-to-left answer: on screen and
// on paper the row's columns read left to right, the answer reading right
// to left in its own place; the file keeps the answer as typed.
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

#include "common/core/file_encoding.h"
#include "common/core/program_random.h"
#include "experiments/frm_memory_span.h"
#include "experiments/results_windows.h"
#include "stroop_span_fitts_fixture.h"
#include "support/pdf_printout.h"
#include "support/temp_files.h"

namespace {

const QString Answer = QString::fromUtf8("خط التجميع, Drill");

// Answers and the parts of each as they stand from left to right in its
// place: a right-to-left answer reads from its right end.
struct AnswerCase {
    QString answer;
    QStringList leftToRight;
};
const QList<AnswerCase> RightToLeftAnswers = {
    {QString::fromUtf8("خط التجميع, Drill"), {"Drill", QString::fromUtf8("خط")}},
    {QString::fromUtf8("خط التجميع"), {QString::fromUtf8("التجميع"), QString::fromUtf8("خط")}},
};

class MemorySpanRows : public TimedExperimentTest {
protected:
    void SetUp() override
    {
        TimedExperimentTest::SetUp();
        setWindow(frmMemorySpan::name());
    }

    // One trial of the list "01239", answered with `answer`, and the results.
    void answerOneList(const QString &answer)
    {
        forms::show(frmMemorySpan::name());
        ui::activate(ui::window(frmMemorySpan::name()));
        control<QScrollBar>("HSBTime")->setValue(5);
        control<QScrollBar>("HSBLLength")->setValue(5);
        control<QScrollBar>("HSBNTrials")->setValue(1);
        programRandom::setFixedSequence({0.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.95f});
        click("cmdStart");
        ASSERT_EQ(text("lblStimulus"), "01239");
        for (int i = 0; i < 3 + 5; ++i) ASSERT_TRUE(fakeTimers().fireNext()) << i;
        type("txtAnswer", answer);
        click("cmdAnswer");
        click("cmdResults");
    }

    static QString resultsName() { return resultsWindowName(Experiment::MemorySpan); }
};

// Where the box lays out the texts given on the row that holds the first
// of them after its start: the x of a place inside each (its middle, a
// one-character text's start), clear of where two directions meet.
QList<qreal> shownPlaces(QPlainTextEdit *box, const QStringList &parts)
{
    QList<qreal> places;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().contains("01239")) continue;
        const QTextLine line = block.layout()->lineAt(0);
        if (!line.isValid()) return places;
        for (const QString &part : parts) {
            const qsizetype from = block.text().indexOf(part, block.text().indexOf("01239"));
            if (from < 0) return places;
            places << line.cursorToX(int(from + part.size() / 2));
        }
    }
    return places;
}

class RightToLeftAnswerRow : public MemorySpanRows, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RightToLeftAnswerRow, KeepsTheRowsColumnsLeftToRightOnScreen)
{
    const AnswerCase &c = GetParam();
    {
        answerOneList(c.answer);
        auto *box = ui::control<QPlainTextEdit>(resultsName(), "txtLBRes");
        ASSERT_NE(box, nullptr);
        box->viewport()->repaint();
        // The list, the answer's parts and the error count, as the row reads.
        const QList<qreal> x = shownPlaces(box, QStringList{"01239"} + c.leftToRight + QStringList{"5"});
        ASSERT_EQ(x.size(), 4) << box->toPlainText().toStdString();
        EXPECT_LT(x[0], x[1]);
        EXPECT_LT(x[1], x[2]);
        EXPECT_LT(x[2], x[3]);
        // The trial number stands first, at the row's left.
        EXPECT_LT(box->document()->findBlock(0).layout()->lineAt(0).cursorToX(0), x[0]);
    }
}

TEST_P(RightToLeftAnswerRow, KeepsTheRowsColumnsLeftToRightOnPaper)
{
    const AnswerCase &c = GetParam();
    {
        answerOneList(c.answer);
        PdfPrintout printout;
        ui::choose(resultsName(), "mnuPrint");
        printout.savePagesForALook("memory-span-right-to-left");
        const QList<PrintedPage> pages = printout.pages();
        ASSERT_EQ(pages.size(), 1);
        QList<PageWord> row;
        for (const PageLine &line : pages[0].lines)
            for (const PageWord &word : line.words)
                if (word.text == "01239") row = line.words;
        ASSERT_GE(row.size(), 4) << printedLineTexts(pages).join('\n').toStdString();
        EXPECT_EQ(row.first().text, "1");
        EXPECT_EQ(row[1].text, "01239");
        EXPECT_EQ(row.last().text, "5");
    }
}

INSTANTIATE_TEST_SUITE_P(MixedAndWhollyRightToLeft, RightToLeftAnswerRow, ::testing::ValuesIn(RightToLeftAnswers));

TEST_F(MemorySpanRows, TheFileKeepsTheAnswerAsTypedAndApartFromTheList)
{
    answerOneList(Answer);
    QTemporaryDir folder;
    const QString path = folder.filePath("span.txt");
    fakeFiles().names.enqueue(path);
    ui::choose(resultsName(), "mnuSave");
    const std::optional<QByteArray> bytes = fileBytes(path);
    ASSERT_TRUE(bytes);
    const QString text = fileEncoding::decode(*bytes);
    EXPECT_TRUE(text.contains(QString::fromUtf8("\r\n      1          01239 خط التجميع, Drill  5\r\n")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(0x2068)));
    EXPECT_FALSE(text.contains(QChar(0x2069)));
}

}  // namespace

// The Pareto chart on paper: white on a dark desktop, with dark ink, and a
// name in Chinese characters printed as characters, not as a bar.
#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QLabel>
#include <QTest>
#include <QTextLayout>

#include "frm_pareto_window.h"
#include "support/pdf_printout.h"
#include "support/printed_paper.h"

namespace {

class ParetoPrint : public ParetoWindowTest {
protected:
    // Six items, the sixth (the table's row 6, fewest counted) named `last`,
    // typed a key at a time: a key may write any character.
    void drawChart(const QString &last)
    {
        openTool();
        typeRows({{"6", "Drill"}, {"5", "Ream"}, {"4", "Tap"}, {"3", "Deburr"}, {"2", "Wash"}, {"1", "x"}});
        QLineEdit *name = box(row("Text3", 5));
        ui::focus(name);
        name->selectAll();
        for (const QChar c : last)
            QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(c), Qt::NoModifier);
        ASSERT_EQ(name->text(), last);
        click("cmdDrawChart");
    }
};

// 40 Chinese characters: wider than the table's name column.
const QString ChineseName = QString::fromUtf8("組立工程検査品質管理").repeated(4);

// The characters of the text that the font, or a face it falls back on,
// has no glyph for (each drawn as an empty box).
int charactersWithoutGlyph(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes()) missing += glyph == 0;
    return missing;
}

// Paper is white: on a dark desktop the window prints as on a light one, its
// command button and table in dark ink; on screen it keeps its dark look.
TEST_F(ParetoPrint, OnADarkDesktopThePageIsWhiteWithDarkInk)
{
    DarkDesktopScheme dark;
    drawChart("Pack");
    QWidget *printed = ui::window(Pareto);
    const QPalette shown = printed->palette();
    PdfPrintout printout;
    click("cmdPrint");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    printout.savePagesForALook("pareto-dark-desktop");

    expectDarkInkOnLightPaper(PrintedWindowPage(printout, printed),
                              {control("cmdPrint"), control("lblResItem(0)"), control("lblResItem(5)")});
    EXPECT_EQ(printed->palette(), shown);
    EXPECT_LT(lightness(control("cmdPrint")->grab().toImage().pixel(4, 4)), 100);
}

// A name in Chinese characters too long for its row prints shortened with
// its note, its characters drawn as such: no row of the name's place is
// solid ink (an unknown character prints as a filled box), and the page
// reads back the whole name in the note.
TEST_F(ParetoPrint, AChineseNamePrintsAsCharactersWithItsNote)
{
    drawChart(ChineseName);
    auto *row6 = ui::control<QLabel>(Pareto, "lblResItem(5)");
    ASSERT_NE(row6, nullptr);
    // On screen too, in the row's face and the boxes' face.
    EXPECT_EQ(charactersWithoutGlyph(row6->text(), row6->font()), 0);
    EXPECT_EQ(charactersWithoutGlyph(QString::fromUtf8("組立工程 検査"), box(row("Text3", 5))->font()), 0);
    PdfPrintout printout;
    click("cmdPrint");
    EXPECT_TRUE(fakeMessages().shown.isEmpty());
    printout.savePagesForALook("pareto-chinese-name");

    const PrintedWindowPage page(printout, ui::window(Pareto));
    ASSERT_FALSE(page.isNull());
    // Inside the row's lines.
    const int lines = qCeil(2 * page.scale());
    const QImage printed = page.image().copy(page.placeOnPage(row6).adjusted(0, lines, 0, -lines));
    int ink = 0;
    for (int y = 0; y < printed.height(); ++y)
        for (int x = 0; x < printed.width(); ++x) ink += lightness(printed.pixel(x, y)) < 128;
    // Letters leave most of their place blank; a bar fills it.
    EXPECT_LT(double(ink) / (printed.width() * printed.height()), 0.25)
        << ink << " of " << printed.width() * printed.height() << " pixels are ink";
    const QString words = printout.words().join(QLatin1Char(' '));
    EXPECT_TRUE(words.contains(QStringLiteral("[1] 6. ") + ChineseName)) << words.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("6. ") + ChineseName.left(3))) << words.toStdString();
}

}  // namespace

// What the user typed shows as typed, never as markup: in every label the
// windows make, in the tool tip that holds a shortened name whole, and in a
// message box that quotes a name.
#include "common/clickable_label.h"
#include "common/controls.h"
#include "common/elided_text.h"
#include "common/plain_text.h"
#include "common/platform/platform.h"
#include "support/fake_platform.h"
#include "support/shown_text.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Names that look like markup to Qt, and one with ampersands that does not.
const char *const TypedNames[] = {"<b>bold</b> part", "a < b > c", "R&D <b>x</b>", "R&D & test",
                                  "a &lt; b", "<i>two  blanks</i>\nand a line"};

// Each typed name goes through five ways of making a label. Every label then gets the name set
// again, so the check covers both the text a maker gives and a later setText.
TEST(PlainText, EveryWayAWindowMakesALabelShowsItsTextAsTyped)
{
    QWidget window;
    window.resize(400, 300);
    // One control array serves every pass of the loop, and each new row takes as its index the
    // number of indexes the array holds at that moment.
    ControlArray<QLabel> rows(QStringLiteral("lblRow"));
    for (const char *typed : TypedNames) {
        const QString name = QString::fromUtf8(typed);
        SCOPED_TRACE(typed);
        auto *made = makeControl<QLabel>(&window, QStringLiteral("lblMade"));
        made->setText(name);
        QLabel *const labels[] = {
            made,
            makeTextControl<QLabel>(&window, QStringLiteral("Label1"), name, 120, 120, 3000, 600),
            makeCaption(&window, name),
            rows.add(&window, int(rows.indexes().size())),
            makeControl<ClickableLabel>(&window, QStringLiteral("lblDay")),
        };
        for (QLabel *label : labels) {
            SCOPED_TRACE(label->objectName().toStdString());
            // Setting the name here gives the row label and the ClickableLabel their text, since
            // neither maker is handed the name.
            label->setText(name);
            label->setGeometry(10, 10, 300, 60);
            // Compared with the typed bytes, so any reading of the text as markup, such as
            // dropping a tag or turning "&lt;" into "<", shows up as a mismatch.
            EXPECT_EQ(shownText(label).toStdString(), typed);
            expectPaintsPlain(label);
        }
        // The labels have the window as parent, so deleting them here keeps each pass from piling
        // more labels onto the same window.
        for (QLabel *label : labels) delete label;
    }
}

TEST(PlainText, AToolTipShowsItsTextAsTypedAndGivesItBack)
{
    for (const char *typed : TypedNames) {
        const QString name = QString::fromUtf8(typed);
        SCOPED_TRACE(typed);
        // The tip may wrap the name; shownToolTip gives what the tip displays, and
        // textOfPlainToolTip has to give back the name exactly.
        const QString tip = plainToolTip(name);
        EXPECT_EQ(shownToolTip(tip).toStdString(), typed);
        EXPECT_EQ(textOfPlainToolTip(tip).toStdString(), typed);
    }
    // A text Qt shows plain stays as it is.
    EXPECT_EQ(plainToolTip(QStringLiteral("R&D & test")), "R&D & test");
    // An empty name gives an empty tip, with no wrapping around nothing.
    EXPECT_EQ(plainToolTip(QString()), "");
}

TEST(PlainText, AShortenedNameThatLooksLikeMarkupIsWholeInItsToolTip)
{
    // Long enough to be shortened in an 1815-twip-wide place, and full of tags, so a tip read as
    // markup would lose them.
    const QString name = QStringLiteral("<b>Misaligned</b> bracket on the rear panel <i>of unit 4</i>");
    QLabel label;
    placeTwips(&label, 6000, 480, 1815, 210);
    showWholeOrElided(&label, name);
    // ASSERT rather than EXPECT: if the label was not shortened (no trailing horizontal ellipsis),
    // the tool-tip checks below would prove nothing.
    ASSERT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
    EXPECT_EQ(shownToolTip(&label), name);
    // wholeTextOf has to hand back the full name behind the shortened text shown.
    EXPECT_EQ(wholeTextOf(&label), name);
}

TEST(PlainText, AMessageBoxShowsTheNameItQuotesAsTyped)
{
    installRealPlatform();
    for (const char *typed : TypedNames) {
        SCOPED_TRACE(typed);
        const QString text = QStringLiteral("Task %1 is not found!").arg(QString::fromUtf8(typed));
        QString shown;
        bool plain = false;
        // Queued before show; show runs the box modally, the zero-delay timer fires inside that
        // loop, reads the label and accepts the box so show returns. If no message box is modal
        // then, nothing is read, shown stays empty, plain stays false, and both expectations fail.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) return;
            // qt_msgbox_label is the object name QMessageBox gives the label holding its text.
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                shown = shownText(label);
                // The label's format has to be PlainText outright, not AutoText that merely finds
                // no markup in this name.
                plain = label->textFormat() == Qt::PlainText;
            }
            box->accept();
        });
        platform().messages->show({text, QStringLiteral("ERROR"), MsgIcon::Critical, MsgButtons::Ok});
        EXPECT_EQ(shown.toStdString(), text.toStdString());
        EXPECT_TRUE(plain);
    }
    installFakePlatform();
}

}  // namespace

// The walk's reading of what a typed name comes back as: a right-to-left
// name, one with characters no font has and one with double quotes print
// as typed and read back so from the page; the same names cut, turned or
// with a quote lost are found.
#include "typed_names.h"
#include "walk_printout.h"

#include "common/platform/platform.h"
#include "common/printed_window.h"
#include "support/fake_platform.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <optional>

namespace {

const QString RightToLeft = QStringLiteral("خط التجميع");
const QString NoFont = QStringLiteral("उत्पादन \U00013000 A1");
const QString InchMark = QStringLiteral("6\" pipe, \"Main\"");

class TypedNamesOnPaper : public ::testing::Test {
public:
    void SetUp() override
    {
        installFakePlatform();
        printout.emplace();
        window.resize(400, 120);
        name->setObjectName("txtName");
        name->setGeometry(10, 10, 250, 24);
        window.show();
    }

    // The problems with the window printed as its image, `shown` in its box.
    QStringList printed(const QString &shown, const QString &typed)
    {
        name->setText(shown);
        EXPECT_EQ(printWindowImage(&window), 0);
        QStringList found;
        for (const PrintedDocument &document : printout->takeDocuments(&window, {typed}))
            found << checkPrinted(document, "frmTest mnuPrint", {typed}).problems;
        return found;
    }

    QWidget window;
    QLineEdit *name = new QLineEdit(&window);
    std::optional<WalkPrintout> printout;
};

TEST_F(TypedNamesOnPaper, ANameShownWholeReadsBackWholeFromThePage)
{
    const struct {
        const char *name;
        QString shown;
        QString typed;
        bool found;
    } cases[] = {
        {"right to left", RightToLeft, RightToLeft, false},
        {"characters no font has", NoFont, NoFont, false},
        {"double quotes", InchMark, InchMark, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList found = printed(c.shown, c.typed);
        if (c.found)
            EXPECT_FALSE(found.isEmpty());
        else
            EXPECT_EQ(found, QStringList());
    }
}

TEST(TypedNames, APageReadsBackInTheOrderTyped)
{
    const struct {
        QString printed;
        QString typed;
    } cases[] = {
        // Shaped Arabic letters, left to right as printed.
        {QStringLiteral("ﻊﻴﻤﺠﺘﻟاﻂﺧ"), QStringLiteral("خطالتجميع")},
        {QStringLiteral("5ﻊﻴﻤﺠﺘﻟاﻂﺧ,Drill"), QStringLiteral("5خطالتجميع,Drill")},
        {QStringLiteral("Pick up…[1]"), QStringLiteral("Pick up…[1]")},
    };
    for (const auto &c : cases) EXPECT_EQ(typedNames::inTypedOrder(c.printed), c.typed);
    // A character no font here has prints nothing to read back; a mark of
    // direction prints nothing.
    EXPECT_EQ(typedNames::readableOnPaper(QStringLiteral("A \U00013000 B\u200E")), QStringLiteral("A  B"));
}

TEST(TypedNames, AQuoteTurnedSingleOrDroppedIsLost)
{
    const typedNames::LostCharacters lost({InchMark});
    EXPECT_EQ(lost.in(QStringLiteral("1  6' pipe, 'Main'  12")), InchMark);
    EXPECT_EQ(lost.in(QStringLiteral("1  6 pipe, Main  12")), InchMark);
    EXPECT_EQ(lost.in(QStringLiteral("1  6\" pipe, \"Main\"  12")), QString());
}

TEST(TypedNames, ARowHoldingARightToLeftNameBesideOtherText)
{
    EXPECT_EQ(typedNames::rightToLeftNameIn(QStringLiteral("    5  ") + RightToLeft + QStringLiteral("  59869"),
                                            {InchMark, RightToLeft}),
              RightToLeft);
    EXPECT_EQ(typedNames::rightToLeftNameIn(RightToLeft, {RightToLeft}), QString());
    EXPECT_EQ(typedNames::rightToLeftNameIn(QStringLiteral("6 pipe  12"), {RightToLeft}), QString());
}

}  // namespace

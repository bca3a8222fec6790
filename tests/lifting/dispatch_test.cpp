// The ergonomics program's start: its frame, and the calculator's load
// serving the main program's request file "temp.ott".
#include "common/form.h"
#include "programs/vostrik_windows.h"
#include "support/fake_platform.h"
#include "support/program_folder_test.h"
#include "support/ui.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Tests run in a program folder, with the tool windows registered before the base fixture sets up.
class ErgonomicsStartUp : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        registerVostrikWindows();
        ProgramFolderTest::SetUp();
    }

    void writeFile(const QString &name, const QByteArray &bytes)
    {
        // A fatal assertion here ends only this helper, not the test that called it.
        ASSERT_TRUE(writeFileBytes(folder.filePath(name), bytes));
    }
    // What the program's start does: show its start-up window.
    void startProgram()
    {
        forms::show("frmNIOSH");
        ui::settle();
    }
    // Names of the widgets in the frame's visible child windows; an empty list if the frame is not
    // loaded, so a test compares lists rather than dereferencing null.
    QStringList toolsInFrame() const
    {
        QStringList names;
        Form *frame = forms::find("mdifrmergo");
        if (!frame) return names;
        for (QMdiSubWindow *sub : frame->findChild<QMdiArea *>()->subWindowList())
            if (sub->widget() && sub->isVisible()) names << sub->widget()->objectName();
        return names;
    }
};

struct RequestCase {
    const char *label;
    // anthropometry tells whether the request should open frmanthro rather than the calculator.
    std::optional<QByteArray> content;  // nullopt: no request file
    bool anthropometry;
};
// Lets gtest print a case as its label rather than its bytes.
void PrintTo(const RequestCase &x, std::ostream *os)
{
    *os << x.label;
}

class Dispatch : public ErgonomicsStartUp, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(Dispatch, OpensTheRequestedToolAndServesAnthroOnce)
{
    // Exactly one tool is shown and loaded. A served Anthro request is rewritten to "Niosh\r\n";
    // any other content, or a missing file, is left as it was.
    if (GetParam().content) writeFile("temp.ott", *GetParam().content);
    startProgram();

    const QString tool = GetParam().anthropometry ? "frmanthro" : "frmNIOSH";
    EXPECT_EQ(toolsInFrame(), QStringList{tool});
    EXPECT_EQ(forms::isLoaded("frmNIOSH"), !GetParam().anthropometry);
    EXPECT_EQ(forms::isLoaded("frmanthro"), GetParam().anthropometry);
    // The file is never deleted; only a served "Anthro" changes it.
    EXPECT_EQ(requestFile(),
              GetParam().anthropometry ? std::optional<QByteArray>("Niosh\r\n") : GetParam().content);
    EXPECT_FALSE(fakeDesktop().hourglass);
    EXPECT_TRUE(exitCodes.isEmpty());
}

// Eight cases open anthropometry and nine do not: blanks before the first field and text after a
// comma are ignored, and quotes around it are accepted. The word must match case exactly, stand on
// the first line and have no blank inside quotes. The binary case gives a length of 9 so its zero
// byte is kept.
INSTANTIATE_TEST_SUITE_P(
    Requests, Dispatch,
    ::testing::Values(RequestCase{"Anthro", QByteArray("Anthro\r\n"), true},
                      RequestCase{"AnthroWithoutLineEnd", QByteArray("Anthro"), true},
                      RequestCase{"AnthroAfterBlanks", QByteArray("   Anthro\r\n"), true},
                      RequestCase{"AnthroBeforeACommaAndMore", QByteArray("Anthro,and more\r\nNiosh\r\n"),
                                  true},
                      RequestCase{"AnthroInQuotes", QByteArray("\"Anthro\"\r\n"), true},
                      RequestCase{"AnthroInQuotesAfterBlanks", QByteArray("\"  Anthro\"\r\n"), true},
                      RequestCase{"AnthroInQuotesWithAComma", QByteArray("\"Anthro\",\"x,y\"\r\n"), true},
                      RequestCase{"AnthroBeforeBlanks", QByteArray("Anthro   \r\n"), true},
                      RequestCase{"QuotedWithTrailingBlank", QByteArray("\"Anthro \"\r\n"), false},
                      RequestCase{"Niosh", QByteArray("Niosh\r\n"), false},
                      RequestCase{"AnthroInLowerCase", QByteArray("anthro\r\n"), false},
                      RequestCase{"AnthroInCapitals", QByteArray("ANTHRO\r\n"), false},
                      RequestCase{"LongerWord", QByteArray("Anthropometry\r\n"), false},
                      RequestCase{"AnthroOnTheSecondLine", QByteArray("\r\nAnthro\r\n"), false},
                      RequestCase{"EmptyFile", QByteArray(), false},
                      RequestCase{"Binary", QByteArray("\xff\x00\x01Anthro", 9), false},
                      RequestCase{"NoFile", std::nullopt, false}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(ErgonomicsStartUp, AnthroRequestShowsTheHourglassUntilTheAnthropometryWindowHasLoaded)
{
    writeFile("temp.ott", "Anthro\r\n");
    startProgram();
    // The hourglass is turned on once and turned off once.
    EXPECT_EQ(fakeDesktop().hourglassCalls, (QList<bool>{true, false}));
}

TEST_F(ErgonomicsStartUp, FrameComesUpWithItsFirstChild)
{
    startProgram();
    Form *frame = ui::window("mdifrmergo");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "Kestrovania - Ergonomics ");
    EXPECT_EQ(ui::window("frmNIOSH")->windowTitle(), "NIOSH Lifting Calculator");
    // Starting makes the program folder the current directory.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(folder.path()).canonicalPath());
}

// Neither a differently cased name nor a directory called temp.ott is read as a request, so the
// calculator opens.
TEST_F(ErgonomicsStartUp, OnlyAPlainFileNamedExactlyTempOttIsARequest)
{
    writeFile("TEMP.OTT", "Anthro\r\n");
    QDir(folder.path()).mkdir("temp.ott");
    startProgram();
    EXPECT_EQ(toolsInFrame(), QStringList{"frmNIOSH"});
}

// The first start serves the request and rewrites the file, so a second start reads Niosh and
// opens the calculator.
TEST_F(ErgonomicsStartUp, EachStartReadsTheFileAsItThenStands)
{
    writeFile("temp.ott", "Anthro\r\n");
    startProgram();
    forms::discardAll();
    ui::settle();
    // A second copy started later finds the request already served.
    startProgram();
    EXPECT_EQ(toolsInFrame(), QStringList{"frmNIOSH"});
}

struct ExitCase {
    const char *label;
    const char *request;
    std::function<void()> exit;
};
void PrintTo(const ExitCase &x, std::ostream *os)
{
    *os << x.label;
}

class ErgonomicsExit : public ErgonomicsStartUp, public ::testing::WithParamInterface<ExitCase> {};

// Each way out gives exactly one exit code, 0, and leaves no form loaded.
TEST_P(ErgonomicsExit, EndsTheProgramAtOnceWithCodeZero)
{
    writeFile("temp.ott", GetParam().request);
    startProgram();
    GetParam().exit();
    ui::settle();
    EXPECT_EQ(exitCodes, QList<int>{0});
    EXPECT_TRUE(forms::loadedNames().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ErgonomicsExit,
    ::testing::Values(ExitCase{"CalculatorExit", "Niosh\r\n", [] { ui::choose("frmNIOSH", "mnuexit"); }},
                      ExitCase{"AnthropometryExit", "Anthro\r\n", [] { ui::choose("frmanthro", "mnuexit"); }},
                      ExitCase{"FrameCloseBox", "Niosh\r\n", [] { ui::window("mdifrmergo")->close(); }}),
    [](const auto &info) { return std::string(info.param.label); });

}  // namespace

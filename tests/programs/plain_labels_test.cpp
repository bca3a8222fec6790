// Every label of every window of both programs shows its text plain, so a
// name the user typed or a file held never shows as markup: a window that
// shows markup in a label (a symbol with a subscript) says so for that
// label, and no label is left to guess.
#include "common/core/program_info.h"
#include "every_window.h"
#include "programs/kestrovania_windows.h"
#include "programs/vostrik_windows.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

void expectNoLabelGuesses(Form *window)
{
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // Qt's own parts of a control.
        if (label->objectName().startsWith(QLatin1StringView("qt_"))) continue;
        EXPECT_NE(label->textFormat(), Qt::AutoText)
            << (label->objectName().isEmpty() ? "a caption" : label->objectName().toStdString()) << " \""
            << label->text().toStdString() << "\"";
    }
}

TEST(EveryWindowsLabels, OfTheMainProgramShowTheirTextsPlain)
{
    setProgramInfo({QStringLiteral("Kestrovania"), 3, 0, 0});
    registerKestrovaniaWindows();
    forEveryWindow(expectNoLabelGuesses);
}

TEST(EveryWindowsLabels, OfTheErgonomicsProgramShowTheirTextsPlain)
{
    setProgramInfo({QStringLiteral("Vostrik"), 2, 0, 0});
    registerVostrikWindows();
    forEveryWindow(expectNoLabelGuesses);
}

}  // namespace

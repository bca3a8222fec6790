// Every window of both programs, walked with the longest data each box
// takes: what the user typed and what the windows work out from it shows
// whole, in the window walked and in every window its commands open, and
// on the pages its print commands print.
#include "longest_data_walk.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

class LongestData : public ::testing::TestWithParam<ProgramWindow> {};

INSTANTIATE_TEST_SUITE_P(InEveryWindow, LongestData, ::testing::ValuesIn(everyWindowOfBothPrograms()),
                         [](const ::testing::TestParamInfo<ProgramWindow> &info) {
                             QString name = info.param.program + QLatin1Char('_') + info.param.window;
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")),
                                          QStringLiteral("_"));
                             return name.toStdString();
                         });

TEST_P(LongestData, ShowsWhatWasTypedAndWorkedOutWhole)
{
    registerProgram(GetParam().program);
    QStringList landscape;
    for (const QString &problem : walkWithLongestData(GetParam().window, &landscape))
        ADD_FAILURE() << problem.toStdString();
    // The pages printed landscape, in the test's report.
    if (!landscape.isEmpty())
        RecordProperty("landscape_pages", landscape.join(QStringLiteral("; ")).toStdString());
}

}  // namespace

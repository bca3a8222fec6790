// Every window of both programs, walked with the longest data each box
// takes and every shape of number a user types: what the user typed and
// what the windows work out from it shows whole, in the window walked and
// in every window its commands open, and on the pages its print commands
// print. One case for each window and group of rounds.
#include "longest_data.h"
#include "longest_data_walk.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

struct WalkCase {
    ProgramWindow window;
    longestData::RoundGroup rounds;
};

void PrintTo(const WalkCase &c, std::ostream *os)
{
    PrintTo(c.window, os);
    *os << " " << c.rounds.name.toStdString();
}

std::vector<WalkCase> everyWindowInEveryGroupOfRounds()
{
    std::vector<WalkCase> cases;
    for (const ProgramWindow &window : everyWindowOfBothPrograms())
        for (const longestData::RoundGroup &group : longestData::roundGroupsOf(window.window))
            cases.push_back({window, group});
    return cases;
}

class LongestData : public ::testing::TestWithParam<WalkCase> {};

INSTANTIATE_TEST_SUITE_P(InEveryWindow, LongestData, ::testing::ValuesIn(everyWindowInEveryGroupOfRounds()),
                         [](const ::testing::TestParamInfo<WalkCase> &info) {
                             QString name = info.param.window.program + QLatin1Char('_') +
                                            info.param.window.window + QLatin1Char('_') +
                                            info.param.rounds.name;
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")),
                                          QStringLiteral("_"));
                             return name.toStdString();
                         });

TEST_P(LongestData, ShowsWhatWasTypedAndWorkedOutWhole)
{
    const WalkCase &c = GetParam();
    registerProgram(c.window.program);
    QStringList landscape;
    for (const QString &problem :
         walkWithLongestData(c.window.window, c.rounds.first, c.rounds.count, &landscape))
        ADD_FAILURE() << problem.toStdString();
    // The pages printed landscape, in the test's report.
    if (!landscape.isEmpty())
        RecordProperty("landscape_pages", landscape.join(QStringLiteral("; ")).toStdString());
}

}  // namespace

// GoogleTest main: one QApplication on the offscreen platform, with the
// programs' font substitutes, for every test; each test starts with fresh
// fake services and an empty window registry.
#include "common/controls.h"
#include "common/form.h"
#include "support/fake_platform.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
// What ctest takes for a skipped test (SKIP_RETURN_CODE).
constexpr int SkippedExitCode = 77;

class FakePlatformPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override
    {
        installFakePlatform();
        forms::discardAll();
        forms::clearRegistry();
    }
};
}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The faces the programs name stand in for what a user sees, as the
    // programs set them up.
    installFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FakePlatformPerTest);
    const int failed = RUN_ALL_TESTS();
    // Every case run was skipped (a desktop's case on another desktop): ctest
    // shows the run as skipped, not as passed.
    const ::testing::UnitTest &run = *::testing::UnitTest::GetInstance();
    if (failed == 0 && run.test_to_run_count() > 0 && run.skipped_test_count() == run.test_to_run_count())
        return SkippedExitCode;
    return failed;
}

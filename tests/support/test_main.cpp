// GoogleTest main: one QApplication on the offscreen platform, with the
// programs' font substitutes, for every test; each test starts with fresh
// fake services and an empty window registry.
#include "common/controls.h"
#include "common/form.h"
#include "support/fake_platform.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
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
    return RUN_ALL_TESTS();
}

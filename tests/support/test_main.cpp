// GoogleTest main: one QApplication on the offscreen platform for every
// test; each test starts with fresh fake services and an empty window
// registry.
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
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FakePlatformPerTest);
    return RUN_ALL_TESTS();
}

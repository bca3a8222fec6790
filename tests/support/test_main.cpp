// GoogleTest main: one QApplication on the offscreen platform for every
// test, with the fake desktop services installed before each test.
#include "support/fake_platform.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
class FakePlatformPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { installFakePlatform(); }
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

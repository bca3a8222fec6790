// Cases that misbehave on purpose, for the test of the case runner
// (check_case_verdicts.cmake): never part of an ordinary run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

// This case passes before the exit, so its verdict must survive the process ending.
TEST(EndsTheProcess, BeforeIt) {}

TEST(EndsTheProcess, ExitsWithCodeZero)
{
    // The process ends with code zero inside the case, leaving no verdict; the runner must still
    // fail the case.
    std::exit(0);
}

// This case has not started when the process exits, so it has to run in a fresh process.
TEST(EndsTheProcess, AfterItPasses) {}

TEST(EndsTheProcess, AfterItFails)
{
    // Fails in the rerun process; exit code 1 alongside a failed case counts as a normal end.
    ADD_FAILURE() << "the case's own failure";
}

TEST(Crashes, BeforeIt) {}

TEST(Crashes, Aborts)
{
    // The runner attaches output from the case's RUN line onward, so this line should appear with
    // the crash verdict.
    std::fputs("the last words before the crash\n", stderr);
    std::abort();
}

TEST(Crashes, AfterIt) {}

TEST(SkipsBesidePasses, Passes) {}

TEST(SkipsBesidePasses, Skips)
{
    // A skipped verdict maps to exit code 77.
    GTEST_SKIP() << "not on this desktop";
}

TEST(SkipsBesidePasses, AlsoPasses) {}

// The first case leaves what it changed; the second must not see it.
TEST(LeavesTheApplicationChanged, OpensAWindowAndChangesTheLook)
{
    // The window is never deleted, so it stays a top-level widget.
    auto *window = new QWidget;
    window->setObjectName(QStringLiteral("leftOpen"));
    window->show();
    QFont font = QApplication::font();
    font.setPointSize(31);
    QApplication::setFont(font);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    QApplication::setPalette(palette);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication::clipboard()->setText(QStringLiteral("left behind"));
    qApp->setStyleSheet(QStringLiteral("QWidget { color: red; }"));
}

TEST(LeavesTheApplicationChanged, TheNextCaseStartsAsTheFirstDid)
{
    // Each check passes only if the application was put back between the cases, including the
    // style returning to "fusion".
    for (QWidget *w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName().toStdString(), "leftOpen");
    EXPECT_NE(QApplication::font().pointSize(), 31);
    EXPECT_NE(QApplication::palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(QApplication::style()->name().toStdString(), "fusion");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_NE(QLocale().language(), QLocale::German);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "");
    EXPECT_EQ(qApp->styleSheet().toStdString(), "");
}

// A single passing case, suited to the runner's alone mode.
TEST(Passes, Alone) {}

}  // namespace

// GoogleTest main: one QApplication on the offscreen platform, with the
// programs' font substitutes, for every test; each test starts with fresh
// fake services, an empty window registry and the application as it was
// at start, whatever the case before it left behind.
#include "common/controls.h"
#include "common/form.h"
#include "support/fake_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>

namespace {
// What ctest takes for a skipped test (SKIP_RETURN_CODE).
constexpr int SkippedExitCode = 77;

// What a case can change of the application that the next case would see.
class ApplicationState {
public:
    ApplicationState()
        : m_font(QApplication::font()),
          m_palette(QApplication::palette()),
          m_style(QApplication::style()),
          m_styleName(m_style->name()),
          m_styleSheet(qApp->styleSheet()),
          m_locale(QLocale()),
          m_direction(QApplication::layoutDirection())
    {
        // The application deletes a style it owns when a case sets another;
        // this one is kept out of its hands to be given back.
        m_style->setParent(nullptr);
        for (QWidget *w : QApplication::topLevelWidgets()) m_windows.append(w);
    }

    void restore()
    {
        closeWindowsOpenedSince();
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        if (QWidget *grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
        if (QWidget *grabber = QWidget::keyboardGrabber()) grabber->releaseKeyboard();
        if (qApp->styleSheet() != m_styleSheet) qApp->setStyleSheet(m_styleSheet);
        // The application owns a style it is given back (as a case's
        // DesktopStyle gives it) and would delete it for the next: it is
        // kept out of its hands again, or made anew if a case let it go.
        if (!m_style) m_style = QStyleFactory::create(m_styleName);
        if (m_style && QApplication::style() != m_style) QApplication::setStyle(m_style);
        if (m_style) m_style->setParent(nullptr);
        // A new style hands the application its own palette: the palette
        // follows it.
        if (QApplication::palette() != m_palette) QApplication::setPalette(m_palette);
        if (QApplication::font() != m_font) QApplication::setFont(m_font);
        if (QLocale() != m_locale) QLocale::setDefault(m_locale);
        if (QApplication::layoutDirection() != m_direction) QApplication::setLayoutDirection(m_direction);
        QApplication::clipboard()->clear();
    }

private:
    void closeWindowsOpenedSince()
    {
        // A window without a parent owns the windows opened over it.
        QList<QPointer<QWidget>> left;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!w->parentWidget() && !m_windows.contains(w)) left.append(w);
        for (const QPointer<QWidget> &w : left) {
            if (!w) continue;
            w->hide();
            delete w.data();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const QFont m_font;
    const QPalette m_palette;
    QPointer<QStyle> m_style;
    const QString m_styleName;
    const QString m_styleSheet;
    const QLocale m_locale;
    const Qt::LayoutDirection m_direction;
    QList<QPointer<QWidget>> m_windows;
};

// Each case's start, failure messages and verdict, written as they come
// to the log the case runner names (tests/support/runner): a case that
// ends the process is seen there as one started without a verdict.
class CaseLog : public ::testing::EmptyTestEventListener {
public:
    explicit CaseLog(std::FILE *log) : m_log(log) {}

private:
    void OnTestStart(const ::testing::TestInfo &info) override
    {
        std::fprintf(m_log, "[kv-case-start] %s.%s\n", info.test_suite_name(), info.name());
        std::fflush(m_log);
    }
    void OnTestPartResult(const ::testing::TestPartResult &result) override
    {
        if (result.type() == ::testing::TestPartResult::kSuccess) return;
        const char *kind = result.skipped() ? "Skipped" : "Failure";
        if (result.file_name())
            std::fprintf(m_log, "%s:%d: %s\n%s\n", result.file_name(), result.line_number(), kind,
                         result.message());
        else
            std::fprintf(m_log, "%s\n%s\n", kind, result.message());
        std::fflush(m_log);
    }
    void OnTestEnd(const ::testing::TestInfo &info) override
    {
        const ::testing::TestResult &r = *info.result();
        const char *verdict = r.Failed() ? "failed" : r.Skipped() ? "skipped" : "passed";
        std::fprintf(m_log, "[kv-case-end] %s %s.%s\n", verdict, info.test_suite_name(), info.name());
        std::fflush(m_log);
    }

    std::FILE *m_log;
};

class FreshStartPerTest : public ::testing::EmptyTestEventListener {
public:
    explicit FreshStartPerTest(ApplicationState *state) : m_state(state) {}

private:
    void OnTestStart(const ::testing::TestInfo &) override
    {
        installFakePlatform();
        forms::discardAll();
        m_state->restore();
        forms::clearRegistry();
    }

    ApplicationState *m_state;
};
}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The log is this process's own: the programs a case starts write none.
    const QByteArray logPath = qgetenv("KV_CASE_LOG");
    qunsetenv("KV_CASE_LOG");
    QApplication app(argc, argv);
    // The faces the programs name stand in for what a user sees, as the
    // programs set them up.
    installFontSubstitutes();
    ApplicationState atStart;
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::TestEventListeners &listeners = ::testing::UnitTest::GetInstance()->listeners();
    if (!logPath.isEmpty()) {
        std::FILE *log = std::fopen(logPath.constData(), "a");
        if (!log) {
            std::fprintf(stderr, "cannot write the case log %s\n", logPath.constData());
            return 1;
        }
        listeners.Append(new CaseLog(log));
    }
    listeners.Append(new FreshStartPerTest(&atStart));
    const int failed = RUN_ALL_TESTS();
    // Every case run was skipped (a desktop's case on another desktop): ctest
    // shows the run as skipped, not as passed.
    const ::testing::UnitTest &run = *::testing::UnitTest::GetInstance();
    if (failed == 0 && run.test_to_run_count() > 0 && run.skipped_test_count() == run.test_to_run_count())
        return SkippedExitCode;
    return failed;
}

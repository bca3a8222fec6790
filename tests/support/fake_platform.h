#pragma once
// Fakes of the desktop services. installFakePlatform() puts fresh ones in
// place; the accessors below reach the installed fakes so a test can script
// answers and read what the program showed, printed or started.

#include "common/platform/platform.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTime>
#include <functional>
#include <map>

class FakeMessageBoxes : public MessageBoxes {
public:
    MsgAnswer show(const MessageRequest &request) override;

    QList<MessageRequest> shown;                         // every box, in order
    QQueue<MsgAnswer> answers;                           // scripted answers; OK when empty
    std::function<void(const MessageRequest &)> onShow;  // runs while the box is "up"
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
};

class FakeFileDialogs : public FileDialogs {
public:
    QString openFileName(const QString &filter) override;
    QString saveFileName(const QString &filter) override;

    QQueue<QString> names;  // scripted names; "" (cancel) when empty
    // Answers the dialog when no scripted name is left, from its filter and
    // whether it saves.
    std::function<QString(const QString &filter, bool saving)> answer;
    QStringList filters;    // the filter of every dialog shown
    int dialogsShown = 0;
};

struct PrintedLine {
    QString text;
    QString font;
};

class FakePrinter : public Printer {
public:
    int printImage(const QImage &image, PageOrientation orientation,
                   const QList<PrintedText> &texts = {}) override;
    QString fontName() const override { return m_font; }
    void setFontName(const QString &name) override { m_font = name; }
    int printLine(const QString &line) override;
    int endDocument() override;

    QList<QImage> images;               // each as it prints: its texts drawn on it
    QList<QList<PrintedText>> texts;    // the texts printed over each image
    QList<PageOrientation> orientations;  // of each image
    QList<PrintedLine> lines;
    int documentsEnded = 0;
    int failWith = 0;  // a run-time error number to fail every call with

private:
    QString m_font = QStringLiteral("Arial");
};

// The monotonic reading is scripted: each read returns the next entry of
// `script` while there is one, else `nanoseconds`, which then steps on by
// `stepNanoseconds`. After every read `onRead` runs with the reading and
// the number of reads so far; it may post input (a key press) that the
// window gets between two readings, as a user's key would.
class FakeClock : public Clock {
public:
    float secondsSinceMidnight() override { return seconds; }
    QDate today() override { return date; }
    qint64 monotonicNanoseconds() override;

    float seconds = 36000.0f;
    QDate date = QDate(2026, 3, 7);

    qint64 nanoseconds = 1'000'000'000;
    qint64 stepNanoseconds = 0;
    QList<qint64> script;
    std::function<void(qint64 reading, int reads)> onRead;
    int reads = 0;
};

// Timers that fire only when a test fires them.
class FakeTimer : public Timer {
public:
    explicit FakeTimer(Kind kind);
    ~FakeTimer() override;
    void start(std::chrono::nanoseconds interval) override;
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    // Fires as the event loop would when the interval is over; an inactive
    // timer does nothing. Returns whether it fired.
    bool fire();

    Kind kind;
    bool active = false;
    std::chrono::nanoseconds interval{0};
    int starts = 0;
};

class FakeTimers : public Timers {
public:
    std::unique_ptr<Timer> create(Timer::Kind kind) override;

    QList<FakeTimer *> live;  // every timer not destroyed yet, in creation order
    QList<FakeTimer *> active() const;
    // Fires the first active timer; false when none is active.
    bool fireNext();
};

class FakeProcessStarter : public ProcessStarter {
public:
    int startDetached(const QString &programPath) override;

    QStringList started;
    int failWith = 0;
};

class FakeRegistry : public Registry {
public:
    std::optional<RegistryValue> read(const QString &key, const QString &valueName) override;

    std::map<std::pair<QString, QString>, RegistryValue> values;
};

class FakeDesktop : public Desktop {
public:
    void beep() override { ++beeps; }
    void setHourglass(bool on) override
    {
        hourglass = on;
        hourglassCalls << on;
    }
    bool fileExists(const QString &path) override;

    int beeps = 0;
    bool hourglass = false;
    QList<bool> hourglassCalls;
    QStringList existingFiles;  // besides those on disk
};

void installFakePlatform();

FakeMessageBoxes &fakeMessages();
FakeFileDialogs &fakeFiles();
FakePrinter &fakePrinter();
FakeClock &fakeClock();
FakeProcessStarter &fakeProcesses();
FakeRegistry &fakeRegistry();
FakeDesktop &fakeDesktop();
FakeTimers &fakeTimers();

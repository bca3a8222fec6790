// Fake desktop services for tests.
#include "support/fake_platform.h"

#include <QFileInfo>
#include <QPainter>

// Every request is recorded, then passed to the onShow hook if one is set. Queued answers are
// handed out in order, and once the queue is empty every answer is Ok.
MsgAnswer FakeMessageBoxes::show(const MessageRequest &request)
{
    shown << request;
    if (onShow) onShow(request);
    return answers.isEmpty() ? MsgAnswer::Ok : answers.dequeue();
}

namespace {

// Counts each dialog and records its filter. A queued name is used first; otherwise the answer
// callback decides, told whether the dialog saves or opens. With neither, the result is an empty
// string.
QString answered(FakeFileDialogs &dialogs, const QString &filter, bool saving)
{
    ++dialogs.dialogsShown;
    dialogs.filters << filter;
    if (!dialogs.names.isEmpty()) return dialogs.names.dequeue();
    return dialogs.answer ? dialogs.answer(filter, saving) : QString();
}

}  // namespace

QString FakeFileDialogs::openFileName(const QString &filter)
{
    return answered(*this, filter, false);
}

QString FakeFileDialogs::saveFileName(const QString &filter)
{
    return answered(*this, filter, true);
}

int FakePrinter::printImage(const QImage &image, PageOrientation orientation, const QList<PrintedText> &texts)
{
    // A nonzero failWith is returned at once, and nothing is recorded.
    if (failWith) return failWith;
    // Texts are drawn onto a copy of the image, so the caller's image is left unchanged.
    QImage printed = image;
    QPainter painter(&printed);
    drawPrintedTexts(painter, texts);
    painter.end();
    images << printed;
    this->texts << texts;
    orientations << orientation;
    // An image print counts as one ended document on its own, with no separate endDocument call.
    ++documentsEnded;
    return 0;
}

int FakePrinter::printLine(const QString &line)
{
    if (failWith) return failWith;
    // Each line is stored with the font in force when it was printed.
    lines << PrintedLine{line, m_font};
    return 0;
}

int FakePrinter::endDocument()
{
    if (failWith) return failWith;
    ++documentsEnded;
    return 0;
}

int FakeProcessStarter::startDetached(const QString &programPath)
{
    if (failWith) return failWith;
    started << programPath;
    return 0;
}

std::optional<RegistryValue> FakeRegistry::read(const QString &key, const QString &valueName)
{
    const auto it = values.find({key, valueName});
    if (it == values.end()) return std::nullopt;
    return it->second;
}

// Scripted readings come first, in order. After the last one the clock carries on from there. With
// script {100} and a step of 10, the reads return 100, 110 and 120. The onRead hook gets each
// reading and the running count of reads.
qint64 FakeClock::monotonicNanoseconds()
{
    qint64 reading;
    if (!script.isEmpty()) {
        reading = script.takeFirst();
        nanoseconds = reading + stepNanoseconds;
    } else {
        reading = nanoseconds;
        nanoseconds += stepNanoseconds;
    }
    ++reads;
    if (onRead) onRead(reading, reads);
    return reading;
}

FakeTimer::FakeTimer(Kind k) : kind(k) {}

// Removes itself from the live list, but only while the timers service is still installed. This
// keeps fireNext and active from reaching a destroyed timer.
FakeTimer::~FakeTimer()
{
    if (platform().timers) static_cast<FakeTimers &>(*platform().timers).live.removeAll(this);
}

// Only marks the timer as started and records the interval. Nothing fires until a test calls fire
// or fireNext.
void FakeTimer::start(std::chrono::nanoseconds i)
{
    interval = i;
    active = true;
    ++starts;
}

// An inactive timer does nothing and returns false. A one-shot timer is turned off before
// onTimeout runs, so the callback can start it again.
bool FakeTimer::fire()
{
    if (!active) return false;
    if (kind == OneShot) active = false;
    if (onTimeout) onTimeout();
    return true;
}

std::unique_ptr<Timer> FakeTimers::create(Timer::Kind kind)
{
    auto timer = std::make_unique<FakeTimer>(kind);
    // Timers are added to the end of the live list, so it stays in creation order.
    live << timer.get();
    return timer;
}

QList<FakeTimer *> FakeTimers::active() const
{
    QList<FakeTimer *> result;
    for (FakeTimer *t : live)
        if (t->active) result << t;
    return result;
}

// Fires only the earliest-created active timer, once, and returns false when none is active.
bool FakeTimers::fireNext()
{
    for (FakeTimer *t : live)
        if (t->active) return t->fire();
    return false;
}

// A path counts as existing if a test listed it or if a real file is there.
bool FakeDesktop::fileExists(const QString &path)
{
    return existingFiles.contains(path) || QFileInfo(path).isFile();
}

// Replaces every platform and service object with its fake. The accessors below depend on this
// having run.
void installFakePlatform()
{
    Platform &p = platform();
    p.messages = std::make_unique<FakeMessageBoxes>();
    p.files = std::make_unique<FakeFileDialogs>();
    p.printer = std::make_unique<FakePrinter>();
    services().clock = std::make_unique<FakeClock>();
    services().processes = std::make_unique<FakeProcessStarter>();
    services().registry = std::make_unique<FakeRegistry>();
    p.desktop = std::make_unique<FakeDesktop>();
    p.timers = std::make_unique<FakeTimers>();
}

// The static_cast is unchecked, so the accessors are only valid after installFakePlatform has
// installed the fakes.
FakeMessageBoxes &fakeMessages()
{
    return static_cast<FakeMessageBoxes &>(*platform().messages);
}
FakeFileDialogs &fakeFiles()
{
    return static_cast<FakeFileDialogs &>(*platform().files);
}
FakePrinter &fakePrinter()
{
    return static_cast<FakePrinter &>(*platform().printer);
}
FakeClock &fakeClock()
{
    return static_cast<FakeClock &>(*services().clock);
}
FakeProcessStarter &fakeProcesses()
{
    return static_cast<FakeProcessStarter &>(*services().processes);
}
FakeRegistry &fakeRegistry()
{
    return static_cast<FakeRegistry &>(*services().registry);
}
FakeTimers &fakeTimers()
{
    return static_cast<FakeTimers &>(*platform().timers);
}
FakeDesktop &fakeDesktop()
{
    return static_cast<FakeDesktop &>(*platform().desktop);
}

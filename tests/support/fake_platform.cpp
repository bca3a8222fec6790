// Fake desktop services for tests.
#include "support/fake_platform.h"

#include <QFileInfo>

MsgAnswer FakeMessageBoxes::show(const MessageRequest &request)
{
    shown << request;
    if (onShow) onShow(request);
    return answers.isEmpty() ? MsgAnswer::Ok : answers.dequeue();
}

QString FakeFileDialogs::openFileName(const QString &filter)
{
    ++dialogsShown;
    filters << filter;
    return names.isEmpty() ? QString() : names.dequeue();
}

QString FakeFileDialogs::saveFileName(const QString &filter)
{
    return openFileName(filter);
}

int FakePrinter::printImage(const QImage &image)
{
    if (failWith) return failWith;
    images << image;
    ++documentsEnded;
    return 0;
}

int FakePrinter::printLine(const QString &line)
{
    if (failWith) return failWith;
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

bool FakeDesktop::fileExists(const QString &path)
{
    return existingFiles.contains(path) || QFileInfo(path).isFile();
}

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
}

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
FakeDesktop &fakeDesktop()
{
    return static_cast<FakeDesktop &>(*platform().desktop);
}

#pragma once
// The services the windows take from the desktop: message boxes, file
// dialogs, the printer, the beep and the hourglass. Windows reach them only
// through platform(), so tests can install fakes and see every message a
// user would see. The clock, process start and registry are in services().

#include "common/core/services.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

class QPainter;

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
    QString text;
    QString title;  // empty: the program's own title
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer show(const MessageRequest &request) = 0;
};

// Filters are given as "Time Study Data Files (*.tsd)|*.tsd". A cancelled
// dialog returns an empty name.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString openFileName(const QString &filter) = 0;
    virtual QString saveFileName(const QString &filter) = 0;
};

enum class PageOrientation { Portrait, Landscape };

// One line of text printed over an image as text, not as the image's
// pixels, so the page holds it as the text it is: its start on the image's
// baseline and its font are in the image's (device-independent) pixels.
//
// A note is printed below the image instead, in its whole length: wrapped
// to the page's width and going on over further pages where it needs them,
// in its font at the image's scale but never below the legibility floor.
// Its baseline is not used.
struct PrintedText {
    QString text;
    QPointF baseline;
    QFont font;
    QColor colour;
    bool note = false;
};

// Draws the texts with a painter set to the image's pixels; notes are the
// printer's to place.
void drawPrintedTexts(QPainter &painter, const QList<PrintedText> &texts);

// The default printer. Each call returns 0 or the number of the run-time
// error it failed with (482 when no printer is installed). An image is a
// document of its own, on a page of the given orientation, as large as the
// page's printable area shows it whole (never enlarged), with the texts
// given drawn over it at the same scale. A printed line's tab
// moves to the next print zone, a fixed place on the line, and a line wider
// than the page continues on the next line, indented (print_line_layout.h).
class Printer {
public:
    virtual ~Printer() = default;
    virtual int printImage(const QImage &image, PageOrientation orientation = PageOrientation::Portrait,
                           const QList<PrintedText> &texts = {}) = 0;
    virtual QString fontName() const = 0;
    virtual void setFontName(const QString &name) = 0;
    virtual int printLine(const QString &line) = 0;
    virtual int endDocument() = 0;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    virtual void beep() = 0;
    virtual void setHourglass(bool on) = 0;
    virtual bool fileExists(const QString &path) = 0;
};

// A timer of the window system: one-shot or repeating, run by the event
// loop, so windows keep painting while it runs. Windows get theirs through
// Form::addTimer, which stops them when the window unloads; tests fire the
// fake ones by hand.
class Timer {
public:
    enum Kind { OneShot, Repeating };

    virtual ~Timer() = default;
    // Starts, or restarts, the timer: a one-shot fires once after the
    // interval, a repeating one every interval until stopped. The real timer
    // is precise to the millisecond and never fires before the interval.
    virtual void start(std::chrono::nanoseconds interval) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    // Runs on every firing; a one-shot is no longer active when it runs.
    std::function<void()> onTimeout;
};

class Timers {
public:
    virtual ~Timers() = default;
    virtual std::unique_ptr<Timer> create(Timer::Kind kind) = 0;
};

struct Platform {
    std::unique_ptr<MessageBoxes> messages;
    std::unique_ptr<FileDialogs> files;
    std::unique_ptr<Printer> printer;
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<Timers> timers;
};

Platform &platform();
// Installs the real desktop and machine services; main() calls it once.
void installRealPlatform();
// The default printer's drawing, writing each document to a PDF file at
// `path` instead (a later document replaces an earlier one).
std::unique_ptr<Printer> makePdfPrinter(const QString &path);
// Where that drawing puts an image of the given size on its page: in points
// (72 to the inch) from the page's top left.
QRectF pdfImagePlace(const QSizeF &image, PageOrientation orientation);

// The titles the windows give their error messages: most write it one
// way, a few in capitals.
inline const QString ErrorTitle = QStringLiteral("Error");
inline const QString CapitalErrorTitle = QStringLiteral("ERROR");

// Shortcut for the common message box.
MsgAnswer showMessage(const QString &text, const QString &title = QString(), MsgIcon icon = MsgIcon::None,
                      MsgButtons buttons = MsgButtons::Ok);

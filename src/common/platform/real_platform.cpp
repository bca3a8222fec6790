// The real desktop services: Qt message boxes and file dialogs, the default
// printer, the beep, the hourglass and the event loop's timers.
#include "common/platform/platform.h"
#include "common/platform/print_line_layout.h"
#include "common/legibility_floor.h"
#include "common/core/file_filter.h"
#include "common/core/program_info.h"
#include "common/core/run_time_error.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <limits>

namespace {

// An image is shown whole on its page, never enlarged.
qreal shownScale(const QSizeF &image, const QSizeF &page)
{
    // An empty image keeps scale 1 and no division by zero; otherwise the smallest of 1 and the
    // two page-to-image ratios wins, e.g. a 2000×1000 image on a 1000×1400 page gives min(1, 0.5,
    // 1.4) = 0.5.
    if (image.isEmpty()) return 1;
    return std::min({1.0, page.width() / image.width(), page.height() / image.height()});
}

// The printer that writes PDF files, before its document starts.
std::unique_ptr<QPrinter> pdfPrinter(const QString &path)
{
    // At screen resolution the PDF printer's pixels match the screen's, which pdfImagePlace relies
    // on when it turns pixels into points.
    auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

// Turns a MessageRequest into a modal QMessageBox and maps the pressed button back to a MsgAnswer.
class QtMessageBoxes : public MessageBoxes {
public:
    MsgAnswer show(const MessageRequest &r) override
    {
        // Parented to the active window, which may be none.
        QMessageBox box(QApplication::activeWindow());
        // A message may quote a name the user typed: shown as typed.
        box.setTextFormat(Qt::PlainText);
        box.setText(r.text);
        // An empty title falls back to the program's title.
        box.setWindowTitle(r.title.isEmpty() ? programInfo().title : r.title);
        switch (r.icon) {
        case MsgIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MsgIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        }
        QMessageBox::StandardButtons buttons;
        switch (r.buttons) {
        case MsgButtons::Ok:
            buttons = QMessageBox::Ok;
            break;
        case MsgButtons::OkCancel:
            buttons = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case MsgButtons::YesNo:
            buttons = QMessageBox::Yes | QMessageBox::No;
            break;
        case MsgButtons::YesNoCancel:
            buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
        case MsgButtons::RetryCancel:
            buttons = QMessageBox::Retry | QMessageBox::Cancel;
            break;
        }
        box.setStandardButtons(buttons);
        // Any result not listed, including Ok, comes back as MsgAnswer::Ok.
        switch (box.exec()) {
        case QMessageBox::Cancel:
            return MsgAnswer::Cancel;
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        case QMessageBox::Retry:
            return MsgAnswer::Retry;
        default:
            return MsgAnswer::Ok;
        }
    }
};

class QtFileDialogs : public FileDialogs {
public:
    QString openFileName(const QString &filter) override
    {
        // The program's filter text is converted by qtFileFilter; a cancelled dialog yields an
        // empty string.
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(),
                                            qtFileFilter(filter));
    }
    QString saveFileName(const QString &filter) override
    {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), QString(),
                                            qtFileFilter(filter));
    }
};

// One document is open from the first line or image until endDocument().
// The same drawing goes to the system's default printer or, given a path,
// to a PDF file.
class DefaultPrinter : public Printer {
public:
    // With no path the document goes to the system's default printer, looked up anew each time a
    // document starts.
    explicit DefaultPrinter(QString pdfPath = QString()) : m_pdfPath(std::move(pdfPath)) {}

    // Ends the document after drawing, so each call gives one finished document whose result is
    // that of endDocument().
    int printImage(const QImage &image, PageOrientation orientation, const QList<PrintedText> &texts) override
    {
        const QPageLayout::Orientation wanted =
            orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
        if (m_painter.isActive()) {
            // An image after printed lines starts a page of its own.
            m_printer->setPageOrientation(wanted);
            if (!m_printer->newPage()) return err::PrinterError;
        } else if (!ensureStarted(wanted)) {
            return err::PrinterError;
        }
        // The image's size with its device pixel ratio taken out, so a high-density grab prints at
        // its shown size.
        const QSizeF size = image.deviceIndependentSize();
        const qreal scale = shownScale(size, paintRect().size());
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_painter.drawImage(QRectF(QPointF(0, 0), size * scale), image);
        m_painter.save();
        // The texts carry image coordinates, so scaling the painter lays them on the shrunk image;
        // restoring afterwards keeps the notes unscaled.
        m_painter.scale(scale, scale);
        drawPrintedTexts(m_painter, texts);
        m_painter.restore();
        // Notes start just below the image as drawn, at its scaled height.
        if (!printNotes(texts, scale, size.height() * scale)) return err::PrinterError;
        return endDocument();
    }
    QString fontName() const override { return m_fontName; }
    void setFontName(const QString &name) override { m_fontName = name; }
    // Each line uses the chosen font at 10 points, measured against the printer device so widths
    // match paintRect() in printer pixels.
    int printLine(const QString &line) override
    {
        if (!ensureStarted(QPageLayout::Portrait)) return err::PrinterError;
        m_painter.setFont(QFont(m_fontName, 10));
        const QFontMetricsF metrics(m_painter.font(), m_printer.get());
        const qreal height = metrics.lineSpacing();
        const QRect page = paintRect();
        for (const PrintRow &row : layOutPrintLine(line, metrics, page.width())) {
            // The m_y > 0 test puts a row on a fresh page at most once, so a row taller than the
            // page still prints instead of ejecting pages forever.
            if (m_y > 0 && m_y + height > page.height()) {
                if (!m_printer->newPage()) return err::PrinterError;
                m_y = 0;
            }
            for (const PrintRun &run : row)
                m_painter.drawText(QPointF(run.x, m_y + metrics.ascent()), run.text);
            m_y += height;
        }
        return 0;
    }
    // Does nothing when no document is open; otherwise ends the painter and drops the printer so
    // the next document builds a new one.
    int endDocument() override
    {
        if (!m_painter.isActive()) return 0;
        const bool ok = m_painter.end();
        m_printer.reset();
        return ok ? 0 : err::PrinterError;
    }

private:
    // The printable area in device pixels at the printer's resolution; its width is the room every
    // laid-out line gets.
    QRect paintRect() const { return m_printer->pageLayout().paintRectPixels(m_printer->resolution()); }

    // The notes from `top` down, a page after another as they need: each
    // line of the program's own layout, left to right.
    bool printNotes(const QList<PrintedText> &texts, qreal scale, qreal top)
    {
        constexpr qreal Margin = 4;
        const QRect page = paintRect();
        qreal y = top + Margin;
        for (const PrintedText &note : texts) {
            if (!note.note) continue;
            QFont font = note.font;
            // The note's font follows the image's scale but never drops below LegibleTextPixels,
            // e.g. 13 px at scale 0.5 gives 6 px, raised to the floor.
            font.setPixelSize(std::max(LegibleTextPixels, qFloor(QFontInfo(note.font).pixelSize() * scale)));
            QString text = note.text;
            // QTextLayout does not break at a line feed; a line separator forces the break each
            // line of the note needs.
            text.replace(QLatin1Char('\n'), QChar::LineSeparator);
            QTextLayout layout(text, font, m_printer.get());
            QTextOption option;
            // Fixed left to right, so a note that starts with right-to-left text still sets its
            // mark at the left.
            option.setTextDirection(Qt::LeftToRight);
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                line.setLineWidth(std::max<qreal>(1, page.width() - 2 * Margin));
            layout.endLayout();
            m_painter.setPen(note.colour);
            for (int i = 0; i < layout.lineCount(); ++i) {
                QTextLine line = layout.lineAt(i);
                if (y > 0 && y + line.height() > page.height()) {
                    if (!m_printer->newPage()) return false;
                    y = 0;
                }
                // Positions are zeroed so the point passed to draw() alone decides where the line
                // goes, letting y track page breaks.
                line.setPosition(QPointF(0, 0));
                line.draw(&m_painter, QPointF(Margin, y));
                y += line.height();
            }
        }
        return true;
    }

    // Starts a document once: false when there is no default printer or the painter cannot begin,
    // in which case the printer is dropped so a later call tries again.
    bool ensureStarted(QPageLayout::Orientation orientation)
    {
        if (m_painter.isActive()) return true;
        if (m_pdfPath.isEmpty()) {
            if (QPrinterInfo::defaultPrinter().isNull()) return false;
            m_printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter());
        } else {
            m_printer = pdfPrinter(m_pdfPath);
        }
        // Set before begin() so the first page already has the wanted orientation.
        m_printer->setPageOrientation(orientation);
        m_y = 0;
        if (m_painter.begin(m_printer.get())) return true;
        m_printer.reset();
        return false;
    }

    QString m_pdfPath;
    QString m_fontName = QStringLiteral("Arial");
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    qreal m_y = 0;
};

class QtDesktop : public Desktop {
public:
    void beep() override { QApplication::beep(); }
    void setHourglass(bool on) override
    {
        // Each call with true pushes one wait cursor; false pops every pushed cursor, so any
        // number of true calls is undone by one false.
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
    // False for a directory as well as for a missing path.
    bool fileExists(const QString &path) override { return QFileInfo(path).isFile(); }
};

// Precise timers count whole milliseconds; rounding the interval up keeps
// them from firing early.
class EventLoopTimer : public Timer {
public:
    explicit EventLoopTimer(Kind kind)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setSingleShot(kind == OneShot);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // The callback is optional: a timer with no onTimeout just fires and does nothing.
            if (onTimeout) onTimeout();
        });
    }
    void start(std::chrono::nanoseconds interval) override
    {
        const qint64 ns = qMax<qint64>(0, interval.count());
        // Negative intervals become 0 and the result is capped at the int range QTimer takes; e.g.
        // 1.5 ms is (1,500,000 + 999,999) / 1,000,000 = 2 ms.
        const qint64 ms = qMin<qint64>((ns + 999'999) / 1'000'000, std::numeric_limits<int>::max());
        m_timer.start(static_cast<int>(ms));
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class EventLoopTimers : public Timers {
public:
    std::unique_ptr<Timer> create(Timer::Kind kind) override
    {
        return std::make_unique<EventLoopTimer>(kind);
    }
};

}  // namespace

Platform &platform()
{
    // Built on first use; until installRealPlatform() fills it its services are whatever Platform
    // holds by default.
    static Platform services;
    return services;
}

void installRealPlatform()
{
    // The other services are installed first, then each desktop service is replaced by its Qt one.
    installRealServices();
    Platform &p = platform();
    p.messages = std::make_unique<QtMessageBoxes>();
    p.files = std::make_unique<QtFileDialogs>();
    p.printer = std::make_unique<DefaultPrinter>();
    p.desktop = std::make_unique<QtDesktop>();
    p.timers = std::make_unique<EventLoopTimers>();
}

std::unique_ptr<Printer> makePdfPrinter(const QString &path)
{
    return std::make_unique<DefaultPrinter>(path);
}

QRectF pdfImagePlace(const QSizeF &image, PageOrientation orientation)
{
    // A PDF printer with no file is made only to read the page's geometry; no document is begun on
    // it.
    const auto printer = pdfPrinter(QString());
    printer->setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
    const QRectF paint = printer->pageLayout().paintRect(QPageLayout::Point);
    // Points are 1/72 inch, so at 96 pixels per inch one pixel is 0.75 point; the paint rect is
    // turned into pixels to scale the image, and the result back into points.
    const qreal pointsPerPixel = 72.0 / printer->resolution();
    const qreal scale = shownScale(image, paint.size() / pointsPerPixel);
    return QRectF(paint.topLeft(), image * scale * pointsPerPixel);
}

void drawPrintedTexts(QPainter &painter, const QList<PrintedText> &texts)
{
    for (const PrintedText &text : texts) {
        // Notes are left for printNotes to set below the image; the other texts are drawn at their
        // baselines in their own font and colour.
        if (text.note) continue;
        painter.setFont(text.font);
        painter.setPen(text.colour);
        painter.drawText(text.baseline, text.text);
    }
}

MsgAnswer showMessage(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons)
{
    // Goes through whichever message service the platform holds, so it requires that service to be
    // installed.
    return platform().messages->show({text, title, icon, buttons});
}

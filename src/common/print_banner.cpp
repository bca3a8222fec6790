// Printed frames of the text reports of both programs.
#include "common/print_banner.h"

#include "common/platform/platform.h"
#include "common/core/run_time_error.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QString reportFont()
{
    return QStringLiteral("Courier New");
}

// Owners fill their report boxes with CR LF, but a text taken from a Qt text
// box may hold bare line feeds; each line prints on its own print line. A
// line end at the very end gives one empty print line, as printing a text
// that ends in a line end does.
QStringList reportLines(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineEnd);
}

// Prints each line in order, stopping at the first failure.
int printLines(Printer &printer, const QStringList &lines)
{
    for (const QString &line : lines)
        if (const int error = printer.printLine(line)) return error;
    return 0;
}

}  // namespace

int printBanner(const QString &title, const QString &text, BannerStyle style)
{
    if (!platform().printer) return err::PrinterError;
    Printer &printer = *platform().printer;
    const QString earlierFont = printer.fontName();
    const bool spaced = style == BannerStyle::Experiment;
    printer.setFontName(reportFont());

    QStringList lines{title};
    if (spaced) lines << QString();
    lines << QStringLiteral("---- KESTROVANIA ----");
    if (spaced) lines << QString();
    lines << reportLines(text);
    if (spaced) lines << QString();
    lines << QStringLiteral("---- End of Result ------");

    if (const int error = printLines(printer, lines)) return error;
    if (const int error = printer.endDocument()) return error;
    printer.setFontName(earlierFont);
    return 0;
}

int printErgonomicsReport(const QString &text)
{
    if (!platform().printer) return err::PrinterError;
    Printer &printer = *platform().printer;
    const QString earlierFont = printer.fontName();
    if (const int error = printLines(printer, QStringList(5, QString()))) return error;
    printer.setFontName(reportFont());

    QStringList lines{QStringLiteral("----------- Vostrik ------------"), QString()};
    lines << reportLines(text);
    lines << QStringLiteral("--------- End of Result --------");

    if (const int error = printLines(printer, lines)) return error;
    if (const int error = printer.endDocument()) return error;
    printer.setFontName(earlierFont);
    return 0;
}

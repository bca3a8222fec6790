// The walk's printer and the checks of what it printed.
#include "walk_printout.h"

#include "common/legibility_floor.h"
#include "common/platform/platform.h"
#include "support/fake_platform.h"
#include "support/printed_pages.h"
#include "support/shown_place.h"
#include "support/shown_text.h"
#include "typed_names.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include <algorithm>
#include <vector>

namespace {

constexpr QChar EllipsisMark(0x2026);

// The whole text a control shows: a box's or a multi-line box's text, or
// the tool tip of a box or a label that shows its start ended in "…"; empty
// for a label that shows its text whole (the window's image shows it, no
// text over it).
QString wholeTextShownBy(const QWidget *control)
{
    const auto elided = [control](const QString &shown) {
        return shown.endsWith(EllipsisMark) && !shownToolTip(control).isEmpty() ? shownToolTip(control) : shown;
    };
    if (auto *box = qobject_cast<const QLineEdit *>(control))
        return box->echoMode() == QLineEdit::Normal ? elided(box->text()) : QString();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(control)) return plain->toPlainText();
    if (auto *rich = qobject_cast<const QTextEdit *>(control)) return rich->toPlainText();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text().endsWith(EllipsisMark) ? elided(label->text()) : QString();
    return {};
}

int textControlsWithin(const QWidget *widget)
{
    int count = 0;
    for (const QWidget *control : widget->findChildren<QWidget *>())
        if (control->isVisibleTo(widget) &&
            (qobject_cast<const QLineEdit *>(control) || qobject_cast<const QLabel *>(control) ||
             qobject_cast<const QPlainTextEdit *>(control) || qobject_cast<const QTextEdit *>(control)))
            ++count;
    return count;
}

// How much of the image the widget shows as it is now: the share of a
// sample of its pixels the same.
double shareAlike(QWidget *widget, const QImage &image)
{
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage printed = image.convertToFormat(QImage::Format_RGB32);
    const int width = qMin(shown.width(), printed.width());
    const int height = qMin(shown.height(), printed.height());
    int alike = 0, all = 0;
    for (int y = 0; y < height; y += 3)
        for (int x = 0; x < width; x += 3) {
            ++all;
            alike += shown.pixel(x, y) == printed.pixel(x, y);
        }
    return all ? double(alike) / all : 0;
}

// The widget whose image printed: as wide as the image and no taller (the
// notes below a window's image make it taller), the one whose look is most
// like the image's. Of nested ones alike (a scroll area and the surface it
// shows), the innermost that holds every control the outermost holds.
QWidget *widgetOfThePrintedImage(const QImage &image)
{
    const QSize size = image.deviceIndependentSize().toSize();
    QWidget *found = nullptr;
    double best = -1;
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->width() != size.width() || w->height() > size.height() || isQtInternal(w)) continue;
        if (found && w->size() == found->size() && (w->isAncestorOf(found) || found->isAncestorOf(w))) {
            if (w->isAncestorOf(found)) found = w;
            continue;
        }
        if (const double alike = shareAlike(w, image); alike > best) {
            best = alike;
            found = w;
        }
    }
    if (!found) return nullptr;
    const int controls = textControlsWithin(found);
    QWidget *innermost = found;
    for (QWidget *w : found->findChildren<QWidget *>())
        if (w->size() == found->size() && innermost->isAncestorOf(w) && textControlsWithin(w) == controls)
            innermost = w;
    return innermost;
}

// The controls of the printed widget that show a text, with their places on
// its image as the print path takes them: a box's whole face, a multi-line
// box's viewport, a label's contents.
QList<PrintedControl> controlsOfThePrintedImage(const QImage &image)
{
    QList<PrintedControl> controls;
    QWidget *printed = widgetOfThePrintedImage(image);
    if (!printed) return controls;
    QList<QWidget *> candidates = printed->findChildren<QWidget *>();
    candidates.prepend(printed);
    for (QWidget *control : candidates) {
        if (control != printed && !control->isVisibleTo(printed)) continue;
        QRect place;
        if (qobject_cast<QLineEdit *>(control))
            place = control->rect();
        else if (auto *area = qobject_cast<QAbstractScrollArea *>(control);
                 area && (qobject_cast<QPlainTextEdit *>(control) || qobject_cast<QTextEdit *>(control)))
            place = area->viewport()->geometry();
        else if (qobject_cast<QLabel *>(control))
            place = control->contentsRect();
        else
            continue;
        controls << PrintedControl{control, control->objectName(), wholeTextShownBy(control),
                                   place.translated(control->mapTo(printed, QPoint(0, 0)))};
    }
    return controls;
}

// Forwards every call to the real printer writing PDF and notes the window
// image's controls; each document ended is kept as a PDF file of its own.
class RecordingPrinter : public Printer {
public:
    RecordingPrinter(const QString &folder, QList<WalkPrintout::Recorded> &documents)
        : m_folder(folder),
          m_documents(documents),
          m_printer(makePdfPrinter(folder + QStringLiteral("/printing.pdf")))
    {
    }

    int printImage(const QImage &image, PageOrientation orientation, const QList<PrintedText> &texts) override
    {
        m_open.image = image.deviceIndependentSize().toSize();
        m_open.controls = controlsOfThePrintedImage(image);
        const int error = m_printer->printImage(image, orientation, texts);
        // An image ends its document.
        keep();
        return error;
    }
    QString fontName() const override { return m_printer->fontName(); }
    void setFontName(const QString &name) override { m_printer->setFontName(name); }
    int printLine(const QString &line) override
    {
        m_printing = true;
        return m_printer->printLine(line);
    }
    int endDocument() override
    {
        const int error = m_printer->endDocument();
        if (m_printing) keep();
        return error;
    }

private:
    void keep()
    {
        m_open.pdf = m_folder + QStringLiteral("/document%1.pdf").arg(++m_kept);
        QFile::copy(m_folder + QStringLiteral("/printing.pdf"), m_open.pdf);
        m_documents << m_open;
        m_open = {};
        m_printing = false;
    }

    QString m_folder;
    QList<WalkPrintout::Recorded> &m_documents;
    std::unique_ptr<Printer> m_printer;
    WalkPrintout::Recorded m_open;
    bool m_printing = false;
    int m_kept = 0;
};

QString withoutBlanks(const QString &text)
{
    QString kept;
    for (const QChar c : text)
        if (!c.isSpace()) kept += c;
    return kept;
}

// Each line of the report the window shows must read back, in order, from
// the printed words: blanks and where the lines break aside, every
// character is there.
void checkLines(const PrintedDocument &document, const QList<PrintedPage> &pages, const QString &where,
                QStringList &problems)
{
    const QStringList printed = printedLineTexts(pages);
    const QString all =
        typedNames::withoutRightToLeft(typedNames::inTypedOrder(withoutBlanks(printed.join(QString()))));
    qsizetype at = 0;
    for (const QString &line : document.lines) {
        const QString shown = typedNames::withoutRightToLeft(typedNames::readableOnPaper(withoutBlanks(line)));
        if (shown.isEmpty()) continue;
        const qsizetype found = all.indexOf(shown, at);
        if (found >= 0) {
            at = found + shown.size();
            continue;
        }
        // Name what printed of it: the printed lines sharing its start.
        const QString start = line.simplified().section(QLatin1Char(' '), 0, 0);
        QStringList near;
        for (const QString &p : printed)
            if (!start.isEmpty() && p.contains(start)) near << quoted(p);
        problems << QStringLiteral("%1: the line %2 does not print whole (printed: %3)")
                        .arg(where, quoted(line),
                             near.isEmpty() ? QStringLiteral("no line with its start")
                                            : near.join(QStringLiteral(", ")));
    }
}

// The window image's ink stays off the page's edges: nothing of it cut.
// (Its ink may be smaller than the image: a window's face may be white.)
void checkImage(const PrintedDocument &document, const QImage &drawn, int page, const QString &where,
                QStringList &problems)
{
    const QRect ink = inkBox(drawn);
    if (ink.isEmpty()) {
        problems << QStringLiteral("%1: the window image's page %2 is blank").arg(where).arg(page + 1);
        return;
    }
    if (!drawn.rect().adjusted(1, 1, -1, -1).contains(ink))
        problems << QStringLiteral(
                        "%1: the window image (%2 x %3 px) is cut at the edge of page %4: its ink "
                        "covers (%5, %6) %7 x %8 of a %9 x %10 page")
                        .arg(where)
                        .arg(document.image.width())
                        .arg(document.image.height())
                        .arg(page + 1)
                        .arg(ink.x())
                        .arg(ink.y())
                        .arg(ink.width())
                        .arg(ink.height())
                        .arg(drawn.width())
                        .arg(drawn.height());
}


// A page's pixel, the printer's unit for the window's pixels, in points.
qreal pointsPerPrintedPixel()
{
    return pdfImagePlace(QSizeF(1, 1), PageOrientation::Portrait).width();
}

// No word on a page is smaller than the legibility floor as printed: its
// box, an em and the descent (about 1.1 em in the fonts here), is as tall
// as the floor's.
void checkTextSize(const QList<PrintedPage> &pages, const QString &where, QStringList &problems)
{
    const qreal floor = LegibleTextPixels * pointsPerPrintedPixel() * 1.09;
    for (int p = 0; p < pages.size(); ++p)
        for (const PageWord &word : pages[p].words())
            if (word.box.height() < floor)
                problems << QStringLiteral("%1: \"%2\" on page %3 prints %4 pt high, smaller than the "
                                           "legibility floor (%5 pt)")
                                .arg(where, word.text)
                                .arg(p + 1)
                                .arg(word.box.height(), 0, 'f', 2)
                                .arg(floor, 0, 'f', 2);
}

// An image wider than tall prints on a landscape page, any other portrait.
void checkOrientation(const PrintedDocument &document, const PrintedPage &page, const QString &where,
                      QStringList &problems)
{
    const bool wide = document.image.width() > document.image.height();
    if (page.isLandscape() != wide)
        problems << QStringLiteral("%1: the window image (%2 x %3 px) prints on a %4 page")
                        .arg(where)
                        .arg(document.image.width())
                        .arg(document.image.height())
                        .arg(page.isLandscape() ? QStringLiteral("landscape") : QStringLiteral("portrait"));
}

// The words whose middle lies in the box, in reading order, joined.
QString wordsWithin(const PrintedPage &page, const QRectF &box)
{
    QString joined;
    for (const PageWord &word : page.words())
        if (box.contains(word.box.center())) joined += word.text;
    return joined;
}

const QRegularExpression &noteMark()
{
    static const QRegularExpression mark(QStringLiteral("^\\[(\\d+)\\]$"));
    return mark;
}

// The note "[n]" below the image: its words after the mark, to the next
// note.
QString noteText(const PrintedPage &page, const QString &number, qreal below)
{
    QString joined;
    bool inNote = false;
    for (const PageLine &line : page.lines) {
        if (line.box().top() < below) continue;
        const QRegularExpressionMatch mark = noteMark().match(line.words.first().text);
        if (mark.hasMatch()) inNote = mark.captured(1) == number;
        if (!inNote) continue;
        for (const PageWord &word : line.words)
            if (&word != &line.words.first() || !mark.hasMatch()) joined += word.text;
    }
    return joined;
}

// Where a typed name stands on a page, and what stands there.
struct NamePlace {
    QString what;
    QRectF place;  // in points
};

// Every text the window shows reads back from the page whole: in its
// control's place, or started there, ended in "…[n]", and whole in the
// note "[n]" below the window's image.
void checkTypedTexts(const PrintedDocument &document, const PrintedPage &page, const QString &where,
                     QStringList &problems, QList<NamePlace> &places)
{
    const QRectF image = pdfImagePlace(document.image, page.isLandscape() ? PageOrientation::Landscape
                                                                          : PageOrientation::Portrait);
    const qreal scale = image.width() / document.image.width();
    static const QRegularExpression endMark(QStringLiteral("\u2026\\[(\\d+)\\]$"));
    for (const ShownText &typed : document.shownTexts) {
        const QRectF place(image.topLeft() + QPointF(typed.place.topLeft()) * scale,
                           QSizeF(typed.place.size()) * scale);
        places << NamePlace{typed.name + QStringLiteral("'s text ") + quoted(typed.text), place};
        const QString whole = typedNames::readableOnPaper(withoutBlanks(typed.text));
        const QString printed = typedNames::inTypedOrder(wordsWithin(page, place.adjusted(-1, -1, 1, 1)));
        if (printed == whole) continue;
        const QRegularExpressionMatch mark = endMark.match(printed);
        const QString start = printed.left(mark.capturedStart());
        if (mark.hasMatch() && whole.startsWith(start) &&
            typedNames::inTypedOrder(noteText(page, mark.captured(1), place.bottom())) == whole)
            continue;
        problems << QStringLiteral("%1: %2's text %3 does not print whole on its page (printed there: %4)")
                        .arg(where, typed.name, quoted(typed.text), quoted(printed));
    }
}
// Every line of a report that holds a typed name: its place on the page.
QList<NamePlace> reportLinesWithNames(const PrintedPage &page, const QStringList &typedNames)
{
    QList<NamePlace> places;
    for (const PageLine &line : page.lines) {
        const QString text = withoutBlanks(line.text());
        for (const QString &name : typedNames)
            if (const QString start = withoutBlanks(name).left(6); start.size() >= 3 && text.contains(start)) {
                places << NamePlace{QStringLiteral("the line ") + quoted(line.text()), line.box()};
                break;
            }
    }
    return places;
}

bool isDark(QRgb pixel)
{
    return qGray(pixel) < 96;
}

// The widest solid dark run inside the place (at least 3 pixels tall at
// 72 dpi, thicker than any stroke of a letter), in pixels.
int widestBar(const QImage &page, const QRect &place)
{
    const QRect within = place.intersected(page.rect());
    std::vector<int> darkAbove(size_t(qMax(0, within.width())), 0);
    int widest = 0;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        int run = 0;
        for (int x = within.left(); x <= within.right(); ++x) {
            int &above = darkAbove[size_t(x - within.left())];
            above = isDark(row[x]) ? above + 1 : 0;
            run = above >= 3 ? run + 1 : 0;
            widest = qMax(widest, run);
        }
    }
    return widest;
}

// No name prints as a bar: where it stands, no solid dark run is as wide
// as a word (twice the height of its letters; a line box's place is about
// a letter and a half high).
void checkNoBars(const QImage &page, int index, const QList<NamePlace> &places, const QString &where,
                 QStringList &problems)
{
    for (const NamePlace &name : places) {
        const QRect place = name.place.toAlignedRect();
        const int word = qMax(12, int(1.4 * qMin(place.height(), 24)));
        if (const int bar = widestBar(page, place); bar >= word)
            problems << QStringLiteral("%1: %2 prints as a bar on page %3: a solid dark run %4 pt wide at (%5, %6)")
                            .arg(where, name.what)
                            .arg(index + 1)
                            .arg(bar)
                            .arg(place.x())
                            .arg(place.y());
    }
}

// The gray most of the box's pixels have (to 16 levels), every `step`
// pixels.
int mostCommonGray(const QImage &page, const QRect &box, int step)
{
    int buckets[16] = {};
    for (int y = box.top(); y <= box.bottom(); y += step) {
        const QRgb *row = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = box.left(); x <= box.right(); x += step) ++buckets[qGray(row[x]) / 16];
    }
    return int(std::max_element(std::begin(buckets), std::end(buckets)) - std::begin(buckets)) * 16 + 8;
}

// Paper is white: a page's face (the gray most of its ink box has) is
// light, and most of its words print in dark ink on a light ground.
void checkLightPaper(const QImage &page, const PrintedPage &text, int index, const QString &where,
                     QStringList &problems)
{
    const QRect ink = inkBox(page);
    if (ink.isEmpty()) return;
    const int face = mostCommonGray(page, ink, 2);
    int words = 0, light = 0;
    for (const PageWord &word : text.words()) {
        const QRect box = word.box.toAlignedRect().intersected(page.rect());
        if (box.isEmpty()) continue;
        int darkest = 255;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(page.constScanLine(y));
            for (int x = box.left(); x <= box.right(); ++x) darkest = qMin(darkest, qGray(row[x]));
        }
        ++words;
        if (mostCommonGray(page, box, 1) < 160 || darkest >= 128) ++light;
    }
    if (face < 160 || 2 * light > words)
        problems << QStringLiteral("%1: page %2 prints dark, not dark ink on white: its face is gray %3 of 255, "
                                   "%4 of its %5 words not dark on a light ground")
                        .arg(where)
                        .arg(index + 1)
                        .arg(face)
                        .arg(light)
                        .arg(words);
}

// No typed name prints with characters lost.
void checkNamesKept(const QList<PrintedPage> &pages, const QStringList &typedNames, const QString &where,
                    QStringList &problems)
{
    const typedNames::LostCharacters lost(typedNames);
    if (!lost.any()) return;
    for (int p = 0; p < pages.size(); ++p)
        for (const QString &line : pages[p].lineTexts())
            if (const QString name = lost.in(line); !name.isEmpty())
                problems << QStringLiteral("%1: page %2 prints %3 where %4 was typed: characters lost")
                                .arg(where)
                                .arg(p + 1)
                                .arg(quoted(line.left(120)), quoted(name));
}

}  // namespace

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

WalkPrintout::WalkPrintout()
{
    platform().printer = std::make_unique<RecordingPrinter>(m_dir.path(), m_documents);
}

WalkPrintout::~WalkPrintout()
{
    platform().printer = std::make_unique<FakePrinter>();
}

QList<PrintedDocument> WalkPrintout::takeDocuments(QWidget *window, const QStringList &typed)
{
    QList<PrintedDocument> taken;
    for (const Recorded &recorded : std::exchange(m_documents, {})) {
        PrintedDocument document{recorded.pdf, {}, recorded.image, {}};
        if (!recorded.image.isValid()) document.lines = reportLinesShownIn(window, typed);
        for (const PrintedControl &printed : recorded.controls) {
            QString text = printed.control ? wholeTextShownBy(printed.control) : printed.text;
            // A page that copies the window's boxes shows each under the
            // box's name: what the user typed there. (A label that shows its
            // text whole is the image's, read by no one.)
            if (!text.isEmpty() && printed.control && window && printed.control->window() != window->window())
                if (auto *typed = window->findChild<QLineEdit *>(printed.name);
                    typed && !printed.name.isEmpty() && !typed->text().isEmpty())
                    text = wholeTextShownBy(typed);
            if (!text.isEmpty()) document.shownTexts << ShownText{printed.name, text, printed.place};
        }
        taken << document;
    }
    return taken;
}

QStringList reportLinesShownIn(QWidget *window, const QStringList &typed)
{
    QStringList lines;
    if (!window) return lines;
    for (QWidget *box : window->findChildren<QWidget *>()) {
        if (!box->isVisibleTo(window) || !(qobject_cast<QPlainTextEdit *>(box) || qobject_cast<QTextEdit *>(box)))
            continue;
        for (const QString &line : wholeTextShownBy(box).split(QLatin1Char('\n')))
            if (!typed.contains(line)) lines << line;
    }
    return lines;
}

PrintCheck checkPrinted(const PrintedDocument &document, const QString &where, const QStringList &typedNames)
{
    PrintCheck check;
    // With KV_PRINTED_PAGES naming a folder, each document is kept there,
    // named by where it was printed, to look at.
    if (const QString folder = qEnvironmentVariable("KV_PRINTED_PAGES"); !folder.isEmpty()) {
        static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9]+"));
        const QString copy =
            QStringLiteral("%1/walk-%2.pdf").arg(folder, QString(where).replace(unsafe, QStringLiteral("-")));
        QFile::remove(copy);
        QFile::copy(document.pdf, copy);
    }
    const QList<PrintedPage> pages = readPrintedPages(document.pdf);
    for (const QString &outside : wordsOutsideTheirPages(pages))
        check.problems << where + QStringLiteral(": a word lies off its page, ") + outside;
    checkLines(document, pages, where, check.problems);
    checkTextSize(pages, where, check.problems);
    checkNamesKept(pages, typedNames, where, check.problems);
    for (int p = 0; p < pages.size(); ++p)
        if (pages[p].isLandscape())
            check.landscapePages << QStringLiteral("%1, page %2").arg(where).arg(p + 1);
    // The pages are drawn (a tool run for the document) where a window image
    // prints, or a report prints a name beyond Latin-1, whose letters come
    // from another font.
    QStringList otherFonts;
    for (const QString &name : typedNames)
        if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() > 0xff; })) otherFonts << name;
    QList<QList<NamePlace>> names;
    bool draw = document.image.isValid();
    for (const PrintedPage &page : pages) {
        names << reportLinesWithNames(page, otherFonts);
        draw = draw || !names.last().isEmpty();
    }
    if (!draw) return check;
    QList<QImage> drawn = renderPrintedPages(document.pdf, int(pages.size()));
    for (QImage &page : drawn) page = page.convertToFormat(QImage::Format_RGB32);
    for (int p = 0; p < pages.size(); ++p) {
        if (drawn[p].isNull()) continue;
        const bool image = document.image.isValid() && p == pages.size() - 1;
        if (image) {
            checkImage(document, drawn[p], p, where, check.problems);
            checkOrientation(document, pages[p], where, check.problems);
            names[p].clear();
            checkTypedTexts(document, pages[p], where, check.problems, names[p]);
        }
        checkNoBars(drawn[p], p, names[p], where, check.problems);
        checkLightPaper(drawn[p], pages[p], p, where, check.problems);
    }
    return check;
}

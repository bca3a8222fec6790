#pragma once
// The walk's printer: the real print path, writing each printed document to
// a PDF file. After each command the documents it printed are read back and
// compared with what the user typed and the window shows, not with what
// the program sent: every word lies inside its page and is not smaller than
// the legibility floor, a report prints every character of every line the
// window shows of it (a line may continue on the next), and a window image
// shows whole on a page of its orientation, every text its boxes show (or
// the box the user typed it into, for a page that copies a window's boxes)
// read back whole in its place or in its note. Every name the user typed
// prints with all its characters and never as a bar (a solid dark run as
// wide as a word where it stands), and every page prints dark ink on white
// paper.

#include "common/platform/platform.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

class QWidget;

// A text a window shows, whole, and the place of its control on the
// window's printed image.
struct ShownText {
    QString name;  // the control's
    QString text;
    QRect place;
};

struct PrintedDocument {
    QString pdf;
    QStringList lines;  // the report's lines as the window shows them, in order
    QSize image;        // the window image printed, on the last page; invalid when none
    QList<ShownText> shownTexts;  // what the printed window shows, and where
};

// A control of the printed window, noted as it printed.
struct PrintedControl {
    QPointer<QWidget> control;
    QString name;
    QString text;  // what it showed as it printed
    QRect place;   // on the image
};

class WalkPrintout {
public:
    // Installs the recording PDF printer; the fake printer comes back after.
    WalkPrintout();
    ~WalkPrintout();
    WalkPrintout(const WalkPrintout &) = delete;
    WalkPrintout &operator=(const WalkPrintout &) = delete;

    // The documents printed since the last call, taken off the list, each
    // with what `window` (the one whose command printed them) shows now: a
    // report's lines as its report box shows them (less the lines that are
    // one of the `typed` texts: the user's, not the report's), and the texts
    // of the widget whose image printed (the one as wide as the image whose
    // look is most like it, found as it printed).
    QList<PrintedDocument> takeDocuments(QWidget *window, const QStringList &typed = {});

    struct Recorded {
        QString pdf;
        QSize image;
        QList<PrintedControl> controls;
    };

private:
    QTemporaryDir m_dir;
    QList<Recorded> m_documents;
};

// The lines of the report the window shows: those of its text boxes shown,
// less the lines that are one of the `typed` texts.
QStringList reportLinesShownIn(QWidget *window, const QStringList &typed = {});

struct PrintCheck {
    // One line per fault, each starting with the `where` given (the window
    // and the command); empty when the document printed whole.
    QStringList problems;
    // Its pages that print landscape, as "where, page N" lines.
    QStringList landscapePages;
};

// `typedNames`: the names the user typed, to find on the pages.
PrintCheck checkPrinted(const PrintedDocument &document, const QString &where,
                        const QStringList &typedNames = {});

// The text between double quotes, as the problems quote what was shown or typed.
QString quoted(const QString &text);

#pragma once
// The walk's printer: the real print path, writing each printed document to
// a PDF file, with a note of what the program sent to it (the report lines,
// the window images). After each command the documents it printed are read
// back and checked: every word lies inside its page and is not smaller than
// the legibility floor, the printed lines hold every character of the lines
// sent (a line may continue on the next), and a window image shows whole on
// a page of its orientation, every text the user typed on it read back
// whole in its place or in its note. Every name the user typed prints with
// all its characters and never as a bar (a solid dark run as wide as a
// word where it stands), and every page prints dark ink on white paper.

#include "common/printed_window.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

struct PrintedDocument {
    QString pdf;
    QStringList lines;  // the report lines sent, in order
    QSize image;        // the window image sent, on the last page; invalid when none
    QList<TypedTextPlace> typedTexts;  // what the user typed on it, and where
};

class WalkPrintout {
public:
    // Installs the recording PDF printer; the fake printer comes back after.
    WalkPrintout();
    ~WalkPrintout();
    WalkPrintout(const WalkPrintout &) = delete;
    WalkPrintout &operator=(const WalkPrintout &) = delete;

    // The documents printed since the last call, taken off the list.
    QList<PrintedDocument> takeDocuments();

private:
    QTemporaryDir m_dir;
    QList<PrintedDocument> m_documents;
};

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

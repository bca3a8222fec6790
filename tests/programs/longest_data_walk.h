#pragma once
// One walk of a window with the longest data its boxes take, found from the
// window tree: every box is typed into as a user types (a name box gets a
// long name, a number box an 8-character number), every list gets an item
// chosen and every group of options an option (another each round), every
// multi-line box a long text. Every command then runs once the window lets
// it: a command not usable at its turn is tried again after the others (data
// typed, a chart drawn), and a window a command hid is shown again for the
// rest. The windows those commands open are walked the same way, and every
// window up is checked: each box's number shows whole, each caption fits or
// ends in "…" with its whole text as tool tip, no number is elided, no list
// item is cut or scrolled sideways, and no caption's room is taken. Every
// message box is answered so the work goes on and read: a run-time error,
// or a refusal not named as expected, is a fault, as is a command that never
// becomes usable. What the commands print is read back from the printed
// pages. Several rounds, each with other data. With KV_WALK_LOG set, the
// walk logs what it ran, chose and was told, window by window.

#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

struct ProgramWindow {
    QString program;  // "Kestrovania" or "Vostrik"
    QString window;
};
void PrintTo(const ProgramWindow &w, std::ostream *os);

// Every registered window of both programs.
std::vector<ProgramWindow> everyWindowOfBothPrograms();

// Registers the program's windows, as it does at its start.
void registerProgram(const QString &program);

// One line per problem, naming the window, the control, the text and its
// room; empty when everything shows whole. A window that is not up once
// shown is a fault; one that lists what another window made is reached
// through that window, and an experiment's results window shows a whole
// run's results. Whatever the commands print goes
// through the real printer to PDF and is read back: each page's words lie
// inside it, a report's lines print every character sent, a window image
// prints whole; a fault names the window, the command and what was lost.
// The walk takes `rounds` rounds from `firstRound`, each with the number
// shape of its round (longestData::valueFor). `landscapePages`, given,
// gets each printed page that is landscape.
QStringList walkWithLongestData(const QString &window, int firstRound, int rounds,
                                QStringList *landscapePages = nullptr);

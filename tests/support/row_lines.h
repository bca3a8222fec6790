#pragma once
// Whether the framed labels of a table show their texts whole between the
// row lines, read from a grab of the window: the lines of a label are its
// own frame's top and bottom, the top of a label below that covers its foot
// and the foot of a label above that reaches into it. Every character's ink must lie between them, on as many
// pixel rows as the text takes painted whole (support/painted_text.h), and no pixel of a line may take
// another colour than the line's.

#include <QList>
#include <QStringList>

class QLabel;
class QWidget;

// One line per label that cuts its text or breaks a line; empty when all
// are whole. The labels are the table's, top to bottom; hidden ones are
// passed over.
QStringList textsCutAtRowLines(QWidget *window, const QList<QLabel *> &rows);

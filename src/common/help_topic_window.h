#pragma once
// The kind of every help window of the main program: a white window of
// static text with the caption "HELP TOPIC - " and its topic, a fixed size,
// no maximise button, gone as soon as another window of the program turns
// active. Each help window is one of these filled with its own labels.

#include "common/form.h"

#include <QFont>

class QLabel;

class HelpTopicWindow : public Form {
    Q_OBJECT
public:
    enum MinimiseButton { WithMinimise, WithoutMinimise };

    // Size in twips, as the windows are laid out.
    HelpTopicWindow(const QString &name, const QString &topic, int widthTwips, int heightTwips,
                    MinimiseButton minimise = WithMinimise);

    QString topic() const { return m_topic; }

    // The white area under the caption that holds the labels and drawings.
    QWidget *page() const { return m_page; }

    // A transparent, word-wrapped label in the default dialog font unless a
    // font is given, placed in twips.
    QLabel *addText(const QString &name, const QString &text, int left, int top, int width, int height);
    QLabel *addText(const QString &name, const QString &text, int left, int top, int width, int height,
                    const QFont &font);

    // A solid line in twips (horizontal when the heights are equal), for
    // fraction bars and ruled tables.
    QWidget *addLine(int x1, int y1, int x2, int y2);

private:
    QString m_topic;
    QWidget *m_page;
};

// The help-window kind: caption, white page, fixed size, closing on leave.
#include "common/help_topic_window.h"

#include "common/controls.h"

#include <QLabel>
#include <QPalette>

namespace {
// The lines are drawn with the text colour so they read as part of a formula.
constexpr int lineThicknessPx = 1;
}  // namespace

HelpTopicWindow::HelpTopicWindow(const QString &name, const QString &topic, int widthTwips, int heightTwips,
                                 MinimiseButton minimise)
    : Form(name), m_topic(topic)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimise == WithMinimise) flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QStringLiteral("HELP TOPIC - ") + topic);

    m_page = new QWidget(this);
    m_page->setObjectName(QStringLiteral("page"));
    // The page is the highlighted-text colour, a colour no desktop pairs
    // with ordinary text: the classic white page with black text.
    setSystemFace(m_page, QPalette::HighlightedText);
    setCentralWidget(m_page);
    setFixedSize(twips(widthTwips), twips(heightTwips));

    unloadWhenAnotherWindowActivates(this);
}

QLabel *HelpTopicWindow::addText(const QString &name, const QString &text, int left, int top, int width,
                                 int height)
{
    auto *label = makeControl<QLabel>(m_page, name);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    placeTwips(label, left, top, width, height);
    return label;
}

QLabel *HelpTopicWindow::addText(const QString &name, const QString &text, int left, int top, int width,
                                 int height, const QFont &font)
{
    QLabel *label = addText(name, text, left, top, width, height);
    label->setFont(font);
    return label;
}

QWidget *HelpTopicWindow::addLine(int x1, int y1, int x2, int y2)
{
    auto *line = new QWidget(m_page);
    setFaceColour(line, classicColour(QPalette::WindowText));
    const int left = twips(qMin(x1, x2));
    const int top = twips(qMin(y1, y2));
    const int width = qMax(lineThicknessPx, twips(qAbs(x2 - x1)));
    const int height = qMax(lineThicknessPx, twips(qAbs(y2 - y1)));
    line->setGeometry(left, top, width, height);
    return line;
}

// The window frame and message labels shared by the environment checks.
#include "workplace/environment_window.h"

#include <QLabel>

#include "common/controls.h"
#include "common/form.h"

namespace {

// Borders and title bar around the client area of a fixed single window.
constexpr int BorderWidth = 90;
constexpr int BorderHeight = 435;

QColor toneColour(MessageTone tone)
{
    switch (tone) {
    case MessageTone::Default:
        // The message labels are faces of the window's own colours: their
        // default text is the classic black, whatever the desktop's scheme.
        return classicColour(QPalette::WindowText);
    case MessageTone::Black:
        return QColor(0, 0, 0);
    case MessageTone::Red:
        return QColor(255, 0, 0);
    case MessageTone::Green:
        return QColor(0, 255, 0);
    case MessageTone::Blue:
        return QColor(0, 0, 255);
    }
    return classicColour(QPalette::WindowText);
}

}  // namespace

QWidget *makeFixedEnvironmentWindow(Form *window, const QString &caption, int widthTwips, int heightTwips)
{
    window->setWindowTitle(caption);
    auto *client = new QWidget(window);
    client->setFixedSize(twips(widthTwips - BorderWidth), twips(heightTwips - BorderHeight));
    window->setCentralWidget(client);
    return client;
}

QLabel *makeMessageLabel(QWidget *parent, const QString &name, const QColor &background, int left, int top,
                         int width, int height)
{
    auto *label = makeControl<QLabel>(parent, name);
    placeTwips(label, left, top, width, height);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (background.isValid()) setFaceColour(label, background);
    return label;
}

void showEnvironmentMessage(QLabel *label, const EnvironmentMessage &message)
{
    if (!label) return;
    setTextColour(label, toneColour(message.tone));
    label->setText(message.text);
}

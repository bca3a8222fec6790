// Controls as the windows give them: their menu items and fonts.
#include "common/controls.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QValidator>

namespace {

// Leaves out the half of a character that a box's length cut from its
// other half, so the cut takes the character whole.
class WholeCharactersOnly : public QValidator {
public:
    using QValidator::QValidator;
    // Scans from the last code unit back to the first, so a removal never shifts the units still
    // to be checked. A unit stays when it is half of a pair (a high surrogate before a low one, a
    // low one after a high one) or no surrogate at all. Example: a box of length 3 holding "ab"
    // plus a character beyond the basic plane keeps "ab" and the high half; that lone half is
    // removed and a cursor at 3 steps back to 2. It only trims, so it always returns Acceptable.
    State validate(QString &input, int &position) const override
    {
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            const bool paired = input[i].isHighSurrogate()
                                    ? i + 1 < input.size() && input[i + 1].isLowSurrogate()
                                    : !input[i].isLowSurrogate() || (i > 0 && input[i - 1].isHighSurrogate());
            if (paired) continue;
            input.remove(i, 1);
            // A cursor past the removed unit moves back one place, so it stays after the same
            // character.
            if (position > i) --position;
        }
        return Acceptable;
    }
};

}  // namespace

void limitLength(QLineEdit *box, int length)
{
    // The maximum length cuts first, possibly between two halves; the validator then drops the
    // half left alone.
    box->setMaxLength(length);
    // Parented to the box, so the validator is deleted with it.
    box->setValidator(new WholeCharactersOnly(box));
}

QFont namedFont(const QString &family, double pointSize, bool bold, bool italic)
{
    // The family is only asked for: a substitution from installFontSubstitutes applies where the
    // desktop lacks it.
    QFont f(family);
    // A fractional size such as 8.25 needs the floating-point setter; a whole-point setter would
    // lose the quarter.
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont baseFont()
{
    // namedFont leaves bold and italic off, so the shared face is plain.
    return namedFont(QStringLiteral("MS Sans Serif"), 8.25);
}

void installFontSubstitutes()
{
    // Each call tells Qt which family to try when the first is missing. These substitutions must
    // be in place before fonts are resolved for any control to change what it shows.
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Garamond"), QStringLiteral("Liberation Serif"));
}

QLabel *makeCaption(QWidget *parent, const QString &text)
{
    // The empty name leaves the caption unnamed. The text is set after makeControl, which has
    // already made the label show it plain.
    auto *label = makeControl<QLabel>(parent, QString());
    label->setText(text);
    return label;
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &title, int left, int top, int width,
                     int height)
{
    auto *box = makeControl<QGroupBox>(parent, name);
    // The title is set before placing, and placeTwips converts all four twip values to pixels with
    // rounding.
    box->setTitle(title);
    placeTwips(box, left, top, width, height);
    return box;
}

QAction *addMenuItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    // The name goes on the action itself, so a lookup by object name finds the menu item.
    item->setObjectName(name);
    return item;
}

QMenu *addNamedMenu(QMenuBar *bar, const QString &name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    // Named like its items, so the menu can be looked up by its object name.
    menu->setObjectName(name);
    return menu;
}

QAction *addMenuBarItem(QMenuBar *bar, const QString &name, const QString &caption)
{
    // An item added straight to the bar, with no menu under it, that acts when chosen.
    QAction *item = bar->addAction(caption);
    item->setObjectName(name);
    return item;
}

// A line box of limited length takes whole characters only: one of two
// halves that would pass the limit is left out whole.
#include "common/controls.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

TEST(LimitLength, ACharacterOfTwoHalvesPastTheLimitIsLeftOutWhole)
{
    const QString pair = QString::fromUcs4(U"\U00020000");
    struct Case {
        const char *what;
        QString before;
        int cursor;
        QString pasted;
        int length;
        QString after;
    };
    const Case cases[] = {
        {"at the end", "", 0, "a" + pair + pair, 4, "a" + pair},
        {"in the middle", "ab", 1, pair + pair, 4, "a" + pair + "b"},
        {"no room for either half", "ab", 1, pair, 3, "ab"},
        {"letters cut as before", "", 0, "abcdef", 4, "abcd"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit box;
        limitLength(&box, c.length);
        box.setText(c.before);
        box.setCursorPosition(c.cursor);
        box.insert(c.pasted);
        EXPECT_EQ(box.text(), c.after);
    }
}

}  // namespace

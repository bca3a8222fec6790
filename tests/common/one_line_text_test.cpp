// Where a window shows one line of a user's text, each line break in it
// shows as a blank.
#include "common/core/one_line_text.h"

#include <gtest/gtest.h>

namespace {

TEST(OneLineText, ShowsEachLineBreakAsABlank)
{
    struct Case {
        const char *what;
        const char *text;
        const char *shown;
    };
    const Case cases[] = {
        {"one line", "Pick up casting", "Pick up casting"},
        {"a line feed", "Pick up\ncasting", "Pick up casting"},
        {"a carriage return", "Pick up\rcasting", "Pick up casting"},
        {"both, as pasted from a file", "Pick up\r\ncasting\r\n", "Pick up  casting  "},
        {"a line separator", "Pick up\u2028casting", "Pick up casting"},
        {"a paragraph separator", "Pick up\u2029casting", "Pick up casting"},
        {"a tab and a no-break space stay", "Pick\tup\u00a0casting", "Pick\tup\u00a0casting"},
        {"empty", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(oneLineText(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown));
    }
}

}  // namespace

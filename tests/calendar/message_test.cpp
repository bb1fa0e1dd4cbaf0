#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/message.h"

// The values go into the slots in order, or by number where a translation reorders
// them; a slot without a value stays as it is, and a value is never read as a pattern.
TEST(Message, ValuesFillTheSlots) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* text;
    };
    const Case cases[] = {
        {"bad value \"%s\" for %s", {"yes", "holidays"}, "bad value \"yes\" for holidays"},
        {"%2$s 的值 \"%1$s\" 有误", {"yes", "holidays"}, "holidays 的值 \"yes\" 有误"},
        {"%s and %s", {"a"}, "a and %s"},
        {"%3$s", {"a", "b"}, "%3$s"},
        {"%s", {"%s %1$s"}, "%s %1$s"},
        {"50% of %s%", {"x"}, "50% of x%"},
    };
    for (const Case& c : cases) EXPECT_EQ(Filled(c.pattern, c.values), c.text) << c.pattern;
}

TEST(Message, EnglishIsThePiecesInOrder) {
    const Message message = Verbatim("/x/2026.json: ") + Say("day %s: ", {"3"}) + Say("no \"date\" text");
    EXPECT_EQ(English(message), "/x/2026.json: day 3: no \"date\" text");
    EXPECT_TRUE(Message{}.Empty());
    EXPECT_FALSE(Say("not a JSON object").Empty());
}

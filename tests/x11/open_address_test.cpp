#include "platform/x11/open_address.h"

#include <gtest/gtest.h>

TEST(Utf8FromUtf16, EncodesEveryPlaneAndMendsLoneSurrogates) {
    struct Case {
        std::u16string_view in;
        std::string out;
    } cases[] = {
        {u"https://example.org/a?b=1&c=2", "https://example.org/a?b=1&c=2"},
        {u"\u00e9", "\xc3\xa9"},
        {u"戒色吧", "\xe6\x88\x92\xe8\x89\xb2\xe5\x90\xa7"},
        {u"\U0001F600", "\xf0\x9f\x98\x80"},
        {u"a\xd800z", "a\xef\xbf\xbdz"},   // a high surrogate with no low one
        {u"\xdc00", "\xef\xbf\xbd"},       // a low surrogate alone
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8FromUtf16(c.in), c.out);
}

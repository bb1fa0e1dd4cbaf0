#include <gtest/gtest.h>

#include "widget/app_context.h"

TEST(AddLink, KeepsOnlyEntriesWithCaptionAndAddress) {
    AppContext context;
    AddLink(context, u"戒色吧", u"https://example.org/");
    AddLink(context, u"", u"https://example.org/");
    AddLink(context, u"caption", u"");
    ASSERT_EQ(context.links.size(), 1u);
    EXPECT_EQ(context.links[0].caption, u"戒色吧");
}

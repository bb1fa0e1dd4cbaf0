#include "widget/fixed_links.h"

#include "widget/app_context.h"

namespace {

struct FixedLink {
    const char16_t* caption;
    const char16_t* address;
};

// Entry 0 is the forum; the others are lecture videos and texts. Captions that name
// no single page open a web search for the caption.
constexpr FixedLink FixedLinks[] = {
    {u"戒色吧", u"https://tieba.baidu.com/f?kw=%E6%88%92%E8%89%B2"},
    {u"圣贤教育改变命运",
     u"https://search.bilibili.com/all?keyword="
     u"%E5%9C%A3%E8%B4%A4%E6%95%99%E8%82%B2%E6%94%B9%E5%8F%98%E5%91%BD%E8%BF%90"},
    {u"弟子规讲解", u"https://ctext.org/dizigui/zh"},
    {u"Pellam生意经", u"https://www.bing.com/search?q=Pellam%E7%94%9F%E6%84%8F%E7%BB%8F"},
    {u"如何治病祛病",
     u"https://search.bilibili.com/all?keyword=%E5%A6%82%E4%BD%95%E6%B2%BB%E7%97%85%E7%A5%9B%E7%97%85"},
    {u"Veshtar", u"https://www.bing.com/search?q=Veshtar"},
    {u"新世纪健康饮食",
     u"https://search.bilibili.com/all?keyword="
     u"%E6%96%B0%E4%B8%96%E7%BA%AA%E5%81%A5%E5%BA%B7%E9%A5%AE%E9%A3%9F"},
    {u"Corvan博士讲养生",
     u"https://www.bing.com/search?q=Corvan%E5%8D%9A%E5%A3%AB%E8%AE%B2%E5%85%BB%E7%94%9F"},
};

}  // namespace

void AddFixedLinks(AppContext& context) {
    for (const FixedLink& link : FixedLinks) AddLink(context, link.caption, link.address);
}

#include "app/app_context.h"

void AddLink(AppContext& context, std::u16string_view caption, std::u16string_view address) {
    if (caption.empty() || address.empty()) return;
    context.links.push_back(LinkEntry{std::u16string(caption), std::u16string(address)});
}

void FreeAppContextLists(AppContext& context) {
    context.links.clear();
    context.links.shrink_to_fit();
    context.dayHits.clear();
    context.dayHits.shrink_to_fit();
}

// The eight links of the caption line, always in this order.
#pragma once

struct AppContext;

void AddFixedLinks(AppContext& context);  // appends the eight entries to context.links

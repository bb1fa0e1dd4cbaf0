#include "platform/posix/widget_keys.h"

#include <xkbcommon/xkbcommon-keysyms.h>

std::optional<NavigationKey> WidgetKeyOf(uint32_t keysym, bool shift) {
    struct KeyMap {
        uint32_t keysym;
        NavigationKey key;
    };
    constexpr KeyMap Keys[] = {
        {XKB_KEY_Left, NavigationKey::left},          {XKB_KEY_KP_Left, NavigationKey::left},
        {XKB_KEY_Right, NavigationKey::right},        {XKB_KEY_KP_Right, NavigationKey::right},
        {XKB_KEY_Up, NavigationKey::up},              {XKB_KEY_KP_Up, NavigationKey::up},
        {XKB_KEY_Down, NavigationKey::down},          {XKB_KEY_KP_Down, NavigationKey::down},
        {XKB_KEY_Page_Up, NavigationKey::pageUp},     {XKB_KEY_KP_Page_Up, NavigationKey::pageUp},
        {XKB_KEY_Page_Down, NavigationKey::pageDown}, {XKB_KEY_KP_Page_Down, NavigationKey::pageDown},
        {XKB_KEY_Home, NavigationKey::home},          {XKB_KEY_KP_Home, NavigationKey::home},
        {XKB_KEY_Return, NavigationKey::enter},       {XKB_KEY_KP_Enter, NavigationKey::enter},
        {XKB_KEY_Escape, NavigationKey::escape},      {XKB_KEY_Menu, NavigationKey::menu},
    };
    if (keysym == XKB_KEY_F10 && shift) return NavigationKey::menu;
    for (const KeyMap& map : Keys)
        if (map.keysym == keysym) return map.key;
    return std::nullopt;
}

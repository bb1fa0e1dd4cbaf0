// The open menu over everything else: its list on the tooltip's dark glass (its texts
// without shadows, as on all the opaque glass), the item under the pointer or the keys
// lit, a check or a dot before the items that are on, a small arrow after the one that
// opens the submenu; or the About panel in its place.
#include "widget/app_context.h"
#include "widget/draw_list.h"
#include "widget/menu_layout.h"
#include "widget/palette.h"
#include "widget/panels.h"

namespace {

constexpr Argb Highlight = 0xF03D6A96;  // white text keeps 4.5:1 on it
constexpr Argb LineColour = 0x809CC8E8;
constexpr uint32_t TextColour = 0xFFFFFF;
constexpr uint32_t MarkColour = 0xA8E8F8;    // the clock's
constexpr int32_t MarkLeft = 8;              // from the panel's left
constexpr int32_t LabelLeft = 26;
constexpr TextStyle LabelStyle = TextStyle::plain14;
constexpr int32_t SwatchSize = 11;

// A small triangle pointing right, of fills one unit wide, so that no font need have it.
void DrawArrow(DrawList& frame, int32_t right, int32_t middle) {
    for (int32_t step = 0; step < 4; ++step) {
        const int32_t x = right - 8 + step, half = 3 - step;
        frame.ops.push_back(FillOp{Rect{x, middle - half - 1, x + 1, middle + half}, 0, 0xFF000000u | MarkColour});
    }
}

void DrawMenuList(const MenuList& list, int highlight, DrawList& frame) {
    DrawFloatingPanel(frame, list.panel);
    for (size_t i = 0; i < list.items.size(); ++i) {
        const MenuItem& item = list.items[i];
        const Rect& row = list.rows[i];
        if (item.lineAbove) {
            const int32_t y = row.top - 4;
            frame.ops.push_back(FillOp{Rect{row.left + 8, y, row.right - 8, y + 1}, 0, LineColour});
        }
        if (static_cast<int>(i) == highlight)
            frame.ops.push_back(FillOp{Rect{row.left + 3, row.top, row.right - 3, row.bottom}, 3, Highlight});
        const float textTop = static_cast<float>(row.top + (MenuRowHeight - StyleOf(LabelStyle).cellHeight) / 2);
        if (item.marked && item.mark == MenuMark::check)
            DrawGlassText(frame, LabelStyle, u"√", MarkColour, static_cast<float>(row.left + MarkLeft), textTop);
        if (item.marked && item.mark == MenuMark::radio)
            DrawGlassText(frame, TextStyle::plain12, u"●", MarkColour, static_cast<float>(row.left + MarkLeft),
                             textTop + 1);
        DrawGlassText(frame, LabelStyle, item.label, TextColour, static_cast<float>(row.left + LabelLeft), textTop);
        if (item.mark == MenuMark::submenu) DrawArrow(frame, row.right, (row.top + row.bottom) / 2);
        if (item.severity > 0) {
            const int32_t top = row.top + (MenuRowHeight - SwatchSize) / 2;
            DrawSwatch(frame, Rect{row.right - 10 - SwatchSize, top, row.right - 10, top + SwatchSize},
                       SeverityColours[item.severity]);
        }
    }
}

void DrawAbout(const AppContext& context, DrawList& frame) {
    const Rect panel = AboutPanelOf(context);
    DrawFloatingPanel(frame, panel);
    int32_t y = panel.top + MenuPadding + 3;
    bool first = true;
    for (const std::u16string& line : AboutLines(context)) {
        DrawGlassText(frame, first ? TextStyle::plain15 : TextStyle::plain13, line, first ? TextColour : MarkColour,
                         static_cast<float>(panel.left + 12), static_cast<float>(y));
        y += AboutLineHeight;
        first = false;
    }
}

}  // namespace

void DrawMenu(const AppContext& context, DrawList& frame) {
    const MenuState& menu = context.menu;
    if (menu.page == MenuPage::about) {
        DrawAbout(context, frame);
        return;
    }
    if (menu.page != MenuPage::items) return;
    DrawMenuList(MainMenuOf(context), menu.highlight, frame);
    if (menu.submenuOpen) DrawMenuList(ReminderMenuOf(context), menu.subHighlight, frame);
}

void DrawFloatingPanel(DrawList& frame, Rect panel) {
    frame.ops.push_back(FillOp{panel, PanelRadius, PanelBorder});
    frame.ops.push_back(
        FillOp{Rect{panel.left + 1, panel.top + 1, panel.right - 1, panel.bottom - 1}, PanelRadius - 1, PanelFill});
}

void DrawSwatch(DrawList& frame, Rect square, uint32_t colour) {
    frame.ops.push_back(FillOp{square, 2, 0xFF000000u | PanelBorder});
    frame.ops.push_back(
        FillOp{Rect{square.left + 1, square.top + 1, square.right - 1, square.bottom - 1}, 1, 0xFF000000u | colour});
}

// The skin: every element's image, place, size and hit rectangle, what its buttons do,
// and the image ops of the top area's and the main panel's elements.
#pragma once
#include <optional>
#include <span>

#include "widget/geometry.h"
#include "widget/navigation.h"
#include "widget/skin_element.h"
#include "widget/skin_image_id.h"

struct AppContext;
struct DrawList;

// What the release of a button does. The glass and the day highlight are no buttons.
enum class SkinCommand : uint8_t {
    none,
    closeWidget,
    toggleMainPanel,
    toggleLegendPanel,
    toggleHitPanel,
    previousLink,
    nextLink,
    showToday,
    toggleTenFastDays,
    stepDate,  // the arrows: the row's date step, unless the auto-repeat has stepped already
};

// The panel a button lies on: while it is hidden the button takes no click.
enum class SkinPanel : uint8_t { top, main, legend };

// One element of the skin. The press, the release, the auto-repeat and the hover all
// walk these rows, the buttons being the rows with a command.
struct SkinRow {
    SkinElement AppContext::*element;
    SkinImageId image;
    int32_t x, y, width, height;
    SkinPanel panel = SkinPanel::top;
    SkinCommand release = SkinCommand::none;
    DateStep step{};          // an arrow's, on its release and at each repeat tick while held
    std::optional<Rect> hit{};  // where the pointer acts on it, if not its drawn rectangle
};

std::span<const SkinRow> SkinRows();
bool IsButton(const SkinRow& row);
bool PanelShown(const AppContext& context, SkinPanel panel);

void LayOutSkinElements(AppContext& context);                   // every element in its normal state
void DrawSprite(DrawList& frame, const SkinElement& element);   // the frame of its state, one to one
// A panel is one picture at its element's size: the element's own, or another image
// of that size in its place (the main glass without the legend, the hit list's backing).
void DrawWhole(DrawList& frame, const SkinElement& element);
void DrawWhole(DrawList& frame, const SkinElement& element, SkinImageId image);
void DrawTopElements(const AppContext& context, DrawList& frame);   // every frame
void DrawMainElements(const AppContext& context, DrawList& frame);  // while the main panel is shown

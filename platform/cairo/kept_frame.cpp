#include "platform/cairo/kept_frame.h"

#include <algorithm>
#include <cassert>
#include <variant>

#include "platform/cairo/lay_over.h"
#include "widget/display_scale.h"
#include "widget/frame.h"
#include "widget/frame_damage.h"
#include "widget/panels.h"

namespace {

// Room around the clock's ink for the ink of other digits, where they are wider.
constexpr int32_t ClockRoom = 4;

}  // namespace

KeptFrame::KeptFrame(double scale) { SetScale(scale); }

KeptFrame::~KeptFrame() {
    cairo_surface_destroy(surface);
    cairo_surface_destroy(underlay_.surface);
}

void KeptFrame::SetScale(double scale) {
    canvas = std::make_unique<CairoCanvas>(scale);
    cairo_surface_destroy(surface);
    surface = CreateFrameSurface(scale);
    cairo_surface_destroy(underlay_.surface);
    underlay_ = Underlay{};
    cells_.Drop();
    keeper.LosePicture();
}

void KeptFrame::MakeUnderlay() {
    underlay_.made = true;
    underlay_.area = Rect{0, 0, 0, 0};
    const DrawList& shown = keeper.Shown();
    const auto& clock = std::get<TextOp>(shown.ops[shown.clock]);
    const Rect ink = canvas->TextBounds(clock);
    const Rect area{ink.left - ClockRoom, ink.top - ClockRoom, ink.right + ClockRoom, ink.bottom + ClockRoom};
    const std::span<const uint32_t> stack = keeper.ClockStack();
    const auto clockAt = std::ranges::lower_bound(stack, static_cast<uint32_t>(shown.clock));
    for (auto later = clockAt + 1; later < stack.end(); ++later) {
        const DrawOp& op = shown.ops[*later];
        const Rect bounds = std::holds_alternative<TextOp>(op)   ? canvas->TextBounds(std::get<TextOp>(op))
                            : std::holds_alternative<ImageOp>(op) ? ImageBounds(std::get<ImageOp>(op))
                                                                  : std::get<FillOp>(op).area;
        if (!IsEmpty(Intersection(bounds, area))) {
            cells_.Drop();
            return;
        }
    }
    if (!underlay_.surface) underlay_.surface = CreateFrameSurface(canvas->Scale());
    PaintOps(*canvas, shown, std::span<const uint32_t>(stack.begin(), clockAt), underlay_.surface, area);
    cairo_surface_flush(underlay_.surface);  // read as bytes from here on
    if (cairo_surface_status(underlay_.surface) != CAIRO_STATUS_SUCCESS) {
        cells_.Drop();
        return;
    }
    underlay_.area = area;
    cells_.Take(*canvas, clock, underlay_.surface, ToDevice(area, canvas->Scale()));
}

bool KeptFrame::LayClockOnUnderlay(Rect damage) {
    if (!underlay_.made) MakeUnderlay();
    if (IsEmpty(underlay_.area) || !Holds(underlay_.area, damage)) return false;
    const DrawList& shown = keeper.Shown();
    canvas->BeginFrame(surface, damage);
    CopyPixels(surface, underlay_.surface, ToDevice(damage, canvas->Scale()));
    canvas->DrawText(std::get<TextOp>(shown.ops[shown.clock]));
    canvas->EndFrame();
    return true;
}

std::optional<Rect> KeptFrame::TickFromCells(const AppContext& context) {
    const TextOp* clock = keeper.ShownClock();
    if (!clock) return std::nullopt;
    const std::array<char16_t, 8> now = ClockCharacters(context);
    const std::u16string_view text(now.data(), now.size());
    // A whole frame of a hover or a click leaves the clock, and what lies under it, alone.
    if (clock->text == text) return NoDamage;
    if (!underlay_.made) MakeUnderlay();
    const std::optional<Rect> copied = cells_.Lay(*canvas, surface, clock->text, text);
    if (!copied) return std::nullopt;
    keeper.PutClockText(context);
    return ToUnits(*copied, canvas->Scale());
}

Rect KeptFrame::Redraw(const AppContext& context, bool clockOnly) {
    // The clock's new second comes from its cells whatever else changed: the frame built
    // next is then compared with a kept frame that shows it already. Where something
    // else changed under the clock, that part is drawn again from the new frame.
    const std::optional<Rect> copied = TickFromCells(context);
    if (clockOnly && copied) {
        // A tick asked for alone changed nothing else: the frame kept is the frame of the state.
        assert(keeper.Shown().ops == BuildFrame(context, *canvas).ops);
        parts.clear();
        if (IsEmpty(*copied)) return NoDamage;
        parts.push_back(*copied);
        return *copied;
    }
    if (const std::optional<Rect> tick = clockOnly ? keeper.TickClock(context, *canvas) : std::nullopt) {
        parts.clear();
        if (IsEmpty(*tick)) return NoDamage;
        if (!LayClockOnUnderlay(*tick)) PaintOps(*canvas, keeper.Shown(), keeper.ClockStack(), surface, *tick);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return NoDamage;
        parts.push_back(*tick);
        return *tick;
    }
    DrawList next = BuildFrame(context, *canvas);
    parts = keeper.DamagePartsOf(next, *canvas);
    if (!parts.empty()) {
        // What lies under the clock stays drawn while no part meets it.
        const bool underlayStays = !IsEmpty(underlay_.area) && std::ranges::none_of(parts, [this](const Rect& part) {
            return !IsEmpty(Intersection(part, underlay_.area));
        });
        if (!underlayStays) underlay_.made = false;
        for (const Rect& part : parts) PaintFrame(*canvas, next, surface, part);
        keeper.Keep(std::move(next), *canvas);
    }
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        parts.clear();
        return NoDamage;
    }
    if (copied && !IsEmpty(*copied)) AddPart(parts, *copied);
    Rect damage = NoDamage;
    for (const Rect& part : parts) damage = Union(damage, part);
    return damage;
}

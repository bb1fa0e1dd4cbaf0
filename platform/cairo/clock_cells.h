// The clock's digits as ready pixels. For each place of a digit in the clock's text, its
// cell holds every frame pixel that a digit there can lay; per digit, a picture of the
// cell, what lies under the clock with that digit laid on it, is made on first use. A
// tick that changes only digits copies their cells onto the frame: nothing is laid,
// shaped or looked up by its text, which is most of what an idle second costs.
#pragma once
#include <cairo.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "widget/draw_list.h"
#include "widget/geometry.h"

class CairoCanvas;

class ClockCells {
public:
    ClockCells() = default;
    ~ClockCells() { Drop(); }
    ClockCells(const ClockCells&) = delete;
    ClockCells& operator=(const ClockCells&) = delete;

    // Takes the cells of the clock's text op over the underlay, an ARGB32 surface that
    // holds what lies under the clock within `area` (device pixels). The cells made for
    // the same form of clock over the same pixels are kept. There are none where a
    // digit's place hangs on the digits before it, where the copies of two neighbouring
    // characters may have ink in one column, or where a cell reaches out of the area:
    // a cell then could not hold all that the tick changes.
    void Take(CairoCanvas& canvas, const TextOp& clock, cairo_surface_t* underlay, Rect area);
    void Drop();

    // Copies onto the frame (the whole frame's ARGB32 surface) the cells of the places
    // where `after` differs from `before`, both texts of the clock taken; the device
    // pixels copied, empty for the same text. None, and nothing copied, where a place
    // that changed is not a digit's or a cell cannot be made.
    std::optional<Rect> Lay(CairoCanvas& canvas, cairo_surface_t* frame, std::u16string_view before,
                            std::u16string_view after);

private:
    struct Place {
        bool digit = false;
        Rect cell{0, 0, 0, 0};                    // device pixels
        std::array<Rect, 10> bounds{};             // each digit's picture there
        std::array<cairo_surface_t*, 10> cells{};  // each digit's cell, once made
    };

    static TextOp WithEveryDigit(const TextOp& clock, char16_t digit);
    bool SameUnderlay(const TextOp& clock, double scale, cairo_surface_t* underlay, Rect area) const;
    cairo_surface_t* CellOf(CairoCanvas& canvas, size_t place, int digit);

    TextOp form_;                 // the clock the cells were taken for
    double scale_ = 0;
    std::vector<Place> places_;   // one per character of the clock's text; none while empty
    Rect band_{0, 0, 0, 0};       // the cells together, device pixels
    std::vector<uint32_t> under_; // the underlay's pixels in band_, row after row
};

/*
 * Keeps ready-made pixel cells for the digits of one text op and copies them onto a frame when
 * only digits change. Take measures where each of the ten digits draws at each place and saves the
 * underlay's pixels there. Lay finds the places that differ and has CellOf compose a cell not yet
 * made from those saved pixels and the digit's picture. Take must have succeeded before Lay can
 * copy anything, and an empty places_ is the sign that there are no cells. The places own their
 * surfaces, which Drop releases.
 */
#include "platform/cairo/clock_cells.h"

#include <cstring>

#include "platform/cairo/cairo_canvas.h"
#include "platform/cairo/lay_over.h"
#include "platform/cairo/text_runs.h"

namespace {

// Sizes the fixed arrays below. Take refuses a longer text, so CellOf and Lay can index those
// arrays by place without a check of their own.
constexpr size_t MostPlaces = 16;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The clock's own form: all but its text, and where its digits stand.
bool SameForm(const TextOp& a, const TextOp& b) {
    if (a.style != b.style || a.colour != b.colour || a.x != b.x || a.y != b.y || a.shadowed != b.shadowed ||
        a.text.size() != b.text.size())
        return false;
    for (size_t i = 0; i < a.text.size(); ++i) {
        const bool digit = IsDigit(a.text[i]);
        // "09:59:58" and "10:00:00" have one form; a colon facing a digit, or facing another mark,
        // makes two.
        if (digit != IsDigit(b.text[i]) || (!digit && a.text[i] != b.text[i])) return false;
    }
    return true;
}

// The pixels of the surface in the area, row after row, appended to `to`, or compared.
void ReadRows(cairo_surface_t* surface, Rect area, std::vector<uint32_t>& to) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const size_t width = static_cast<size_t>(area.right - area.left);
    for (int y = area.top; y < area.bottom; ++y) {
        // The stride counts bytes, so the row is found before the cast, while area.left counts
        // pixels and is added after it. Nothing is clipped: the area must lie within the surface.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride) + area.left;
        to.insert(to.end(), row, row + width);
    }
}

bool RowsEqual(cairo_surface_t* surface, Rect area, const std::vector<uint32_t>& rows) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const size_t width = static_cast<size_t>(area.right - area.left);
    const uint32_t* expected = rows.data();
    // The saved rows are packed without stride padding, as ReadRows leaves them, so they advance
    // by the width alone.
    for (int y = area.top; y < area.bottom; ++y, expected += width) {
        const unsigned char* row = data + static_cast<size_t>(y) * stride + static_cast<size_t>(area.left) * 4;
        if (std::memcmp(row, expected, width * 4) != 0) return false;
    }
    return true;
}

}  // namespace

void ClockCells::Drop() {
    for (Place& place : places_) {
        // Cells not yet made are null, which cairo_surface_destroy ignores.
        for (cairo_surface_t* cell : place.cells) cairo_surface_destroy(cell);
    }
    places_.clear();
    under_.clear();
    band_ = Rect{0, 0, 0, 0};
}

TextOp ClockCells::WithEveryDigit(const TextOp& clock, char16_t digit) {
    TextOp op = clock;
    for (char16_t& c : op.text) {
        if (IsDigit(c)) c = digit;
    }
    return op;
}

bool ClockCells::SameUnderlay(const TextOp& clock, double scale, cairo_surface_t* underlay, Rect area) const {
    // The order matters: form_ and scale_ outlive Drop, so places_ is asked first, and the pixels
    // are compared last, once the band is known to lie in the area the underlay holds.
    return !places_.empty() && scale == scale_ && SameForm(clock, form_) && Holds(area, band_) &&
           RowsEqual(underlay, band_, under_);
}

void ClockCells::Take(CairoCanvas& canvas, const TextOp& clock, cairo_surface_t* underlay, Rect area) {
    if (SameUnderlay(clock, canvas.Scale(), underlay, area)) return;
    // From here the old cells are gone and the new places stay local until every test has passed,
    // so an early return leaves no cells at all.
    Drop();
    const size_t count = clock.text.size();
    if (count > MostPlaces || !canvas.LaysTabularDigits(clock.style)) return;
    // With digits of one width each character's place is the same in every text of this
    // form, so the texts of one digit repeated give every digit's picture at every place.
    std::vector<Place> places(count);
    for (size_t i = 0; i < count; ++i) places[i].digit = IsDigit(clock.text[i]);
    std::array<Rect, MostPlaces> columns{};  // where each place's copies may have ink
    std::array<ComposedPiece, MostPlaces> pieces;
    for (int digit = 0; digit < 10; ++digit) {
        // Below, pieces[i] is read as the piece of character i, which needs exactly one piece per
        // character.
        if (canvas.ComposedPieces(WithEveryDigit(clock, static_cast<char16_t>(u'0' + digit)), pieces) != count) return;
        for (size_t i = 0; i < count; ++i) {
            // Columns are gathered for colons too, since a digit's cell must stay clear of their
            // ink as well.
            columns[i] = Union(columns[i], Union(pieces[i].bounds, pieces[i].reach));
            if (!places[i].digit) continue;
            places[i].bounds[static_cast<size_t>(digit)] = pieces[i].bounds;
            places[i].cell = Union(places[i].cell, pieces[i].bounds);
        }
    }
    // Each place's pixels come from its own character only where the places' columns
    // follow one another apart.
    for (size_t i = 1; i < count; ++i) {
        // The right edge is exclusive: a column starting at 20 may follow one ending at 20, but
        // one starting at 19 may not.
        if (columns[i].left < columns[i - 1].right) return;
    }
    Rect band{0, 0, 0, 0};
    for (const Place& place : places) {
        if (!place.digit) continue;
        if (!Holds(area, place.cell)) return;
        band = Union(band, place.cell);
    }
    // Reached with an empty text or one without digits.
    if (IsEmpty(band)) return;
    places_ = std::move(places);
    band_ = band;
    // ReadRows appends, so this relies on Drop having emptied under_.
    ReadRows(underlay, band_, under_);
    form_ = clock;
    scale_ = canvas.Scale();
}

// The digit's cell at the place: the underlay's pixels there with the digit's picture
// laid over them, as the frame has them when the clock shows that digit there.
cairo_surface_t* ClockCells::CellOf(CairoCanvas& canvas, size_t place, int digit) {
    Place& at = places_[place];
    cairo_surface_t*& cell = at.cells[static_cast<size_t>(digit)];
    if (cell) return cell;
    // The picture is the text cache's, good for this frame only: it is found again.
    std::array<ComposedPiece, MostPlaces> pieces;
    const size_t count = canvas.ComposedPieces(WithEveryDigit(form_, static_cast<char16_t>(u'0' + digit)), pieces);
    // The cell was sized from the bounds measured in Take; a picture that now falls elsewhere
    // might not fit it.
    if (count != places_.size() || pieces[place].bounds != at.bounds[static_cast<size_t>(digit)]) return nullptr;
    const Rect& r = at.cell;
    const int width = r.right - r.left, height = r.bottom - r.top;
    cairo_surface_t* made = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(made) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(made);
        return nullptr;
    }
    unsigned char* data = cairo_image_surface_get_data(made);
    const int stride = cairo_image_surface_get_stride(made);
    const size_t bandWidth = static_cast<size_t>(band_.right - band_.left);
    for (int y = 0; y < height; ++y) {
        // With a band from 100 to 180 and its top at 40, a cell at left 120, top 42 starts at
        // pixel 2 * 80 + 20 = 180.
        const uint32_t* from = under_.data() + static_cast<size_t>(r.top + y - band_.top) * bandWidth +
                               static_cast<size_t>(r.left - band_.left);
        std::memcpy(data + static_cast<size_t>(y) * stride, from, static_cast<size_t>(width) * 4);
    }
    // Cairo must learn of the bytes written directly before LayOver draws on them.
    cairo_surface_mark_dirty(made);
    const Rect& bounds = pieces[place].bounds;
    LayOver(made, pieces[place].picture, bounds.left - r.left, bounds.top - r.top, Rect{0, 0, width, height});
    cairo_surface_flush(made);  // read as bytes from here on
    cell = made;
    return cell;
}

std::optional<Rect> ClockCells::Lay(CairoCanvas& canvas, cairo_surface_t* frame, std::u16string_view before,
                                    std::u16string_view after) {
    const size_t count = places_.size();
    if (!count || before.size() != count || after.size() != count) return std::nullopt;
    std::array<cairo_surface_t*, MostPlaces> cells{};
    // All cells are gathered before the frame is touched, so a failure leaves it whole.
    for (size_t i = 0; i < count; ++i) {
        if (before[i] == after[i]) continue;
        if (!places_[i].digit || !IsDigit(after[i])) return std::nullopt;
        cells[i] = CellOf(canvas, i, after[i] - u'0');
        if (!cells[i]) return std::nullopt;
    }
    Rect copied{0, 0, 0, 0};
    cairo_surface_flush(frame);
    unsigned char* to = cairo_image_surface_get_data(frame);
    const int stride = cairo_image_surface_get_stride(frame);
    for (size_t i = 0; i < count; ++i) {
        // Null marks an unchanged place. From "12:34:59" to "12:35:00" places 4, 6 and 7 are
        // copied.
        if (!cells[i]) continue;
        const Rect& r = places_[i].cell;
        const unsigned char* from = cairo_image_surface_get_data(cells[i]);
        const int cellStride = cairo_image_surface_get_stride(cells[i]);
        const size_t bytes = static_cast<size_t>(r.right - r.left) * 4;
        for (int y = r.top; y < r.bottom; ++y) {
            // The cell carries its own background, so a plain copy also wipes out the old digit.
            std::memcpy(to + static_cast<size_t>(y) * stride + static_cast<size_t>(r.left) * 4,
                        from + static_cast<size_t>(y - r.top) * cellStride, bytes);
        }
        cairo_surface_mark_dirty_rectangle(frame, r.left, r.top, r.right - r.left, r.bottom - r.top);
        copied = Union(copied, r);
    }
    return copied;
}

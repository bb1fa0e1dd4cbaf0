// veshtar render: one frame of the widget, as its window would show it, written as a
// PNG with alpha. Every argument is checked before anything is drawn, and the file
// appears only whole (files/atomic_file.h).
#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "widget/app_context.h"
#include "widget/local_time.h"
#include "cli/args.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "files/atomic_file.h"
#include "platform/cairo/cairo_canvas.h"
#include "platform/cairo/canvas_font.h"
#include "platform/cairo/headless_render.h"
#include "platform/launch/translation.h"
#include "platform/posix/holiday_lists.h"
#include "platform/posix/local_clock.h"
#include "platform/posix/regular_file.h"
#include "widget/display_scale.h"
#include "widget/input/input.h"

namespace {

constexpr const char* RenderDescription =
    "One frame of the widget, 330 x 455 pixels with transparency at scale 1, as its window\n"
    "shows it.\n";

struct NamedElement {
    std::string_view name;
    SkinElement AppContext::*element;
};

constexpr NamedElement Elements[] = {
    {"closeButton", &AppContext::closeButton},
    {"monthPrevButton", &AppContext::monthPrevButton},
    {"monthNextButton", &AppContext::monthNextButton},
    {"yearPrevButton", &AppContext::yearPrevButton},
    {"yearNextButton", &AppContext::yearNextButton},
    {"todayButton", &AppContext::todayButton},
    {"mainPanelToggle", &AppContext::mainPanelToggle},
    {"legendPanelToggle", &AppContext::legendPanelToggle},
    {"hitPanelToggle", &AppContext::hitPanelToggle},
    {"mainGlass", &AppContext::mainGlass},
    {"topGlass", &AppContext::topGlass},
    {"tallGlass", &AppContext::tallGlass},
    {"bottomGlass", &AppContext::bottomGlass},
    {"dayHighlight", &AppContext::dayHighlight},
    {"tenFastDaysCheck", &AppContext::tenFastDaysCheck},
    {"linkPrevButton", &AppContext::linkPrevButton},
    {"linkNextButton", &AppContext::linkNextButton},
};

constexpr Point MenuPlace{20, 150};  // --menu: a right click there, on the grid's first rows,
constexpr Point MenuPointer{90, 282};  // then the pointer on 提醒
constexpr std::string_view StandardOutputName = "-";  // -o -: the picture on standard output
constexpr std::string_view LinkName = "link";  // the link caption, for --hover only
constexpr std::string_view AcceptedPanels = "a comma list of main, legend, hits, or none";
constexpr std::string_view AcceptedLinks = "a number from 0 to 7";
constexpr std::string_view AcceptedBackgrounds = "#RRGGBB or a readable PNG file of at most 64 MiB";
constexpr size_t MaxBackgroundFileBytes = size_t{64} << 20;  // a photograph of an 8K desktop fits
constexpr std::string_view AcceptedElements =
    "a skin element such as closeButton, todayButton or monthNextButton (see 'veshtar render --help')";
constexpr std::string_view AcceptedHoverElements =
    "a skin element such as closeButton, todayButton or monthNextButton (see 'veshtar render --help'), or link";

struct RenderRequest {
    std::optional<SolarDate> date;
    std::optional<ClockTime> time;
    bool mainPanelVisible = true;
    bool legendPanelVisible = true;
    bool hitPanelVisible = true;
    bool tenFastDaysOn = true;
    WeekStart weekStart = WeekStart::Sunday;
    DayLabels labels = DayLabels::Classic;
    int32_t linkIndex = 0;
    const NamedElement* hover = nullptr;
    bool hoverLink = false;
    const NamedElement* press = nullptr;
    std::optional<SolarDate> tooltip;
    bool menu = false;
    std::optional<uint32_t> backgroundColour;  // 0xRRGGBB
    std::string_view backgroundFile;
    std::optional<double> scale;
    std::string_view output;
    bool help = false;
};

// Sets the three panel flags from the list; false for a bad list.
bool ParsePanels(std::string_view list, RenderRequest& request) {
    request.mainPanelVisible = request.legendPanelVisible = request.hitPanelVisible = false;
    if (list == "none") return true;
    while (true) {
        size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        if (name == "main") {
            request.mainPanelVisible = true;
        } else if (name == "legend") {
            request.legendPanelVisible = true;
        } else if (name == "hits") {
            request.hitPanelVisible = true;
        } else {
            return false;
        }
        if (comma == std::string_view::npos) return true;
        list.remove_prefix(comma + 1);
    }
}

// "#RRGGBB" as 0xRRGGBB.
std::optional<uint32_t> ParseColour(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    uint32_t rgb = 0;
    for (char c : text.substr(1)) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        rgb = rgb << 4 | static_cast<uint32_t>(digit);
    }
    return rgb;
}

const NamedElement* FindElement(std::string_view name) {
    for (const NamedElement& element : Elements) {
        if (element.name == name) return &element;
    }
    return nullptr;
}

std::string BadValue(std::string_view what, std::string_view arg, std::string_view accepted) {
    return BadArgumentLine("render", what, arg, accepted);
}

// Takes one option's value; returns the error line, or empty when it is good.
std::string ApplyOption(std::string_view option, std::string_view value, RenderRequest& request) {
    if (option == "--date") {
        request.date = ParseDate(value);
        if (!request.date) return BadValue("date", value, AcceptedDates);
    } else if (option == "--time") {
        request.time = ParseTime(value);
        if (!request.time) return BadValue("time", value, AcceptedTimes);
    } else if (option == "--panels") {
        if (!ParsePanels(value, request)) return BadValue("panel list", value, AcceptedPanels);
    } else if (option == "--labels") {
        const std::optional<DayLabels> labels = ParseLabels(value);
        if (!labels) return BadValue("labels", value, AcceptedLabels);
        request.labels = *labels;
    } else if (option == "--link") {
        if (value.size() != 1 || value[0] < '0' || value[0] > '7') {
            return BadValue("link number", value, AcceptedLinks);
        }
        request.linkIndex = value[0] - '0';
    } else if (option == "--hover") {
        request.hoverLink = value == LinkName;
        request.hover = FindElement(value);
        if (!request.hover && !request.hoverLink) {
            return BadValue("element", value, AcceptedHoverElements);
        }
    } else if (option == "--press") {
        request.press = FindElement(value);
        if (!request.press) return BadValue("element", value, AcceptedElements);
    } else if (option == "--tooltip") {
        request.tooltip = ParseDate(value);
        if (!request.tooltip) return BadValue("tooltip date", value, AcceptedDates);
    } else if (option == "--background") {
        if (value.starts_with("#")) {
            request.backgroundColour = ParseColour(value);
            if (!request.backgroundColour) return BadValue("background", value, AcceptedBackgrounds);
        } else {
            if (value.empty()) return BadValue("background", value, AcceptedBackgrounds);
            request.backgroundFile = value;
        }
    } else if (option == "--scale") {
        request.scale = ParseScale(value);
        if (!request.scale) return BadValue("scale", value, AcceptedScales);
    } else {
        request.output = value;
        if (value.empty()) return Format(Translated("%s: the output file name is empty"), {"render"});
    }
    return {};
}

std::string ParseRenderArgs(std::span<const std::string_view> args, RenderRequest& request) {
    std::string error = ParseValueOptions(
        "render", args, FindCommandSpec("render")->options,
        [&request](std::string_view option, std::string_view value) { return ApplyOption(option, value, request); },
        [&request](std::string_view arg, bool operand) {
            if (operand) {
                return false;
            } else if (arg == "--help") {
                request.help = true;
            } else if (arg == "--no-ten-fast-days") {
                request.tenFastDaysOn = false;
            } else if (arg == "--menu") {
                request.menu = true;
            } else if (arg == "--monday") {
                request.weekStart = WeekStart::Monday;
            } else {
                return false;
            }
            return true;
        });
    if (!error.empty()) return error;
    if (!request.help && request.output.empty()) {
        return std::string(Translated("render: missing -o FILE.png; see 'veshtar render --help'"));
    }
    if (request.menu && request.tooltip) {
        return std::string(Translated("render: --menu and --tooltip cannot both show: the menu puts the tooltip away"));
    }
    if (request.tooltip) {
        // The tooltip belongs to a cell of the grid of the displayed month.
        if (!request.mainPanelVisible) {
            return std::string(Translated("render: --tooltip needs the main panel (--panels with main)"));
        }
        if (request.date && (request.date->year != request.tooltip->year || request.date->month != request.tooltip->month))
            return std::string(Translated("render: the --tooltip day must lie in the month of --date"));
        if (!request.date) request.date = request.tooltip;
    }
    if (!request.scale && !request.help) {
        if (const char* variable = std::getenv("VESHTAR_SCALE")) {
            request.scale = ParseScale(variable);
            if (!request.scale) return BadValue("VESHTAR_SCALE", variable, AcceptedScales);
        }
    }
    return {};
}

// A PNG decoded from the bytes of its file; a surface in an error state when they are no PNG.
cairo_surface_t* PictureOf(const std::vector<uint8_t>& file) {
    struct Reader {
        const std::vector<uint8_t>& bytes;
        size_t at = 0;
    } reader{file};
    return cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
            Reader& from = *static_cast<Reader*>(closure);
            if (length > from.bytes.size() - from.at) return CAIRO_STATUS_READ_ERROR;
            std::memcpy(data, from.bytes.data() + from.at, length);
            from.at += length;
            return CAIRO_STATUS_SUCCESS;
        },
        &reader);
}

}  // namespace

int RunRender(std::span<const std::string_view> args) {
    RenderRequest request;
    std::string error = ParseRenderArgs(args, request);
    if (!error.empty()) return ReportUsageError(error);
    if (request.help) {
        Output output;
        output.buffer = CommandHelp(*FindCommandSpec("render"), RenderDescription, nullptr);
        return FinishOutput(output);
    }
    cairo_surface_t* picture = nullptr;  // the background file, read before anything is drawn
    if (!request.backgroundFile.empty()) {
        const auto file = ReadRegularFile(std::string(request.backgroundFile).c_str(), MaxBackgroundFileBytes);
        if (file) picture = PictureOf(*file);
        if (picture == nullptr || cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(picture);
            return ReportUsageError(BadValue("background", request.backgroundFile, AcceptedBackgrounds));
        }
    }

    LocalTime clock = ReadLocalClock();
    if (request.date) {
        clock.year = request.date->year;
        clock.month = request.date->month;
        clock.day = request.date->day;
    }
    if (request.time) {
        clock.hour = request.time->hour;
        clock.minute = request.time->minute;
        clock.second = request.time->second;
    }
    WarnIfChineseGlyphsMissing("veshtar render");
    AppContext context;
    ConstructAppContext(context, clock, 1920);
    context.mainPanelVisible = request.mainPanelVisible;
    context.legendPanelVisible = request.legendPanelVisible;
    context.hitPanelVisible = request.hitPanelVisible;
    context.tenFastDaysOn = request.tenFastDaysOn;
    context.weekStart = request.weekStart;
    context.labels = request.labels;
    context.holidays = LoadHolidayLists("veshtar render");
    context.linkIndex = request.linkIndex;
    if (request.hover) (context.*request.hover->element).state = ButtonState::hover;
    if (request.hoverLink) context.linkHover = true;
    if (request.press) (context.*request.press->element).state = ButtonState::pressed;
    if (request.tooltip) context.hoverDay = context.tooltipDay = request.tooltip->day;
    if (request.menu) {
        ShowMenu(context, MenuPlace, false);
        MenuHoverAt(context, MenuPointer);
    }

    const double scale = request.scale.value_or(1);
    cairo_surface_t* frame = CreateFrameSurface(scale);
    RenderContextFrame(context, frame, scale);
    if (request.backgroundColour) LayOverColour(frame, *request.backgroundColour);
    if (picture) {
        LayOverPicture(frame, picture);
        cairo_surface_destroy(picture);
    }
    const std::string png = EncodeFramePng(frame);
    cairo_surface_destroy(frame);
    if (request.output == StandardOutputName) {
        Output output;
        output.buffer = png;
        return FinishOutput(output);
    }
    int writeError = png.empty() ? ENOMEM : WriteFileAtomically(std::string(request.output), png);
    if (writeError == 0) return 0;
    ReportLine(Format(Translated("%s: cannot write %s: %s"), {"render", Quoted(request.output), std::strerror(writeError)}));
    return 1;
}

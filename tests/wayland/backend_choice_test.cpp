#include "platform/linux/backend_choice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr auto Wayland = Backend::Wayland;
constexpr auto X11 = Backend::X11;
constexpr std::optional<Backend> Auto;

struct ChoiceCase {
    std::optional<Backend> forced;
    WaylandStatus wayland;
    bool x11DisplaySet;
    std::optional<Backend> chosen;  // none: an error
};

}  // namespace

TEST(ChooseBackend, FollowsTheSessionAndTheForcedBackend) {
    const std::vector<ChoiceCase> cases = {
        // Without --backend: layer-shell gets the surface, everything else X11 (which
        // says itself when there is no display at all).
        {Auto, WaylandStatus::LayerShell, true, Wayland},
        {Auto, WaylandStatus::LayerShell, false, Wayland},
        {Auto, WaylandStatus::NoLayerShell, true, X11},  // GNOME: through Xwayland
        {Auto, WaylandStatus::NoLayerShell, false, X11},
        {Auto, WaylandStatus::NoAnswer, true, X11},
        {Auto, WaylandStatus::NotSet, true, X11},
        {Auto, WaylandStatus::NotSet, false, X11},
        // Forced: the one asked for, or an error.
        {Wayland, WaylandStatus::LayerShell, true, Wayland},
        {Wayland, WaylandStatus::NoLayerShell, true, std::nullopt},
        {Wayland, WaylandStatus::NoAnswer, true, std::nullopt},
        {Wayland, WaylandStatus::NotSet, true, std::nullopt},
        {X11, WaylandStatus::LayerShell, true, X11},
        {X11, WaylandStatus::NotSet, false, std::nullopt},
    };
    for (const ChoiceCase& c : cases) {
        const BackendChoice choice = ChooseBackend(c.forced, c.wayland, c.x11DisplaySet);
        SCOPED_TRACE(testing::Message() << "forced " << (c.forced ? static_cast<int>(*c.forced) : -1) << ", wayland "
                                        << static_cast<int>(c.wayland) << ", DISPLAY " << c.x11DisplaySet);
        EXPECT_EQ(choice.backend, c.chosen);
        EXPECT_EQ(choice.error.empty(), c.chosen.has_value()) << choice.error;
    }
}

TEST(ChooseBackend, SaysWhyAForcedWaylandCannotRun) {
    EXPECT_NE(ChooseBackend(Wayland, WaylandStatus::NoLayerShell, true).error.find("layer-shell"), std::string::npos);
    EXPECT_NE(ChooseBackend(Wayland, WaylandStatus::NotSet, true).error.find("WAYLAND_DISPLAY"), std::string::npos);
    EXPECT_NE(ChooseBackend(X11, WaylandStatus::NotSet, false).error.find("DISPLAY"), std::string::npos);
}

TEST(ParseWidgetArguments, TakesOneBackendInEitherSpelling) {
    struct Case {
        std::vector<const char*> argv;
        std::optional<Backend> forced;
        bool error;
    };
    const std::vector<Case> cases = {
        {{"veshtar-widget"}, Auto, false},
        {{"veshtar-widget", "--backend", "wayland"}, Wayland, false},
        {{"veshtar-widget", "--backend=x11"}, X11, false},
        {{"veshtar-widget", "--backend"}, Auto, true},
        {{"veshtar-widget", "--backend", "mir"}, Auto, true},
        {{"veshtar-widget", "--backend="}, Auto, true},
        {{"veshtar-widget", "--wayland"}, Auto, true},
        {{"veshtar-widget", "x11"}, Auto, true},
    };
    for (const Case& c : cases) {
        const WidgetArguments arguments = ParseWidgetArguments(static_cast<int>(c.argv.size()), c.argv.data());
        SCOPED_TRACE(c.argv.size() > 1 ? c.argv[1] : "(none)");
        EXPECT_EQ(arguments.forced, c.forced);
        EXPECT_EQ(!arguments.error.empty(), c.error) << arguments.error;
        EXPECT_EQ(arguments.error.find('\n'), std::string::npos);
    }
}

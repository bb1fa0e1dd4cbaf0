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

TEST(BackendNamed, KnowsTheTwoWindowSystemsOnly) {
    EXPECT_EQ(BackendNamed("wayland"), Wayland);
    EXPECT_EQ(BackendNamed("x11"), X11);
    EXPECT_EQ(BackendNamed("mir"), Auto);
    EXPECT_EQ(BackendNamed("X11"), Auto);
}

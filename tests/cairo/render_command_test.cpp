// veshtar render as the command line runs it: bad arguments are refused with one
// line and no file, good ones give the frame as a PNG with straight alpha.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "tests/cairo/frame_pixels.h"

namespace {

namespace fs = std::filesystem;

struct RenderRun {
    int status;
    std::string out;
    std::string err;
};

RenderRun Render(std::vector<std::string> args) {
    std::vector<std::string_view> views(args.begin(), args.end());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int status = RunRender(views);
    std::string out = testing::internal::GetCapturedStdout();
    return RenderRun{status, out, testing::internal::GetCapturedStderr()};
}

class RenderCommand : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("veshtar-render-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Output() const { return (dir_ / "frame.png").string(); }
    bool DirectoryEmpty() const { return fs::is_empty(dir_); }

    fs::path dir_;
};

TEST_F(RenderCommand, RefusesBadArgumentsWithOneLineAndNoFile) {
    const std::vector<std::vector<std::string>> bad = {
        {"--date", "2051-01-01"},
        {"--date", "2026-02-29"},
        {"--date"},
        {"--time", "24:00:00"},
        {"--time", "12:3:45"},
        {"--panels", "main,foo"},
        {"--panels", ""},
        {"--panels", "main,"},
        {"--panels", "none,main"},
        {"--link", "8"},
        {"--link", "-1"},
        {"--hover", "closebutton"},
        {"--press", "link"},
        {"--tooltip", "2026-13-01"},
        {"--tooltip", "2026-12-05", "--panels", "legend"},
        {"--tooltip", "2026-11-05", "--date", "2026-12-18"},
        {"--menu", "--tooltip", "2026-12-05"},
        {"--menu=yes"},
        {"--background", "#3a6ea"},
        {"--background", "#3a6eag"},
        {"--background", "3a6ea5"},
        {"--background", ""},
        {"--date", "2026-12-18", "--date", "2026-12-19"},
        {"--scale", "0.5"},
        {"--scale", "4.5"},
        {"--scale", "two"},
        {"--bogus"},
        {"extra"},
    };
    for (std::vector<std::string> args : bad) {
        std::string shown;
        for (const std::string& a : args) shown += a + " ";
        args.insert(args.begin(), {"-o", Output()});
        RenderRun run = Render(args);
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_TRUE(run.err.starts_with("veshtar: render: ")) << shown << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << run.err;
        EXPECT_TRUE(DirectoryEmpty()) << shown;
    }
    // A background file that is missing, not a PNG, no regular file (a FIFO without a
    // writer, which must not block, or a folder) or larger than 64 MiB is refused the
    // same way.
    const fs::path text = dir_ / "notes.txt";
    std::FILE* file = std::fopen(text.c_str(), "w");
    std::fputs("not a picture\n", file);
    std::fclose(file);
    const fs::path fifo = dir_ / "fifo.png", folder = dir_ / "folder.png", huge = dir_ / "huge.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder);
    std::fclose(std::fopen(huge.c_str(), "w"));
    fs::resize_file(huge, (uintmax_t{64} << 20) + 1);  // sparse: nothing is written
    for (const fs::path& picture : {dir_ / "missing.png", text, fifo, folder, huge}) {
        RenderRun run = Render({"--background", picture.string(), "-o", Output()});
        EXPECT_EQ(run.status, 2) << picture;
        EXPECT_TRUE(run.err.starts_with("veshtar: render: bad background ")) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_FALSE(fs::exists(Output()));
    }
    for (const fs::path& made : {text, fifo, folder, huge}) fs::remove(made);
    RenderRun noOutput = Render({"--date", "2026-12-18"});
    EXPECT_EQ(noOutput.status, 2);
    EXPECT_NE(noOutput.err.find("-o"), std::string::npos);
}

TEST_F(RenderCommand, ReportsAnUnwritableFileWithStatusOne) {
    RenderRun run = Render({"--time", "12:00:00", "-o", (dir_ / "missing" / "frame.png").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_TRUE(DirectoryEmpty());
}

// The file replaced keeps what makes it that file: the link to it, its mode; a name of
// the longest length works; "-" is standard output.
TEST_F(RenderCommand, ReplacesFilesInPlaceAndWritesDashToStandardOutput) {
    const std::string target = (dir_ / "target.png").string(), link = (dir_ / "link.png").string();
    ASSERT_EQ(Render({"-o", target}).status, 0);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("target.png", link);
    ASSERT_EQ(Render({"-o", link}).status, 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    const std::string longest = (dir_ / std::string(255, 'n')).string();
    RenderRun run = Render({"-o", longest});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(longest));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);

    RenderRun piped = Render({"-o", "-"});
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_TRUE(piped.out.starts_with("\x89PNG\r\n")) << piped.out.size();
    EXPECT_FALSE(fs::exists("-"));
}

TEST_F(RenderCommand, WritesTheFrameWithStraightAlpha) {
    RenderRun run = Render({"--date", "2026-12-18", "--time", "12:34:56", "-o", Output()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // Cairo premultiplies what it reads; a file written premultiplied would come back
    // darker where the glass is translucent.
    cairo_surface_t* png = cairo_image_surface_create_from_png(Output().c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    FramePixels read = ReadPixels(png);
    cairo_surface_destroy(png);
    FramePixels rendered = RenderWidget();
    ASSERT_EQ(read.width, 330);
    ASSERT_EQ(read.height, 455);
    int far = 0;
    for (size_t i = 0; i < read.argb.size(); ++i) {
        for (int shift : {0, 8, 16, 24}) {
            int a = static_cast<int>(read.argb[i] >> shift & 0xFF);
            int b = static_cast<int>(rendered.argb[i] >> shift & 0xFF);
            if (std::abs(a - b) > 1) ++far;
        }
    }
    EXPECT_EQ(far, 0);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir_), {}).size(), 1u);  // no temporary left
}

TEST_F(RenderCommand, LaysTheFrameOverTheBackgroundAsked) {
    auto readBack = [&] {
        cairo_surface_t* png = cairo_image_surface_create_from_png(Output().c_str());
        FramePixels pixels = ReadPixels(png);
        cairo_surface_destroy(png);
        return pixels;
    };
    const FramePixels frame = RenderWidget();
    // A colour: every pixel opaque, the colour itself where the frame is empty, and
    // the glass blended with it.
    ASSERT_EQ(Render({"--date", "2026-12-18", "--time", "12:34:56", "--background", "#3A6EA5", "-o", Output()})
                  .status,
              0);
    const FramePixels blue = readBack();
    EXPECT_TRUE(std::all_of(blue.argb.begin(), blue.argb.end(), [](uint32_t v) { return v >> 24 == 0xFF; }));
    EXPECT_EQ(blue.argb[2 * 330 + 325], 0xFF3A6EA5u);  // above the tall glass
    const Pixel glass = frame.At(100, 420);
    const Pixel seen = blue.At(100, 420);
    EXPECT_NEAR(seen.b, glass.b + 0xA5 * (255 - glass.a) / 255, 2);
    // A picture smaller than the frame: under the frame where it reaches, and the
    // frame as it is elsewhere.
    const std::string picture = (dir_ / "desk.png").string();
    cairo_surface_t* desk = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 330, 40);
    cairo_t* cr = cairo_create(desk);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(desk, picture.c_str());
    cairo_surface_destroy(desk);
    ASSERT_EQ(Render({"--date", "2026-12-18", "--time", "12:34:56", "--background", picture, "-o", Output()}).status,
              0);
    const FramePixels red = readBack();
    EXPECT_EQ(red.argb[2 * 330 + 325], 0xFFFF0000u);
    EXPECT_EQ(red.argb[200 * 330 + 325], frame.argb[200 * 330 + 325]);
    EXPECT_EQ(red.At(325, 200).a, 0);
}

TEST_F(RenderCommand, RendersTheStateAsked) {
    auto renderTo = [&](std::vector<std::string> args) {
        args.insert(args.end(), {"--date", "2026-12-18", "--time", "12:34:56", "-o", Output()});
        EXPECT_EQ(Render(args).status, 0);
        cairo_surface_t* png = cairo_image_surface_create_from_png(Output().c_str());
        FramePixels pixels = ReadPixels(png);
        cairo_surface_destroy(png);
        return pixels;
    };
    FramePixels none = renderTo({"--panels", "none"});
    EXPECT_EQ(none.At(100, 200).a, 0);
    EXPECT_GT(none.At(100, 5).a, 0);
    FramePixels legendOnly = renderTo({"--panels=legend"});
    EXPECT_EQ(legendOnly.At(100, 200).a, 0);
    EXPECT_GT(legendOnly.At(270, 200).a, 0);
    // The close cross pressed shows its red frame.
    FramePixels pressed = renderTo({"--press", "closeButton"});
    FramePixels plain = renderTo({});
    EXPECT_NE(pressed, plain);
    int red = 0;
    for (int y = 10; y < 27; ++y) {
        for (int x = 188; x < 208; ++x) {
            Pixel p = pressed.At(x, y);
            if (p.r > 150 && p.g < 100) ++red;
        }
    }
    EXPECT_GT(red, 10);
    EXPECT_NE(renderTo({"--hover", "link"}), plain);
    // Saturday 5 December 2026 ends the grid's first row (y 170 to 200); its tooltip's
    // dark panel lies below it, over the grid.
    const FramePixels tooltip = renderTo({"--tooltip", "2026-12-05"});
    const Pixel panel = tooltip.At(192, 205);
    EXPECT_EQ(panel.a, 255);
    EXPECT_LT(panel.r, 0x50);
    EXPECT_LT(panel.b, 0x70);
    EXPECT_NE(tooltip, plain);
    // The menu's list lies at its point on the grid, its submenu's dark glass over the
    // legend, both opaque.
    const FramePixels menu = renderTo({"--menu"});
    for (Pixel p : {menu.At(150, 165), menu.At(172, 300)}) {
        EXPECT_EQ(p.a, 255);
        EXPECT_LT(p.r, 0x50);
    }
    EXPECT_NE(menu, plain);
    EXPECT_NE(renderTo({"--no-ten-fast-days"}), plain);
    EXPECT_NE(renderTo({"--link", "3"}), plain);
}

}  // namespace

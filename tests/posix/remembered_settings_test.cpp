#include "platform/posix/remembered_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

class RememberedSettingsTest : public ::testing::Test {
protected:
    fs::path folder;

    void SetUp() override {
        char name[] = "/tmp/veshtar-remembered-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// A file the widget cannot read (for root, who reads anything: one without any write
// permission) or a read-only one is never written over, however often the widget saves;
// it says so in one line.
TEST_F(RememberedSettingsTest, LeavesAnUnreadableOrReadOnlyFileAsItIs) {
    const std::string kept = "[widget]\nhit_panel = false\n";
    for (const mode_t mode : {mode_t{0000}, mode_t{0444}, mode_t{0400}}) {
        const fs::path path = folder / ("settings-" + std::to_string(mode) + ".ini");
        std::ofstream(path) << kept;
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        RememberedSettings settings(path);
        testing::internal::CaptureStderr();
        settings.Load();
        EXPECT_TRUE(settings.Save("[widget]\nhit_panel = true\n"));
        EXPECT_TRUE(settings.Save("[widget]\nx = 5\n"));
        const std::string told = testing::internal::GetCapturedStderr();
        chmod(path.c_str(), 0600);
        EXPECT_EQ(Contents(path), kept) << std::oct << mode;
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << std::oct << mode << ": " << told;
        EXPECT_NE(told.find(path.string()), std::string::npos) << told;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "a temporary file was left";
        fs::remove(path);
    }
}

// A write that failed reports it, so that the widget tries again; the next one, once the
// folder can take the file, succeeds.
TEST_F(RememberedSettingsTest, AFailedWriteSaysSoAndTheNextOneWrites) {
    const fs::path config = folder / "veshtar";
    std::ofstream(config) << "a file where the folder should be";
    RememberedSettings settings(config / "settings.ini");
    EXPECT_FALSE(settings.Load());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(settings.Save("[widget]\nx = 1\n"));
    EXPECT_FALSE(settings.Save("[widget]\nx = 2\n"));
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    fs::remove(config);
    EXPECT_TRUE(settings.Save("[widget]\nx = 3\n"));
    EXPECT_EQ(Contents(config / "settings.ini"), "[widget]\nx = 3\n");
}

}  // namespace

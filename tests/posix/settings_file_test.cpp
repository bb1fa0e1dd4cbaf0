#include "platform/posix/settings_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "widget/settings.h"

namespace fs = std::filesystem;

// A crash between the temporary file and the rename, when asked: the test process
// kills itself where the rename would have happened.
bool crashAtRename = false;

extern "C" int rename(const char* from, const char* to) noexcept {
    if (crashAtRename) kill(getpid(), SIGKILL);
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    fs::path folder;

    void SetUp() override {
        char name[] = "/tmp/veshtar-settings-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
    }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }

    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> Entries(const fs::path& dir) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
        return names;
    }
};

TEST_F(SettingsFileTest, PathFollowsXdgConfigHome) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::string savedConfig = config ? config : "", savedHome = home ? home : "";
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(SettingsPath(), "/cfg/veshtar/settings.ini");
    setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as XDG asks
    EXPECT_EQ(SettingsPath(), "/home/u/.config/veshtar/settings.ini");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsPath(), "/home/u/.config/veshtar/settings.ini");
    unsetenv("HOME");
    EXPECT_EQ(SettingsPath(), "");
    if (config) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    if (home) setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(SettingsFileTest, WritesWholeIntoMissingFoldersAndReadsBack) {
    const fs::path path = folder / "config" / "veshtar" / "settings.ini";
    ASSERT_EQ(WriteSettingsFile(path, "[widget]\nx = 1\n"), 0);
    ASSERT_EQ(WriteSettingsFile(path, "[widget]\nx = 2\n"), 0);  // over the old one
    const SettingsFileRead read = ReadSettingsFile(path);
    EXPECT_TRUE(read.found);
    EXPECT_EQ(read.error, 0);
    EXPECT_EQ(read.text, "[widget]\nx = 2\n");
    EXPECT_EQ(Entries(path.parent_path()), std::vector<std::string>{"settings.ini"});  // no temporary file left
    EXPECT_EQ(fs::status(path.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(SettingsFileTest, ReadsMissingOddAndHugeFilesSafely) {
    const SettingsFileRead missing = ReadSettingsFile(folder / "none" / "settings.ini");
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.error, 0);

    fs::create_directory(folder / "a-folder");
    const SettingsFileRead aFolder = ReadSettingsFile(folder / "a-folder");
    EXPECT_FALSE(aFolder.found);
    EXPECT_NE(aFolder.error, 0);

    // A FIFO with no writer would block an ordinary open for ever.
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    const SettingsFileRead fifo = ReadSettingsFile(folder / "fifo");
    EXPECT_FALSE(fifo.found);

    std::ofstream(folder / "huge", std::ios::binary) << std::string(10 * 1024 * 1024, '#');
    const SettingsFileRead huge = ReadSettingsFile(folder / "huge");
    EXPECT_TRUE(huge.found);
    EXPECT_EQ(huge.text.size(), MaxSettingsBytes + 1);  // enough to tell it is too large
    EXPECT_EQ(ParseSettings(huge.text).settings, WidgetSettings{});
}

TEST_F(SettingsFileTest, FolderThatTakesNoFilesFailsAndKeepsTheOldFile) {
    // /proc takes no files, whoever asks; a folder without write permission stops all
    // but root.
    EXPECT_NE(WriteSettingsFile("/proc/self/veshtar/settings.ini", "x"), 0);
    EXPECT_NE(WriteSettingsFile("/proc/self/fdinfo/settings.ini", "x"), 0);
    if (geteuid() == 0) return;
    const fs::path path = folder / "settings.ini";
    ASSERT_EQ(WriteSettingsFile(path, "old\n"), 0);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(WriteSettingsFile(path, "new\n"), EACCES);
    EXPECT_EQ(Contents(path), "old\n");
}

TEST_F(SettingsFileTest, CrashBeforeTheRenameLeavesTheOldFileWhole) {
    const fs::path path = folder / "settings.ini";
    const std::string old = "[widget]\nx = 10\ny = 20\n";
    ASSERT_EQ(WriteSettingsFile(path, old), 0);
    EXPECT_EXIT(
        {
            crashAtRename = true;
            WriteSettingsFile(path, std::string(4000, 'n'));
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Contents(path), old);
    // The next write replaces it whole, the crash's temporary file notwithstanding.
    ASSERT_EQ(WriteSettingsFile(path, "[widget]\n"), 0);
    EXPECT_EQ(Contents(path), "[widget]\n");
}

}  // namespace

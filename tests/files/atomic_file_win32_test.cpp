#include <gtest/gtest.h>
#include <windows.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "files/atomic_file.h"

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("atomic_file_test." + std::to_string(GetCurrentProcessId()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Path(const std::string& name) const { return (dir / name).string(); }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
        return names;
    }
    static std::string Read(const std::string& path) {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    }

    fs::path dir;
};

}  // namespace

TEST_F(AtomicFileTest, WritesNewFilesAndReplacesOldOnesWhole) {
    ASSERT_EQ(WriteFileAtomically(Path("new.ics"), "first"), 0);
    EXPECT_EQ(Read(Path("new.ics")), "first");
    ASSERT_EQ(WriteFileAtomically(Path("new.ics"), "2nd"), 0);
    EXPECT_EQ(Read(Path("new.ics")), "2nd");
    EXPECT_EQ(Names(), std::set<std::string>{"new.ics"});
}

TEST_F(AtomicFileTest, FailuresAndDevicesLeaveTheFolderAsItWas) {
    std::ofstream(Path("old")) << "old";
    EXPECT_EQ(WriteFileAtomically(Path("missing\\file"), "x"), ENOENT);
    EXPECT_EQ(WriteFileAtomically("NUL", "into the device"), 0);
    {
        AtomicFile file;  // opened, written, never committed
        ASSERT_EQ(file.Open(Path("old")), 0);
        ASSERT_EQ(file.Write("half"), 0);
    }
    EXPECT_EQ(Read(Path("old")), "old");
    EXPECT_EQ(Names(), std::set<std::string>{"old"});
}

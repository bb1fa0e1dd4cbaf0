#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/x11/atomic_write.h"
#include "platform/x11/autostart_entry.h"

namespace {

namespace fs = std::filesystem;

TEST(ExecArgument, QuotesThePathSoTheSessionRunsItUnchanged) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/usr/bin/veshtar-widget", R"("/usr/bin/veshtar-widget")"},
        {"/home/a b/bin/veshtar-widget", R"("/home/a b/bin/veshtar-widget")"},
        {R"(/opt/"q"/`x`/$HOME)", R"("/opt/\"q\"/\`x\`/\$HOME")"},
        {R"(/opt/back\slash)", R"("/opt/back\\\\slash")"},
        {"/opt/100%/w", R"("/opt/100%%/w")"},
        {"/opt/new\nline", R"("/opt/new\nline")"},
    };
    for (auto [program, expected] : cases) EXPECT_EQ(ExecArgument(program), expected) << program;
}

// Sets or clears an environment variable for one test, restoring it afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AutostartEntryPath, ComesFromXdgConfigHomeElseTheHomeFolder) {
    ScopedVariable home("HOME", "/home/u");
    {
        ScopedVariable config("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(AutostartEntryPath(), "/cfg/autostart/veshtar-widget.desktop");
    }
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/cfg"}) {
        ScopedVariable config("XDG_CONFIG_HOME", ignored);
        EXPECT_EQ(AutostartEntryPath(), "/home/u/.config/autostart/veshtar-widget.desktop") << ignored;
    }
}

std::string Contents(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class AtomicWrite : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "veshtar-write.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(AtomicWrite, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    fs::path target = folder / "entry.desktop";
    std::ofstream(target) << "an older and much longer content than the new one\n";
    EXPECT_EQ(WriteFileAtomically(target.string(), "new\n", 0640), "");
    EXPECT_EQ(Contents(target), "new\n");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(AtomicWrite, ReportsAFolderItCannotWriteIn) {
    std::string target = (folder / "missing" / "entry.desktop").string();
    std::string failure = WriteFileAtomically(target, "x", 0644);
    EXPECT_NE(failure.find("cannot create a file beside " + target), std::string::npos) << failure;
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_F(AtomicWrite, ReportsATargetItCannotReplaceAndRemovesItsTemporaryFile) {
    fs::path target = folder / "entry.desktop";
    fs::create_directory(target);  // rename cannot put a file over a folder
    std::string failure = WriteFileAtomically(target.string(), "x", 0644);
    EXPECT_EQ(failure.rfind("cannot replace " + target.string(), 0), 0u) << failure;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace

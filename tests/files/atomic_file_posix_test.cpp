#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "files/atomic_file.h"

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/atomic_file_test.XXXXXX";
        ASSERT_TRUE(mkdtemp(folder));
        dir = folder;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Path(const std::string& name) const { return dir + "/" + name; }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename());
        return names;
    }
    static std::string Read(const std::string& path) {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    }
    static mode_t Mode(const std::string& path) {
        struct stat info {};
        lstat(path.c_str(), &info);
        return info.st_mode;
    }

    std::string dir;
};

}  // namespace

TEST_F(AtomicFileTest, NewFileGetsTheUmaskedModeAndNothingElseIsLeft) {
    const mode_t mask = umask(0);  // only read: set straight back
    umask(mask);
    ASSERT_EQ(WriteFileAtomically(Path("new.png"), "picture"), 0);
    EXPECT_EQ(Read(Path("new.png")), "picture");
    EXPECT_EQ(Mode(Path("new.png")) & 07777, 0666 & ~mask);
    EXPECT_EQ(Names(), std::set<std::string>{"new.png"});
}

TEST_F(AtomicFileTest, ExistingFileKeepsItsModeAndIsReplacedWhole) {
    for (mode_t mode : {0600, 0640, 0755}) {
        std::ofstream(Path("old")) << "a much longer old content";
        chmod(Path("old").c_str(), mode);
        ASSERT_EQ(WriteFileAtomically(Path("old"), "new"), 0);
        EXPECT_EQ(Read(Path("old")), "new");
        EXPECT_EQ(Mode(Path("old")) & 07777, mode);
    }
    EXPECT_EQ(Names(), std::set<std::string>{"old"});
}

TEST_F(AtomicFileTest, SymlinksAreFollowedAndStay) {
    std::filesystem::create_directory(Path("sub"));
    std::ofstream(Path("sub/target")) << "old";
    chmod(Path("sub/target").c_str(), 0600);
    ASSERT_EQ(symlink("target", Path("sub/relative").c_str()), 0);     // relative to its own folder
    ASSERT_EQ(symlink("sub/relative", Path("chain").c_str()), 0);      // a link to a link
    ASSERT_EQ(symlink("sub/missing", Path("dangling").c_str()), 0);    // to a file not yet there
    ASSERT_EQ(WriteFileAtomically(Path("chain"), "through two links"), 0);
    EXPECT_TRUE(S_ISLNK(Mode(Path("chain"))));
    EXPECT_TRUE(S_ISLNK(Mode(Path("sub/relative"))));
    EXPECT_EQ(Read(Path("sub/target")), "through two links");
    EXPECT_EQ(Mode(Path("sub/target")) & 07777, 0600u);
    ASSERT_EQ(WriteFileAtomically(Path("dangling"), "made"), 0);
    EXPECT_TRUE(S_ISLNK(Mode(Path("dangling"))));
    EXPECT_EQ(Read(Path("sub/missing")), "made");
    ASSERT_EQ(symlink("loop", Path("loop").c_str()), 0);
    EXPECT_EQ(WriteFileAtomically(Path("loop"), "x"), ELOOP);
}

TEST_F(AtomicFileTest, NonRegularTargetsAreWrittenInPlace) {
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = Read(Path("fifo")); });
    EXPECT_EQ(WriteFileAtomically(Path("fifo"), "down the pipe"), 0);
    reader.join();
    EXPECT_EQ(received, "down the pipe");
    EXPECT_TRUE(S_ISFIFO(Mode(Path("fifo"))));

    EXPECT_EQ(WriteFileAtomically("/dev/null", "gone"), 0);
    EXPECT_TRUE(S_ISCHR(Mode("/dev/null")));
    EXPECT_EQ(Names(), std::set<std::string>{"fifo"});
}

TEST_F(AtomicFileTest, DevStdoutWritesToTheDescriptorAsItIs) {
    // Standard output of a child redirected to a file opened for appending: the bytes
    // are appended through the shared descriptor, the file is not replaced.
    std::ofstream(Path("log")) << "kept\n";
    pid_t child = fork();
    if (child == 0) {
        int fd = open(Path("log").c_str(), O_WRONLY | O_APPEND);
        dup2(fd, 1);
        _exit(WriteFileAtomically("/dev/stdout", "added\n") == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Read(Path("log")), "kept\nadded\n");
}

TEST_F(AtomicFileTest, NameOfTheLongestLengthWorks) {
    const std::string longest(255, 'n');
    ASSERT_EQ(WriteFileAtomically(Path(longest), "x"), 0);
    std::ofstream(Path(longest)) << "old";
    ASSERT_EQ(WriteFileAtomically(Path(longest), "y"), 0);
    EXPECT_EQ(Read(Path(longest)), "y");
    EXPECT_EQ(Names(), std::set<std::string>{longest});
}

TEST_F(AtomicFileTest, FailuresLeaveTheFolderAsItWas) {
    std::filesystem::create_directory(Path("folder"));
    std::ofstream(Path("old")) << "old";
    EXPECT_EQ(WriteFileAtomically(Path("missing/file"), "x"), ENOENT);
    EXPECT_EQ(WriteFileAtomically(Path("folder"), "x"), EISDIR);
    {
        AtomicFile file;  // opened, written, never committed
        ASSERT_EQ(file.Open(Path("old")), 0);
        ASSERT_EQ(file.Write("half"), 0);
    }
    EXPECT_EQ(Read(Path("old")), "old");
    EXPECT_EQ((Names()), (std::set<std::string>{"folder", "old"}));
}

TEST_F(AtomicFileTest, KillDuringWritingLeavesTheOldFileAndNoTemporary) {
    std::ofstream(Path("old")) << "old";
    pid_t child = fork();
    if (child == 0) {
        AtomicFile file;
        if (file.Open(Path("old")) != 0 || file.Write(std::string(1 << 20, 'x')) != 0) _exit(1);
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Read(Path("old")), "old");
    EXPECT_EQ(Names(), std::set<std::string>{"old"});
}

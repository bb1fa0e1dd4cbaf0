#include "platform/wayland/instance_lock.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

class RuntimeDir : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/veshtar-lock-test-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        unsetenv("XDG_RUNTIME_DIR");
    }
    // The lock as another process finds it while this one holds it.
    InstanceLock InAnotherProcess(const std::string& display) {
        pid_t child = fork();
        if (child == 0) _exit(static_cast<int>(TakeWaylandInstanceLock(display)));
        int status = 0;
        waitpid(child, &status, 0);
        return static_cast<InstanceLock>(WEXITSTATUS(status));
    }
    std::string dir;
};

}  // namespace

TEST_F(RuntimeDir, NamedAfterTheDisplayInTheRuntimeDirectory) {
    EXPECT_EQ(WaylandLockPath("wayland-1"), dir + "/veshtar-widget-wayland-wayland-1.lock");
    // An absolute socket path becomes one file name.
    EXPECT_EQ(WaylandLockPath("/run/user/1000/wayland-0"),
              dir + "/veshtar-widget-wayland-_run_user_1000_wayland-0.lock");
    // Without one, in the user's private folder in /tmp.
    unsetenv("XDG_RUNTIME_DIR");
    const std::string folder = "/tmp/veshtar-" + std::to_string(getuid());
    EXPECT_EQ(WaylandLockPath("wayland-1"), folder + "/veshtar-widget-wayland-wayland-1.lock");
    struct stat info {};
    ASSERT_EQ(lstat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, getuid());
}

TEST_F(RuntimeDir, OneHolderPerDisplay) {
    EXPECT_EQ(InAnotherProcess("wayland-1"), InstanceLock::Taken);  // freed when that process ended
    ASSERT_EQ(TakeWaylandInstanceLock("wayland-1"), InstanceLock::Taken);
    EXPECT_EQ(InAnotherProcess("wayland-1"), InstanceLock::HeldByOther);
    EXPECT_EQ(InAnotherProcess("wayland-2"), InstanceLock::Taken);
}

TEST_F(RuntimeDir, NeverThroughASymbolicLink) {
    ASSERT_EQ(symlink("/tmp/elsewhere", WaylandLockPath("wayland-1").c_str()), 0);
    EXPECT_EQ(TakeWaylandInstanceLock("wayland-1"), InstanceLock::Unavailable);
    EXPECT_FALSE(std::filesystem::exists("/tmp/elsewhere"));
}

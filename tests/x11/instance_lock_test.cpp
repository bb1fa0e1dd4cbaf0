#include "platform/x11/instance_lock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

// One lock per display, whichever screen a copy is started on; a dot in the host's
// name stays.
TEST(InstanceLockPath, NamedAfterTheDisplayWithoutItsScreen) {
    setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
    EXPECT_EQ(InstanceLockPath(":0"), "/run/user/1000/veshtar-widget-:0.lock");
    EXPECT_EQ(InstanceLockPath(":0.1"), "/run/user/1000/veshtar-widget-:0.lock");
    EXPECT_EQ(InstanceLockPath("host.example:10.2"), "/run/user/1000/veshtar-widget-host.example:10.lock");
    EXPECT_EQ(InstanceLockPath("a/b:1"), "/run/user/1000/veshtar-widget-a_b:1.lock");
    unsetenv("XDG_RUNTIME_DIR");
}

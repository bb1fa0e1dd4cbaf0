// The frame's put and the wait on the connection, against an Xvfb of the tests' own.
#include <X11/Xatom.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/x11/event_queue.h"
#include "platform/x11/frame_output.h"
#include "platform/x11/x11_window.h"

namespace {

// Xvfb on a display it picks itself (it writes the number to the pipe once it listens).
class XServer {
public:
    XServer() {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that crashed takes its server with it
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-nolisten", "tcp", "-screen", "0",
                   "640x480x24", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        char c;
        while (read(ready[0], &c, 1) == 1 && c != '\n') number_ += c;
        close(ready[0]);
    }
    ~XServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    std::string Display() const { return ":" + number_; }

private:
    pid_t pid_ = -1;
    std::string number_;
};

class EventQueue : public testing::Test {
protected:
    void SetUp() override {
        x11.display = XOpenDisplay(server.Display().c_str());
        ASSERT_NE(x11.display, nullptr) << "no Xvfb on " << server.Display();
        x11.connection = XGetXCBConnection(x11.display);
        x11.screen = DefaultScreen(x11.display);
        x11.root = RootWindow(x11.display, x11.screen);
        x11.depth = DefaultDepth(x11.display, x11.screen);
        x11.window = XCreateSimpleWindow(x11.display, x11.root, 0, 0, 64, 64, 0, 0, 0);
        x11.gc = XCreateGC(x11.display, x11.window, 0, nullptr);
        XSync(x11.display, False);
        ASSERT_EQ(PendingEvents(x11), 0);
    }
    void TearDown() override {
        if (!x11.display) return;
        if (x11.gc) XFreeGC(x11.display, x11.gc);
        XCloseDisplay(x11.display);
    }

    // Eight opaque pixels of a 4 x 2 frame, put on the window.
    void PutTick() {
        const std::vector<uint32_t> frame(8, 0xFF336699u);
        PutPixels(x11, frame.data(), 16, Rect{0, 0, 4, 2});
    }

    bool SocketReadable() {
        pollfd socket{ConnectionNumber(x11.display), POLLIN, 0};
        return poll(&socket, 1, 0) == 1;
    }

    XServer server;
    X11Window x11;
};

TEST_F(EventQueue, AnIdleTicksPutIsWrittenWithoutReading) {
    const uint64_t written = xcb_total_written(x11.connection), read = xcb_total_read(x11.connection);
    PutTick();
    EXPECT_TRUE(FlushedWithNothingUnread(x11));
    EXPECT_EQ(xcb_total_written(x11.connection), written + 24 + 8 * 4);  // the put's header and pixels
    EXPECT_EQ(xcb_total_read(x11.connection), read);
    // And again on the next tick.
    PutTick();
    EXPECT_TRUE(FlushedWithNothingUnread(x11));
}

TEST_F(EventQueue, AnEventReadWhileThePutWasWrittenIsNotLeftInTheQueue) {
    // Another client's message reaches the socket before the tick writes its put: xcb
    // reads it while it writes, and the socket then shows nothing to poll.
    Display* other = XOpenDisplay(server.Display().c_str());
    ASSERT_NE(other, nullptr);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = x11.window;
    message.xclient.message_type = XA_PRIMARY;
    message.xclient.format = 32;
    XSendEvent(other, x11.window, False, NoEventMask, &message);
    XSync(other, False);
    pollfd socket{ConnectionNumber(x11.display), POLLIN, 0};
    ASSERT_EQ(poll(&socket, 1, 5000), 1);

    PutTick();
    const bool mayWait = FlushedWithNothingUnread(x11);
    const bool readable = SocketReadable();
    EXPECT_TRUE(!mayWait || readable) << "poll would sleep with the message in xcb's queue";
    EXPECT_EQ(PendingEvents(x11), 1);
    XCloseDisplay(other);
}

TEST_F(EventQueue, ARoundTripOrAnXlibRequestAfterThePutTakesXPending) {
    PutTick();
    Window focus;
    int revert;
    XGetInputFocus(x11.display, &focus, &revert);  // a reply read: events may have come with it
    EXPECT_FALSE(FlushedWithNothingUnread(x11));
    EXPECT_EQ(PendingEvents(x11), 0);

    PutTick();
    XNoOp(x11.display);  // held by Xlib until a flush
    const uint64_t written = xcb_total_written(x11.connection);
    EXPECT_FALSE(FlushedWithNothingUnread(x11));
    EXPECT_EQ(PendingEvents(x11), 0);
    EXPECT_EQ(xcb_total_written(x11.connection), written + 4);
}

TEST_F(EventQueue, APutLongerThanOneRequestGoesInBands) {
    // More pixels than the longest request the server takes (16 MiB with BIG-REQUESTS),
    // an area of a wider frame, read back whole.
    const uint32_t longest = xcb_get_maximum_request_length(x11.connection) * 4;
    const int width = 2100, height = static_cast<int>(longest / (width * 4)) + 10, stride = width + 3;
    const Pixmap target = XCreatePixmap(x11.display, x11.root, width, height, x11.depth);
    x11.window = target;  // any drawable of the depth takes the put
    std::vector<uint32_t> frame(static_cast<size_t>(stride) * height);
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    PutPixels(x11, frame.data(), stride * 4, Rect{0, 0, width, height});
    XImage* image = XGetImage(x11.display, target, 0, 0, width, height, AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            wrong += (XGetPixel(image, x, y) & 0xFFFFFF) != (frame[static_cast<size_t>(y) * stride + x] & 0xFFFFFF);
    EXPECT_EQ(wrong, 0);
    XDestroyImage(image);
}

}  // namespace

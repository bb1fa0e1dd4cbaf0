#include "platform/win32/notification_icon.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include <string>

namespace {

// Whether the shell holds an icon of the window: it changes only an icon it has.
bool ShellHasIcon(HWND window) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = 1;
    data.uFlags = NIF_TIP;
    wcscpy(data.szTip, L"Veshtar");
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

class NotificationIconTest : public ::testing::Test {
protected:
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, instance, nullptr);
    NotificationIcon icon;

    void TearDown() override {
        icon.Show(window, instance, false);
        DestroyWindow(window);
    }
};

TEST_F(NotificationIconTest, IsThereOnlyWhileAskedFor) {
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(ShellHasIcon(window));
    EXPECT_TRUE(icon.Show(window, instance, true));
    EXPECT_TRUE(ShellHasIcon(window));
    EXPECT_TRUE(icon.Show(window, instance, true));  // already there
    EXPECT_TRUE(icon.Show(window, instance, false));
    EXPECT_FALSE(ShellHasIcon(window));
}

TEST_F(NotificationIconTest, ShowsTheTextsAsABalloonCutToItsFields) {
    ASSERT_NE(window, nullptr);
    const Notification reminder{"明天 3月3日 正月十五：农历正月十五日、三元日之农历正月十五日 等4条",
                                "2026年3月3日 星期二 · 农历丙午马年正月十五\n严重程度：顶级（黑色），合计 11", true};
    EXPECT_TRUE(icon.Balloon(window, instance, reminder));  // the icon comes with it
    EXPECT_TRUE(ShellHasIcon(window));
    // Longer than the balloon's fields, ending in characters beyond the first plane at the
    // cut: cut at a whole character, still shown.
    std::string longTitle, longBody;
    for (int i = 0; i < 100; ++i) longTitle += "\xF0\xA0\x80\x80";  // U+20000, two UTF-16 units
    for (int i = 0; i < 300; ++i) longBody += "十";
    EXPECT_TRUE(icon.Balloon(window, instance, Notification{longTitle, longBody, false}));
}

}  // namespace

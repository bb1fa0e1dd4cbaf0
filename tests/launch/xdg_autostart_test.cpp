#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/launch/xdg_autostart_entry.h"

namespace {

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

TEST(AutostartEntryText, TriesTheProgramBeforeStartingIt) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/usr/bin/veshtar-widget", "/usr/bin/veshtar-widget"},
        {"/home/a b/100%/veshtar-widget", "/home/a b/100%/veshtar-widget"},
        {R"(/opt/back\slash)", R"(/opt/back\\slash)"},
        {"/opt/new\nline\tand\rreturn", R"(/opt/new\nline\tand\rreturn)"},
    };
    for (auto [program, value] : cases) {
        EXPECT_EQ(StringValue(program), value) << program;
        const std::string text = AutostartEntryText(program);
        EXPECT_NE(text.find("\nTryExec=" + std::string(value) + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\nExec=" + ExecArgument(program) + "\n"), std::string::npos) << text;
    }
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

}  // namespace

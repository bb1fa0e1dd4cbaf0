// Runs the built veshtar as a user does and checks what it prints and how it exits.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Outcome {
    int status = -1;  // the wait status
    std::string out;
    std::string err;
    bool exitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
};

std::string ReadAll(int fd) {
    std::string text;
    char block[1 << 16];
    for (ssize_t n; (n = read(fd, block, sizeof block)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;  // EIO: a terminal's other end has closed
        }
        text.append(block, static_cast<size_t>(n));
    }
    return text;
}

std::vector<char*> Environment(const std::vector<std::string>& extra, std::vector<std::string>& keep) {
    keep = extra;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry(*e);
        if (entry.starts_with("NO_COLOR=")) continue;
        // The messages in English, whatever the language of the one who runs the tests.
        if (entry.starts_with("LANGUAGE=") || entry.starts_with("LC_ALL=") || entry.starts_with("LC_MESSAGES=") ||
            entry.starts_with("LANG="))
            continue;
        keep.emplace_back(*e);
    }
    std::vector<char*> env;
    for (std::string& entry : keep) env.push_back(entry.data());
    env.push_back(nullptr);
    return env;
}

// Runs veshtar with args; its stdout goes to outFd when given (the caller reads it
// or not), else to a pipe that is read into the result. NO_COLOR and the language are
// taken out of the environment, extraEnv put in.
Outcome Veshtar(std::vector<std::string> args, int outFd = -1,
            const std::vector<std::string>& extraEnv = {}) {
    int outPipe[2] = {-1, -1};
    int errPipe[2];
    if (outFd < 0 && pipe(outPipe) != 0) return {};
    if (pipe(errPipe) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outFd >= 0 ? outFd : outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    if (outFd < 0) posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);

    args.insert(args.begin(), VESHTAR_EXE);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore;
    std::vector<char*> env = Environment(extraEnv, envStore);

    Outcome run;
    pid_t pid;
    int spawned = posix_spawn(&pid, VESHTAR_EXE, &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (outFd < 0) close(outPipe[1]);
    close(errPipe[1]);
    if (spawned == 0) {
        // stderr carries at most one line, which fits the pipe: reading stdout first
        // cannot block the program.
        if (outFd < 0) run.out = ReadAll(outPipe[0]);
        run.err = ReadAll(errPipe[0]);
        waitpid(pid, &run.status, 0);
    }
    if (outFd < 0) close(outPipe[0]);
    close(errPipe[0]);
    return run;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

constexpr std::string_view ElementaryJson =
    R"({"date":"2017-02-11","weekday":6,"lunar":{"year":2017,"month":1,"day":15,"leap":false,"monthDays":29},)"
    R"("names":{"weekday":"星期六","lunarMonth":"正月","lunarDay":"十五","year":"丁酉鸡年","sexagenaryDay":"己巳日"},)"
    R"("term":null,"festivals":["元宵节"],"label":{"text":"元宵节","kind":"festival"},"holiday":null,)"
    R"("hits":[{"name":"农历正月十五日","consequence":"减寿,夺纪","family":"monthly-days","points":5},)"
    R"({"name":"三元日之农历正月十五日","consequence":"减寿五年","family":"three-prime-days","points":3})";

}  // namespace

TEST(VeshtarDay, PrintsTheJsonObjectOfADate) {
    Outcome on = Veshtar({"day", "2017-02-11", "--json"});
    EXPECT_TRUE(on.exitedWith(0));
    EXPECT_EQ(on.err, "");
    EXPECT_EQ(on.out, std::string(ElementaryJson) +
                          R"(,{"name":"十斋日","consequence":"诸罪结集定其轻重","family":"ten-fast-days","points":1}],)"
                          R"("total":9,"severity":7,"tenFastDays":true})"
                          "\n");

    Outcome off = Veshtar({"day", "--no-ten-fast-days", "2017-02-11", "--json"});
    EXPECT_TRUE(off.exitedWith(0));
    EXPECT_EQ(off.out, std::string(ElementaryJson) + R"(],"total":8,"severity":7,"tenFastDays":false})" "\n");
}

TEST(VeshtarDay, JsonCarriesTermLeapMonthAndBothFestivals) {
    // 4 February 2019 is 除夕 and 立春; 1 October 2020 is 中秋节 and 国庆节;
    // 1 August 2017 lies in the leap month after month 6.
    std::string term = Veshtar({"day", "2019-02-04", "--json"}).out;
    EXPECT_NE(term.find(R"("term":{"number":3,"name":"立春"},"festivals":["除夕"],"label":{"text":"立春","kind":"solarTerm"})"),
              std::string::npos) << term;
    std::string both = Veshtar({"day", "2020-10-01", "--json"}).out;
    EXPECT_NE(both.find(R"("festivals":["中秋节","国庆节"],"label":{"text":"国庆节","kind":"festival"})"),
              std::string::npos) << both;
    std::string leap = Veshtar({"day", "2017-08-01", "--json"}).out;
    EXPECT_NE(leap.find(R"("lunar":{"year":2017,"month":6,"day":10,"leap":true,"monthDays":30})"),
              std::string::npos) << leap;
    EXPECT_NE(leap.find(R"("lunarMonth":"闰六月")"), std::string::npos) << leap;
}

// Five terms the table once put a day off: each on the day of its instant, the page of
// the day before and after naming no term.
TEST(VeshtarDay, ShowsTheTermsOnTheDayOfTheirInstant) {
    struct Case { const char *before, *day, *after, *term; };
    const Case cases[] = {
        {"1904-10-08", "1904-10-09", "1904-10-10", "寒露"}, {"1912-11-21", "1912-11-22", "1912-11-23", "小雪"},
        {"1913-09-22", "1913-09-23", "1913-09-24", "秋分"}, {"1977-05-04", "1977-05-05", "1977-05-06", "立夏"},
        {"2049-04-18", "2049-04-19", "2049-04-20", "谷雨"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(Veshtar({"day", c.day}).out.find(std::string("节气 ") + c.term + "\n"), std::string::npos) << c.day;
        for (const char* neighbour : {c.before, c.after})
            EXPECT_NE(Veshtar({"day", neighbour}).out.find("节气 无\n"), std::string::npos) << neighbour;
    }
}

TEST(VeshtarDay, PrintsTheAlmanacPage) {
    Outcome run = Veshtar({"day", "2017-02-11"});
    EXPECT_TRUE(run.exitedWith(0));
    EXPECT_EQ(run.out,
              "公历 2017年02月11日 星期六\n"
              "农历 丁酉鸡年 正月小 十五\n"
              "干支 己巳日\n"
              "节气 无\n"
              "节日 元宵节\n"
              "标签 元宵节\n"
              "禁忌 3条\n"
              "  ● 农历正月十五日--减寿,夺纪\n"
              "  ● 三元日之农历正月十五日--减寿五年\n"
              "  ● 十斋日--诸罪结集定其轻重\n"
              "合计 9  等级 7 黑\n"
              "十斋日 计入\n");

    // The first day of the range: lunar 1900, a rule without a consequence.
    std::string first = Veshtar({"day", "1901-01-01"}).out;
    EXPECT_NE(first.find("农历 庚子鼠年 十一月小 十一\n"), std::string::npos) << first;
    EXPECT_NE(first.find("  ● 二至之月之大雪\n"), std::string::npos) << first;
    std::string leap = Veshtar({"day", "2017-08-01", "--no-ten-fast-days"}).out;
    EXPECT_NE(leap.find("农历 丁酉鸡年 闰六月大 初十\n"), std::string::npos) << leap;
    EXPECT_NE(leap.find("合计 5  等级 5 橙\n十斋日 不计\n"), std::string::npos) << leap;
}

TEST(VeshtarDay, WithoutADateShowsToday) {
    Outcome run = Veshtar({"day", "--json"});
    EXPECT_TRUE(run.exitedWith(0));
    std::time_t now = std::time(nullptr);
    char today[16];
    std::strftime(today, sizeof today, "%Y-%m-%d", std::localtime(&now));
    EXPECT_TRUE(run.out.starts_with(std::string("{\"date\":\"") + today)) << run.out;
}

// A clock outside the range: today's page and month show the range's nearest end, and
// stderr says so; a date given is shown without a word.
TEST(VeshtarDay, SaysWhenTheClockIsOutsideTheRange) {
    const std::vector<std::string> in2051 = {"LD_PRELOAD=" FIXED_CLOCK_LIBRARY, "FIXED_CLOCK=2561500800", "TZ=UTC",
                                             "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=1"};  // 2051-03-04
    Outcome day = Veshtar({"day"}, -1, in2051);
    EXPECT_TRUE(day.exitedWith(0));
    EXPECT_TRUE(day.out.starts_with("公历 2050年12月31日")) << day.out;
    EXPECT_EQ(day.err, "veshtar: the clock's date 2051-03-04 is outside 1901-01-01 to 2050-12-31; showing 2050-12-31\n");
    Outcome month = Veshtar({"month"}, -1, in2051);
    EXPECT_TRUE(month.exitedWith(0));
    EXPECT_NE(month.out.find("[31]"), std::string::npos) << month.out;
    EXPECT_EQ(month.err, day.err);
    Outcome given = Veshtar({"day", "2017-02-11"}, -1, in2051);
    EXPECT_TRUE(given.exitedWith(0));
    EXPECT_EQ(given.err, "");

    std::vector<std::string> in1900 = in2051;
    in1900[1] = "FIXED_CLOCK=-2208945600";  // 1900-01-01 12:00 UTC
    Outcome before = Veshtar({"day", "--json"}, -1, in1900);
    EXPECT_TRUE(before.exitedWith(0));
    EXPECT_TRUE(before.out.starts_with(R"({"date":"1901-01-01")")) << before.out;
    EXPECT_EQ(before.err, "veshtar: the clock's date 1900-01-01 is outside 1901-01-01 to 2050-12-31; showing 1901-01-01\n");

    std::vector<std::string> inRange = in2051;
    inRange[1] = "FIXED_CLOCK=1486771200";  // 2017-02-11 00:00 UTC
    Outcome today = Veshtar({"day", "--json"}, -1, inRange);
    EXPECT_TRUE(today.out.starts_with(R"({"date":"2017-02-11")")) << today.out;
    EXPECT_EQ(today.err, "");
}

TEST(VeshtarMonth, PrintsThePlainGridWhenNotATerminal) {
    Outcome run = Veshtar({"month", "2017-02-11", "--no-holidays"});
    EXPECT_TRUE(run.exitedWith(0));
    EXPECT_EQ(run.out,
              "                       2017年02月\n"
              "  日      一      二      三      四      五      六\n"
              "                          01      02      03      04\n"
              "                         初五    初六    立春    初八\n"
              "  05      06      07      08      09      10     [11]\n"
              " 初九    初十    十一    十二    十三    十四   元宵节\n"
              "  12      13      14      15      16      17      18\n"
              " 十六    十七   情人节   十九    二十    廿一    雨水\n"
              "  19      20      21      22      23      24      25\n"
              " 廿三    廿四    廿五    廿六    廿七    廿八    廿九\n"
              "  26      27      28\n"
              " 二月    初二    初三\n"
              "等级 白0 绿1 蓝2 紫3 粉4 橙5 红6 黑7+\n");
    // Without a day nothing is marked.
    EXPECT_EQ(Veshtar({"month", "2017-02", "--no-holidays"}).out.find('['), std::string::npos);
}

TEST(VeshtarMonth, ColoursATerminalUnlessNoColorIsSetOrItIsDumb) {
    int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    auto runOnTerminal = [&](const std::vector<std::string>& env) {
        int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
        Outcome run = Veshtar({"month", "2017-02-11"}, terminal, env);
        close(terminal);
        // The program has ended: what it wrote waits in the terminal's buffer.
        char block[4096];
        for (ssize_t n; (n = read(master, block, sizeof block)) > 0;) {
            run.out.append(block, static_cast<size_t>(n));
        }
        return run;
    };
    Outcome coloured = runOnTerminal({"TERM=xterm-256color"});
    EXPECT_TRUE(coloured.exitedWith(0));
    EXPECT_NE(coloured.out.find("\x1b[38;2;0;0;0;48;2;211;211;211m11"), std::string::npos) << coloured.out;
    // The variables given come before the inherited ones, and the first of a name counts.
    for (const std::vector<std::string>& env : {std::vector<std::string>{"NO_COLOR=1", "TERM=xterm-256color"},
                                                 std::vector<std::string>{"TERM=dumb"}}) {
        Outcome plain = runOnTerminal(env);
        EXPECT_TRUE(plain.exitedWith(0));
        EXPECT_NE(plain.out.find("[11]"), std::string::npos) << env[0] << plain.out;
        EXPECT_EQ(plain.out.find('\x1b'), std::string::npos) << env[0] << plain.out;
    }
    close(master);
}

TEST(VeshtarRange, ListsEveryDayOfTheWholeRangeInOrder) {
    Outcome run = Veshtar({"range", "1901-01-01", "2050-12-31", "--json"});
    EXPECT_TRUE(run.exitedWith(0));
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 54787u);
    std::chrono::sys_days day = std::chrono::year{1901} / 1 / 1;
    for (const std::string& line : lines) {
        std::chrono::year_month_day date{day};
        char expected[32];
        std::snprintf(expected, sizeof expected, "{\"date\":\"%04d-%02u-%02u\"", int(date.year()),
                      unsigned(date.month()), unsigned(date.day()));
        ASSERT_TRUE(line.starts_with(expected)) << line;
        ASSERT_TRUE(line.ends_with("}")) << line;
        day += std::chrono::days{1};
    }
}

TEST(VeshtarRange, MatchesDayAndListsSummariesWithoutJson) {
    EXPECT_EQ(Veshtar({"range", "2017-02-11", "2017-02-11", "--json"}).out,
              Veshtar({"day", "2017-02-11", "--json"}).out);
    Outcome run = Veshtar({"range", "2017-07-22", "2017-07-23"});
    EXPECT_TRUE(run.exitedWith(0));
    EXPECT_EQ(run.out,
              "2017-07-22 星期六 六月廿九 大暑 6 红\n"
              "2017-07-23 星期日 闰六月初一 六月 10 黑\n");
}

TEST(Veshtar, HelpAndVersionSucceed) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--help"}, {"day", "--help"},
                                          {"month", "--help"}, {"range", "--help"},
                                          {"ics", "--help"}, {"holidays", "--help"}}) {
        Outcome run = Veshtar(args);
        EXPECT_TRUE(run.exitedWith(0)) << args.back();
        EXPECT_TRUE(run.out.starts_with("Usage: veshtar")) << run.out;
        EXPECT_EQ(run.err, "");
    }
    Outcome version = Veshtar({"--version"});
    EXPECT_TRUE(version.exitedWith(0));
    EXPECT_EQ(version.out, "veshtar " VESHTAR_VERSION "\n");
}

// The conventions of a command line: no command is today's page, help COMMAND is
// COMMAND --help, -V is --version, "--" ends the options, -o - is standard output.
TEST(Veshtar, FollowsTheCommandLineConventions) {
    EXPECT_EQ(Veshtar({}).out, Veshtar({"day"}).out);
    EXPECT_TRUE(Veshtar({}).exitedWith(0));
    EXPECT_EQ(Veshtar({"help"}).out, Veshtar({"--help"}).out);
    for (std::string command : {"day", "month", "range", "ics", "holidays", "render"}) {
        Outcome help = Veshtar({"help", command});
        EXPECT_TRUE(help.exitedWith(0)) << command;
        EXPECT_EQ(help.out, Veshtar({command, "--help"}).out) << command;
        EXPECT_TRUE(help.out.starts_with("Usage: veshtar " + command)) << command;
    }
    EXPECT_EQ(Veshtar({"-V"}).out, "veshtar " VESHTAR_VERSION "\n");
    EXPECT_EQ(Veshtar({"day", "--json", "--", "2017-02-11"}).out, Veshtar({"day", "2017-02-11", "--json"}).out);
    EXPECT_EQ(Veshtar({"range", "--", "2017-02-11", "2017-02-12"}).out, Veshtar({"range", "2017-02-11", "2017-02-12"}).out);

    const std::vector<std::string> env = {"SOURCE_DATE_EPOCH=0"};
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("veshtar-dash-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string here = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    Outcome toStdout = Veshtar({"ics", "2017-01-01", "2017-01-31", "-o", "-"}, -1, env);
    Outcome plain = Veshtar({"ics", "2017-01-01", "2017-01-31"}, -1, env);
    Outcome afterEnd = Veshtar({"ics", "-o", "-", "--", "2017-01-01", "2017-01-31"}, -1, env);
    std::filesystem::current_path(here);
    EXPECT_TRUE(toStdout.exitedWith(0));
    EXPECT_TRUE(toStdout.out.starts_with("BEGIN:VCALENDAR"));
    EXPECT_EQ(toStdout.out, plain.out);
    EXPECT_EQ(afterEnd.out, plain.out);
    EXPECT_FALSE(std::filesystem::exists(dir / "-"));
    std::filesystem::remove_all(dir);
}

TEST(Veshtar, RefusesBadInputWithOneLineAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string named;  // what the error line must name
    };
    const std::string dates = "YYYY-MM-DD from 1901-01-01 to 2050-12-31";
    const Case cases[] = {
        {{"help", "week"}, "help: unknown command 'week'"},
        {{"help", "day", "month"}, "help: unexpected argument 'month'"},
        {{"day", "--", "--json"}, "bad date '--json'"},
        {{"day", "--", "2017-02-11", "2017-02-12"}, "unexpected argument '2017-02-12'"},
        {{"ics", "--", "2017-01-01", "2017-01-02", "-o"}, "unexpected argument '-o'"},
        {{""}, "unknown command ''"},
        {{"week"}, "unknown command 'week'"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"day", "2017-02-29"}, "'2017-02-29'; expected " + dates},
        {{"day", "2017-13-01"}, "'2017-13-01'"},
        {{"day", "2017-02-11x"}, "'2017-02-11x'"},
        {{"day", ""}, "bad date ''"},
        {{"day", "1900-12-31"}, "'1900-12-31'; expected " + dates},
        {{"day", "2051-01-01"}, "'2051-01-01'"},
        {{"day", "2017-02-11\nsecond line"}, "'2017-02-11?second line'"},
        {{"day", "2017-02-11", "2017-02-12"}, "unexpected argument '2017-02-12'"},
        {{"day", "--jsn"}, "unknown option '--jsn'"},
        {{"month", "2017-13"}, "'2017-13'; expected YYYY-MM or YYYY-MM-DD"},
        {{"month", "2017-02-30"}, "'2017-02-30'"},
        {{"month", "--json"}, "unknown option '--json'"},
        {{"range"}, "missing FROM and TO"},
        {{"range", "2017-02-01", "--json"}, "missing TO"},
        {{"range", "2017-03-01", "2017-02-01", "--json"}, "FROM 2017-03-01 is after TO 2017-02-01"},
        {{"range", "1900-12-31", "2017-01-01"}, "FROM date '1900-12-31'"},
        {{"range", "2017-01-01", "2051-01-01"}, "TO date '2051-01-01'"},
        {{"range", "2017-01-01", "2017-01-02", "2017-01-03"}, "unexpected argument '2017-01-03'"},
        {{"day", "--help", "--bogus"}, "unknown option '--bogus'"},
        {{"day", "--monday"}, "unknown option '--monday'; options are --json, --no-ten-fast-days, --no-holidays"},
        {{"day", "--labels"}, "option '--labels' needs a value"},
        {{"month", "2026-02", "--labels", "modern"}, "bad labels 'modern'; expected classic or common"},
        {{"range", "2026-02-01", "2026-02-02", "--labels=Common"}, "bad labels 'Common'"},
        {{"ics", "2026-02-01", "2026-02-02", "--labels", ""}, "bad labels ''"},
        {{"holidays", "remove"}, "'remove' is not an action; expected none or add FILE.json"},
        {{"holidays", "add"}, "missing FILE.json"},
        {{"holidays", "add", "/nonexistent/2028.json"}, "'/nonexistent/2028.json': no such file"},
        {{"holidays", "add", "a.json", "b.json"}, "unexpected argument 'b.json'"},
    };
    for (const Case& c : cases) {
        std::string shown = c.args.empty() ? "(none)" : c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
        Outcome run = Veshtar(c.args);
        EXPECT_TRUE(run.exitedWith(2)) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_TRUE(run.err.starts_with("veshtar: ")) << shown << ": " << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << ": " << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << shown << ": " << run.err;
    }
}

// The same dates with both labels, in every command that prints them: the label, and
// with common labels 腊八 and 小年 among the festivals; the rules' names stay.
TEST(Veshtar, TheCommonLabels) {
    struct Case {
        const char* date;
        const char* classic;
        const char* common;
    };
    const Case cases[] = {
        {"2025-07-25", R"("label":{"text":"六月","kind":"plain"})", R"("label":{"text":"闰六月","kind":"plain"})"},
        {"2025-06-25", R"("label":{"text":"六月","kind":"plain"})", R"("label":{"text":"六月","kind":"plain"})"},
        {"2026-01-19", R"("label":{"text":"十二月","kind":"plain"})", R"("label":{"text":"腊月","kind":"plain"})"},
        {"2026-01-26", R"("festivals":[])", R"("festivals":["腊八"])"},
        {"2026-02-10", R"("festivals":[])", R"("festivals":["小年"])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        const Outcome classic = Veshtar({"day", c.date, "--json"});
        const Outcome given = Veshtar({"day", c.date, "--json", "--labels", "classic"});
        const Outcome common = Veshtar({"day", c.date, "--json", "--labels=common"});
        ASSERT_TRUE(classic.exitedWith(0) && common.exitedWith(0));
        EXPECT_EQ(given.out, classic.out);
        EXPECT_NE(classic.out.find(c.classic), std::string::npos) << classic.out;
        EXPECT_NE(common.out.find(c.common), std::string::npos) << common.out;
        EXPECT_EQ(Veshtar({"range", c.date, c.date, "--json", "--labels", "common"}).out, common.out);
        // The hits are the rules' own, whatever the labels.
        EXPECT_EQ(classic.out.substr(classic.out.find(R"("hits")")), common.out.substr(common.out.find(R"("hits")")));
    }
    EXPECT_NE(Veshtar({"month", "2025-07", "--labels", "common"}).out.find("闰六月"), std::string::npos);
    EXPECT_EQ(Veshtar({"month", "2025-07"}).out.find("闰六月"), std::string::npos);
    EXPECT_NE(Veshtar({"day", "2026-01-26", "--labels", "common"}).out.find("腊八"), std::string::npos);
    const std::string ics = Veshtar({"ics", "2026-01-26", "2026-01-26", "--labels", "common"}).out;
    EXPECT_NE(ics.find("腊八"), std::string::npos);
}

// Only drawing needs the window libraries: the printing commands start without them, and
// render still answers as before, through the program beside veshtar.
TEST(Veshtar, LoadsCairoPangoAndGlibOnlyToRender) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--version"}, {"day", "2017-02-11", "--json"},
                                          {"month", "2017-02"}, {"range", "2017-02-01", "2017-02-03"}}) {
        Outcome run = Veshtar(args, -1, {"LD_DEBUG=libs"});
        EXPECT_TRUE(run.exitedWith(0)) << args[0];
        for (const char* library : {"libcairo", "libpango", "libglib", "libgobject"})
            EXPECT_EQ(run.err.find(library), std::string::npos) << args[0] << " loads " << library;
    }
    const std::string frame = testing::TempDir() + "veshtar-cli-frame.png";
    Outcome drawn = Veshtar({"render", "--date", "2017-02-11", "--time", "08:30:00", "-o", frame});
    EXPECT_TRUE(drawn.exitedWith(0)) << drawn.err;
    std::FILE* png = std::fopen(frame.c_str(), "rb");
    ASSERT_NE(png, nullptr);
    unsigned char signature[8] = {};
    EXPECT_EQ(std::fread(signature, 1, 8, png), 8u);
    std::fclose(png);
    std::remove(frame.c_str());
    EXPECT_EQ(std::string(reinterpret_cast<char*>(signature), 4), "\x89PNG");
    Outcome refused = Veshtar({"render", "--date", "2017-02-30", "-o", frame});
    EXPECT_TRUE(refused.exitedWith(2));
    EXPECT_TRUE(refused.err.starts_with("veshtar: render: ")) << refused.err;
}

TEST(Veshtar, FailsWhenTheOutputCannotBeWritten) {
    int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    for (std::vector<std::string> args : {std::vector<std::string>{"range", "1901-01-01", "2050-12-31", "--json"},
                                          {"day", "2017-02-11"}, {"--help"}}) {
        Outcome run = Veshtar(args, full);
        EXPECT_TRUE(run.exitedWith(1)) << args[0];
        EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
    }
    close(full);

    // A reader that has gone away: the program must not report success.
    int reader[2];
    ASSERT_EQ(pipe(reader), 0);
    close(reader[0]);
    Outcome run = Veshtar({"range", "1901-01-01", "2050-12-31", "--json"}, reader[1]);
    close(reader[1]);
    EXPECT_FALSE(run.exitedWith(0));
}

namespace {

// A fresh folder for the files of one test, removed with everything in it.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "veshtar-test-XXXXXX").string();
        path = mkdtemp(name.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    size_t Entries() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(path), {}));
    }
};

}  // namespace

TEST(VeshtarIcs, RefusesBadArgumentsWithOneLineAndWritesNothing) {
    struct Case {
        std::vector<std::string> args;  // FILE stands for a file in the scratch folder
        std::string named;              // what the error line must name
        std::string epoch = "1700000000";
    };
    const Case cases[] = {
        {{"ics", "-o", "FILE"}, "missing FROM and TO"},
        {{"ics", "2017-01-01", "-o", "FILE"}, "missing TO"},
        {{"ics", "2017-02-01", "2017-01-01", "-o", "FILE"}, "FROM 2017-02-01 is after TO 2017-01-01"},
        {{"ics", "2017-01-01", "2051-01-01", "-o", "FILE"}, "TO date '2051-01-01'"},
        {{"ics", "2017-01-01", "2017-01-02", "2017-01-03", "-o", "FILE"}, "unexpected argument '2017-01-03'"},
        {{"ics", "2017-01-01", "2017-01-02", "--json", "-o", "FILE"}, "unknown option '--json'"},
        {{"ics", "2017-01-01", "2017-01-02", "--min-severity", "0", "-o", "FILE"}, "severity '0'"},
        {{"ics", "2017-01-01", "2017-01-02", "--min-severity=8", "-o", "FILE"}, "severity '8'"},
        {{"ics", "2017-01-01", "2017-01-02", "--min-severity", "3x", "-o", "FILE"}, "severity '3x'"},
        {{"ics", "2017-01-01", "2017-01-02", "--rules", "", "-o", "FILE"}, "rule list ''"},
        {{"ics", "2017-01-01", "2017-01-02", "--rules", "dog-days,,xin-days", "-o", "FILE"}, "'dog-days,,xin-days'"},
        {{"ics", "2017-01-01", "2017-01-02", "--rules", "dog-days,", "-o", "FILE"}, "'dog-days,'"},
        {{"ics", "2017-01-01", "2017-01-02", "--rules", "dogdays", "-o", "FILE"}, "'dogdays'"},
        {{"ics", "2017-01-01", "2017-01-02", "--alarm", "24:00", "-o", "FILE"}, "alarm time '24:00'"},
        {{"ics", "2017-01-01", "2017-01-02", "--alarm", "7:30", "-o", "FILE"}, "'7:30'; expected HH:MM"},
        {{"ics", "2017-01-01", "2017-01-02", "--alarm", "12:60", "-o", "FILE"}, "'12:60'"},
        {{"ics", "2017-01-01", "2017-01-02", "--alarm", "21:00", "--alarm=22:00", "-o", "FILE"},
         "'--alarm' given twice"},
        {{"ics", "2017-01-01", "2017-01-02", "-o", "FILE", "--alarm"}, "'--alarm' needs a value"},
        {{"ics", "2017-01-01", "2017-01-02", "-o", ""}, "output file name is empty"},
        {{"ics", "2017-01-01", "2017-01-02", "--holidays", "--no-holidays", "-o", "FILE"},
         "--no-holidays cannot go with --holidays"},
        {{"ics", "2017-01-01", "2017-01-02", "-o", "FILE"}, "SOURCE_DATE_EPOCH '-1'", "-1"},
        {{"ics", "2017-01-01", "2017-01-02", "-o", "FILE"}, "SOURCE_DATE_EPOCH '1.5'", "1.5"},
        {{"ics", "2017-01-01", "2017-01-02", "-o", "FILE"}, "SOURCE_DATE_EPOCH ''", ""},
        {{"ics", "2017-01-01", "2017-01-02", "-o", "FILE"}, "SOURCE_DATE_EPOCH '253402300800'", "253402300800"},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        for (std::string& arg : args) {
            if (arg == "FILE") arg = (folder.path / "out.ics").string();
        }
        Outcome run = Veshtar(args, -1, {"SOURCE_DATE_EPOCH=" + c.epoch});
        EXPECT_TRUE(run.exitedWith(2)) << c.named;
        EXPECT_EQ(run.out, "") << c.named;
        EXPECT_TRUE(run.err.starts_with("veshtar: ics: ")) << c.named << ": " << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.named << ": " << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << c.named << ": " << run.err;
        EXPECT_EQ(folder.Entries(), 0u) << c.named;
    }
}

TEST(VeshtarIcs, AFailedWriteLeavesTheTargetAsItWas) {
    ScratchFolder folder;
    const std::vector<std::string> year = {"ics", "2017-01-01", "2017-12-31", "-o"};
    struct Case { std::filesystem::path target; } cases[] = {
        {folder.path / "missing" / "out.ics"},  // no such folder
        {folder.path},                          // a folder: the rename fails after the whole write
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = year;
        args.push_back(c.target.string());
        Outcome run = Veshtar(args);
        EXPECT_TRUE(run.exitedWith(1)) << c.target;
        EXPECT_TRUE(run.err.starts_with("veshtar: ics: cannot write '" + c.target.string() + "'")) << run.err;
        EXPECT_EQ(folder.Entries(), 0u) << "no temporary file is left behind";
    }

    int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    Outcome run = Veshtar({"ics", "1901-01-01", "2050-12-31"}, full);
    close(full);
    EXPECT_TRUE(run.exitedWith(1));
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
}

// Without any font that has Chinese glyphs the frame's text is blank: render says so
// in one warning and still writes the frame. With the fonts installed it says nothing.
TEST(VeshtarRender, WarnsOnceWhenNoFontHasChineseGlyphs) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("veshtar-nofonts-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "empty");
    std::ofstream(dir / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << (dir / "empty").string()
                                      << "</dir><cachedir>" << (dir / "cache").string()
                                      << "</cachedir></fontconfig>\n";
    const std::string frame = (dir / "frame.png").string();
    Outcome bare = Veshtar({"render", "-o", frame}, -1, {"FONTCONFIG_FILE=" + (dir / "fonts.conf").string()});
    EXPECT_TRUE(bare.exitedWith(0)) << bare.err;
    EXPECT_TRUE(std::filesystem::exists(frame));
    EXPECT_TRUE(bare.err.starts_with("veshtar render: warning: no installed font has the Chinese glyphs 星期年月日"))
        << bare.err;
    EXPECT_NE(bare.err.find("fonts-noto-cjk or fonts-wqy-zenhei\n"), std::string::npos) << bare.err;
    EXPECT_EQ(Lines(bare.err).size(), 1u) << bare.err;

    Outcome fonts = Veshtar({"render", "-o", frame});
    EXPECT_TRUE(fonts.exitedWith(0)) << fonts.err;
    EXPECT_EQ(fonts.err, "");
    std::filesystem::remove_all(dir);
}

// Started with stdin and stderr closed, each program opens /dev/null onto them before
// anything else, so that no file it opens takes their numbers. Its output fills a pipe
// that is read only after the look at its descriptors: it cannot end before.
TEST(Veshtar, OpensDevNullOntoClosedStandardStreams) {
    for (std::vector<std::string> args : {std::vector<std::string>{VESHTAR_EXE, "range", "1901-01-01", "2050-12-31"},
                                          {VESHTAR_RENDER_EXE, "--scale", "2", "-o", "-"}}) {  // more than a pipe holds
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, 2);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        pid_t pid;
        ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        auto target = [pid](int fd) {
            char link[64];
            const ssize_t n =
                readlink(("/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd)).c_str(), link, sizeof link);
            return n > 0 ? std::string(link, static_cast<size_t>(n)) : std::string();
        };
        for (int tries = 0; tries < 250 && (target(0) != "/dev/null" || target(2) != "/dev/null"); ++tries)
            usleep(20'000);
        EXPECT_EQ(target(0), "/dev/null") << args[0];
        EXPECT_EQ(target(2), "/dev/null") << args[0];
        EXPECT_GT(ReadAll(out[0]).size(), size_t{1} << 16) << args[0];
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << args[0];
    }
}

namespace {

// A user folder of holiday files of its own: XDG_DATA_HOME points into the scratch folder.
struct HolidayFolder {
    ScratchFolder scratch;
    std::filesystem::path folder = scratch.path / "veshtar" / "holidays";
    std::vector<std::string> env{"XDG_DATA_HOME=" + scratch.path.string()};

    Outcome Run(const std::vector<std::string>& args) const { return Veshtar(args, -1, env); }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

constexpr std::string_view Year2028 =
    R"({"year": 2028, "papers": [], "days": [)"
    R"({"name": "元旦", "date": "2027-12-31", "isOffDay": true},)"
    R"({"name": "元旦", "date": "2028-01-01", "isOffDay": true},)"
    R"({"name": "元旦", "date": "2028-01-02", "isOffDay": false}]})";

}  // namespace

TEST(VeshtarHolidays, TheMonthGridMarksDaysOffAndMakeUpDaysFromSundayOrMonday) {
    HolidayFolder holidays;
    Outcome sunday = holidays.Run({"month", "2026-02"});
    EXPECT_TRUE(sunday.exitedWith(0));
    EXPECT_EQ(sunday.err, "");
    EXPECT_EQ(sunday.out,
              "                       2026年02月\n"
              "  日      一      二      三      四      五      六\n"
              "  01      02      03      04      05      06      07\n"
              " 十四    十五    十六    立春    十八    十九    二十\n"
              "  08      09      10      11      12      13      14 班\n"
              " 廿一    廿二    廿三    廿四    廿五    廿六   情人节\n"
              "  15 休   16 休   17 休   18 休   19 休   20 休   21 休\n"
              " 廿八    除夕    春节    雨水    初三    初四    初五\n"
              "  22 休   23 休   24      25      26      27      28 班\n"
              " 初六    初七    初八    初九    初十    十一    十二\n"
              "等级 白0 绿1 蓝2 紫3 粉4 橙5 红6 黑7+  休 假日 班 调休\n");
    Outcome monday = holidays.Run({"month", "2026-02-14", "--monday"});
    EXPECT_TRUE(monday.exitedWith(0));
    EXPECT_EQ(monday.out,
              "                       2026年02月\n"
              "  一      二      三      四      五      六      日\n"
              "                                                  01\n"
              "                                                 十四\n"
              "  02      03      04      05      06      07      08\n"
              " 十五    十六    立春    十八    十九    二十    廿一\n"
              "  09      10      11      12      13     [14]班   15 休\n"
              " 廿二    廿三    廿四    廿五    廿六   情人节   廿八\n"
              "  16 休   17 休   18 休   19 休   20 休   21 休   22 休\n"
              " 除夕    春节    雨水    初三    初四    初五    初六\n"
              "  23 休   24      25      26      27      28 班\n"
              " 初七    初八    初九    初十    十一    十二\n"
              "等级 白0 绿1 蓝2 紫3 粉4 橙5 红6 黑7+  休 假日 班 调休\n");
    // Nothing for a year without a list, and nothing when asked for none.
    EXPECT_EQ(holidays.Run({"month", "2030-10"}).out.find("休"), std::string::npos);
    EXPECT_EQ(holidays.Run({"month", "2026-02", "--no-holidays"}).out.find("休"), std::string::npos);
}

TEST(VeshtarHolidays, TheMondayHeaderKeepsTheColoursOfItsDays) {
    int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    Outcome run = Veshtar({"month", "2026-02", "--monday"}, terminal);
    close(terminal);
    std::string out = ReadAll(master);
    close(master);
    ASSERT_TRUE(run.exitedWith(0));
    const std::string header = out.substr(out.find('\n') + 1, out.find('\n', out.find('\n') + 1) - out.find('\n'));
    const size_t saturday = header.find("\x1b[38;2;14;245;95m六");
    const size_t sunday = header.find("\x1b[38;2;255;105;105m日");
    ASSERT_NE(saturday, std::string::npos) << header;
    ASSERT_NE(sunday, std::string::npos) << header;
    EXPECT_LT(saturday, sunday);
    EXPECT_LT(header.find("一"), saturday);
}

TEST(VeshtarHolidays, DayRangeAndJsonShowTheMark) {
    HolidayFolder holidays;
    struct Case {
        const char* date;
        const char* line;  // the page's line; nullptr for none
        const char* json;
    };
    const Case cases[] = {
        {"2026-02-14", "调休 春节 班\n", R"("holiday":{"name":"春节","off":false})"},  // a Saturday at work
        {"2026-02-16", "假日 春节 休\n", R"("holiday":{"name":"春节","off":true})"},   // a Monday off
        {"2026-02-24", nullptr, R"("holiday":null)"},
        {"2030-10-01", nullptr, R"("holiday":null)"},  // no list for 2030
    };
    for (const Case& c : cases) {
        const std::string page = holidays.Run({"day", c.date}).out;
        if (c.line) {
            EXPECT_NE(page.find(std::string("节日 ") + (std::string_view(c.date) == "2026-02-14" ? "情人节" : "除夕") +
                                "\n" + c.line),
                      std::string::npos)
                << page;
        } else {
            EXPECT_EQ(page.find("假日"), std::string::npos) << page;
            EXPECT_EQ(page.find("调休"), std::string::npos) << page;
        }
        EXPECT_NE(holidays.Run({"day", c.date, "--json"}).out.find(c.json), std::string::npos) << c.date;
    }
    EXPECT_EQ(holidays.Run({"day", "2026-02-14", "--no-holidays"}).out.find("调休"), std::string::npos);
    EXPECT_NE(holidays.Run({"range", "2026-02-14", "2026-02-14", "--json", "--no-holidays"}).out.find(R"("holiday":null)"),
              std::string::npos);
    EXPECT_EQ(holidays.Run({"range", "2026-02-13", "2026-02-15"}).out,
              "2026-02-13 星期五 十二月廿六 廿六 0 白\n"
              "2026-02-14 星期六 十二月廿七 情人节 5 橙 春节 班\n"
              "2026-02-15 星期日 十二月廿八 廿八 6 红 春节 休\n");
}

TEST(VeshtarHolidays, ListsTheYearsAndAddsAYearWithoutARebuild) {
    HolidayFolder holidays;
    Outcome list = holidays.Run({"holidays"});
    EXPECT_TRUE(list.exitedWith(0));
    EXPECT_EQ(list.err, "");
    std::vector<std::string> lines = Lines(list.out);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines.front(), "2007  shipped");
    EXPECT_EQ(lines.back(), "2027  shipped");
    EXPECT_EQ(holidays.Run({"day", "2028-01-01"}).out.find("假日"), std::string::npos);

    const std::filesystem::path source = holidays.scratch.path / "downloaded.json";
    std::ofstream(source, std::ios::binary) << Year2028;
    Outcome added = holidays.Run({"holidays", "add", source.string()});
    EXPECT_TRUE(added.exitedWith(0)) << added.err;
    const std::filesystem::path target = holidays.folder / "2028.json";
    EXPECT_EQ(added.out, "2028  " + target.string() + "\n");
    EXPECT_EQ(ReadFile(target), Year2028);
    EXPECT_EQ(Lines(holidays.Run({"holidays"}).out).back(), "2028  " + target.string());
    EXPECT_NE(holidays.Run({"day", "2028-01-01"}).out.find("假日 元旦 休\n"), std::string::npos);
    EXPECT_NE(holidays.Run({"day", "2028-01-02"}).out.find("调休 元旦 班\n"), std::string::npos);
    EXPECT_NE(holidays.Run({"day", "2027-12-31"}).out.find("假日 元旦 休\n"), std::string::npos);
}

TEST(VeshtarHolidays, AddRefusesABadFileAndKeepsTheOldOne) {
    HolidayFolder holidays;
    const std::filesystem::path old = holidays.Write("2028.json", std::string(Year2028));
    struct Case {
        const char* name;
        std::string text;
        const char* fault;
    };
    const Case cases[] = {
        {"bad.json", "{\"year\": 2028,", "not JSON (line 1, column 15)"},
        {"2027.json", std::string(Year2028), "\"year\" is 2028, not 2027 as its name says"},
        {"outside.json", R"({"year": 2028, "papers": [], "days": [{"name": "元旦", "date": "2029-01-01", "isOffDay": true}]})",
         "day 1: date 2029-01-01 lies outside 2028"},
        {"large.json", std::string(Year2028) + std::string(10 << 20, ' '), "larger than 256 KiB"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path source = holidays.scratch.path / c.name;
        std::ofstream(source, std::ios::binary) << c.text;
        Outcome run = holidays.Run({"holidays", "add", source.string()});
        EXPECT_TRUE(run.exitedWith(2)) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(run.err, "veshtar: holidays add: '" + source.string() + "': " + c.fault + "\n") << c.name;
        EXPECT_EQ(ReadFile(old), Year2028) << c.name;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(holidays.folder), {}), 1);
}

TEST(VeshtarHolidays, ABadUserFileIsNamedOnceAndTheShippedYearIsShown) {
    HolidayFolder holidays;
    const std::filesystem::path bad = holidays.Write("2026.json", "{\"year\": 2025, \"papers\": [], \"days\": []}");
    Outcome run = holidays.Run({"day", "2026-02-14"});
    EXPECT_TRUE(run.exitedWith(0));
    EXPECT_EQ(run.err, "veshtar: holidays: " + bad.string() +
                           ": \"year\" is 2025, not 2026 as its name says; the shipped holidays of 2026 are used\n");
    EXPECT_NE(run.out.find("调休 春节 班\n"), std::string::npos) << run.out;
    EXPECT_NE(holidays.Run({"holidays"}).out.find("2026  shipped\n"), std::string::npos);
}

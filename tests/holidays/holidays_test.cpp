// The holiday lists: the shipped years day by day, the lookup across a year's edge,
// and a user's files replacing, adding or (when bad) leaving a year.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "calendar/holidays.h"
#include "holidays/holiday_file.h"
#include "holidays/holiday_loader.h"

namespace fs = std::filesystem;

namespace {

SolarDate Date(std::string_view iso) {
    auto number = [&iso](size_t at, size_t digits) { return uint16_t(std::stoi(std::string(iso.substr(at, digits)))); };
    return {number(0, 4), number(5, 2), number(8, 2)};
}

struct Expected {
    std::string_view date;
    std::u16string_view name;
    bool off;
};

// Every listed day of 2026 and 2027, as the notices give them.
constexpr Expected Listed[] = {
        {"2026-01-01", u"元旦", true},
        {"2026-01-02", u"元旦", true},
        {"2026-01-03", u"元旦", true},
        {"2026-01-04", u"元旦", false},
        {"2026-02-14", u"春节", false},
        {"2026-02-15", u"春节", true},
        {"2026-02-16", u"春节", true},
        {"2026-02-17", u"春节", true},
        {"2026-02-18", u"春节", true},
        {"2026-02-19", u"春节", true},
        {"2026-02-20", u"春节", true},
        {"2026-02-21", u"春节", true},
        {"2026-02-22", u"春节", true},
        {"2026-02-23", u"春节", true},
        {"2026-02-28", u"春节", false},
        {"2026-04-04", u"清明节", true},
        {"2026-04-05", u"清明节", true},
        {"2026-04-06", u"清明节", true},
        {"2026-05-01", u"劳动节", true},
        {"2026-05-02", u"劳动节", true},
        {"2026-05-03", u"劳动节", true},
        {"2026-05-04", u"劳动节", true},
        {"2026-05-05", u"劳动节", true},
        {"2026-05-09", u"劳动节", false},
        {"2026-06-19", u"端午节", true},
        {"2026-06-20", u"端午节", true},
        {"2026-06-21", u"端午节", true},
        {"2026-09-20", u"国庆节", false},
        {"2026-09-25", u"中秋节", true},
        {"2026-09-26", u"中秋节", true},
        {"2026-09-27", u"中秋节", true},
        {"2026-10-01", u"国庆节", true},
        {"2026-10-02", u"国庆节", true},
        {"2026-10-03", u"国庆节", true},
        {"2026-10-04", u"国庆节", true},
        {"2026-10-05", u"国庆节", true},
        {"2026-10-06", u"国庆节", true},
        {"2026-10-07", u"国庆节", true},
        {"2026-10-10", u"国庆节", false},
        {"2027-01-01", u"元旦", true},
        {"2027-01-02", u"元旦", true},
        {"2027-01-03", u"元旦", true},
        {"2027-01-31", u"春节", false},
        {"2027-02-05", u"春节", true},
        {"2027-02-06", u"春节", true},
        {"2027-02-07", u"春节", true},
        {"2027-02-08", u"春节", true},
        {"2027-02-09", u"春节", true},
        {"2027-02-10", u"春节", true},
        {"2027-02-11", u"春节", true},
        {"2027-02-12", u"春节", true},
        {"2027-02-13", u"春节", true},
        {"2027-02-14", u"春节", false},
        {"2027-04-03", u"清明节", true},
        {"2027-04-04", u"清明节", true},
        {"2027-04-05", u"清明节", true},
        {"2027-05-01", u"劳动节", true},
        {"2027-05-02", u"劳动节", true},
        {"2027-05-03", u"劳动节", true},
        {"2027-05-04", u"劳动节", true},
        {"2027-05-05", u"劳动节", true},
        {"2027-05-08", u"劳动节", false},
        {"2027-06-09", u"端午节", true},
        {"2027-09-15", u"中秋节", true},
        {"2027-09-26", u"国庆节", false},
        {"2027-10-01", u"国庆节", true},
        {"2027-10-02", u"国庆节", true},
        {"2027-10-03", u"国庆节", true},
        {"2027-10-04", u"国庆节", true},
        {"2027-10-05", u"国庆节", true},
        {"2027-10-06", u"国庆节", true},
        {"2027-10-07", u"国庆节", true},
        {"2027-10-09", u"国庆节", false},
};

// A folder of its own in the temporary folder, removed at the end.
class UserFolder {
public:
    UserFolder() : path_(fs::temp_directory_path() / ("veshtar-holidays-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(path_);
    }
    ~UserFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }
    fs::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
        return path_ / name;
    }

private:
    fs::path path_;
};

std::string YearFile(int year, const std::string& days) {
    return "{\"year\": " + std::to_string(year) + ", \"papers\": [], \"days\": [" + days + "]}";
}

std::string Day(const std::string& date, const std::string& name, bool off) {
    return "{\"name\": \"" + name + "\", \"date\": \"" + date + "\", \"isOffDay\": " + (off ? "true" : "false") + "}";
}

}  // namespace

TEST(Holidays, ShippedYearsLoadWithoutWarnings) {
    const LoadedHolidays loaded = LoadHolidays({});
    EXPECT_TRUE(loaded.warnings.empty()) << English(loaded.warnings.front());
    std::vector<int> years;
    for (int year = 2007; year <= 2027; ++year) years.push_back(year);
    EXPECT_EQ(loaded.table.Years(), years);
    EXPECT_TRUE(loaded.userFiles.empty());
}

TEST(Holidays, EveryDayOf2026And2027HasTheMarkOfItsFile) {
    const HolidayTable table = LoadHolidays({}).table;
    size_t next = 0;
    for (int32_t n = DayNumber(2026, 1, 1); n <= DayNumber(2027, 12, 31); ++n) {
        const SolarDate date = SolarFromDayNumber(n);
        const HolidayMark* mark = table.Find(date);
        if (next < std::size(Listed) && Date(Listed[next].date) == date) {
            ASSERT_NE(mark, nullptr) << Listed[next].date;
            EXPECT_EQ(mark->name, Listed[next].name) << Listed[next].date;
            EXPECT_EQ(mark->off, Listed[next].off) << Listed[next].date;
            ++next;
        } else {
            EXPECT_EQ(mark, nullptr) << date.year << "-" << date.month << "-" << date.day;
        }
    }
    EXPECT_EQ(next, std::size(Listed));
}

TEST(Holidays, WeekendWorkdaysWeekdaysOffAndYearsWithoutData) {
    const HolidayTable table = LoadHolidays({}).table;
    struct Case {
        const char* date;
        int weekday;  // 0 Sunday .. 6 Saturday
        const char16_t* name;  // nullptr: no mark
        bool off;
    };
    const Case cases[] = {
        {"2026-02-14", 6, u"春节", false},  // a Saturday that is a working day
        {"2026-02-16", 1, u"春节", true},   // a Monday off
        {"2026-02-24", 2, nullptr, false},  // the ordinary week again
        {"2018-12-29", 6, u"元旦", false},  // listed by the notice of 2019
        {"2006-12-31", 0, u"元旦", false},  // the December before the first year
        {"2006-10-02", 1, nullptr, false},  // no list for 2006
        {"2030-10-01", 2, nullptr, false},  // nor for 2030
    };
    for (const Case& c : cases) {
        const SolarDate date = Date(c.date);
        EXPECT_EQ(WeekdayOf(date.year, date.month, date.day), c.weekday) << c.date;
        const HolidayMark* mark = table.Find(date);
        if (!c.name) {
            EXPECT_EQ(mark, nullptr) << c.date;
            continue;
        }
        ASSERT_NE(mark, nullptr) << c.date;
        EXPECT_EQ(mark->name, c.name) << c.date;
        EXPECT_EQ(mark->off, c.off) << c.date;
    }
    EXPECT_FALSE(table.Covers(2006));
    EXPECT_TRUE(table.Covers(2007));
    EXPECT_FALSE(table.Covers(2028));
}

TEST(Holidays, UserFilesReplaceAYearAndAddOne) {
    UserFolder folder;
    const fs::path replaced = folder.Write("2026.json", YearFile(2026, Day("2026-03-02", "测试节", true)));
    const fs::path added = folder.Write("2028.json", YearFile(2028, Day("2028-01-01", "元旦", true) + "," +
                                                                        Day("2027-12-30", "元旦", false)));
    folder.Write("notes.txt", "not looked at");
    folder.Write("2029.json.orig", "not looked at either");
    const LoadedHolidays loaded = LoadHolidays(folder.path());
    EXPECT_TRUE(loaded.warnings.empty()) << English(loaded.warnings.front());
    EXPECT_EQ(loaded.userFiles.size(), 2u);
    EXPECT_EQ(loaded.userFiles.at(2026), replaced);
    EXPECT_EQ(loaded.userFiles.at(2028), added);

    EXPECT_EQ(loaded.table.Find(Date("2026-02-14")), nullptr);  // the shipped list is gone
    ASSERT_NE(loaded.table.Find(Date("2026-03-02")), nullptr);
    EXPECT_EQ(loaded.table.Find(Date("2026-03-02"))->name, u"测试节");
    EXPECT_TRUE(loaded.table.Covers(2028));
    ASSERT_NE(loaded.table.Find(Date("2027-12-30")), nullptr);
    EXPECT_FALSE(loaded.table.Find(Date("2027-12-30"))->off);
    ASSERT_NE(loaded.table.Find(Date("2027-10-01")), nullptr);  // 2027 stays shipped
}

TEST(Holidays, ABadUserFileGetsOneWarningAndTheShippedYearStays) {
    struct Case {
        const char* what;
        std::string text;
        const char* fault;
    };
    const Case cases[] = {
        {"not JSON", "{\"year\": 2026,\n \"days\": [", "not JSON (line 2"},
        {"empty", "", "not JSON"},
        {"huge number", "{\"year\": 1E999, \"papers\": [], \"days\": []}", "not JSON (a number too large"},
        {"not an object", "[2026]", "not a JSON object"},
        {"wrong year", YearFile(2025, ""), "\"year\" is 2025, not 2026 as its name says"},
        {"no days", "{\"year\": 2026, \"papers\": []}", "no \"days\" list"},
        {"date outside", YearFile(2026, Day("2026-01-01", "元旦", true) + "," + Day("2027-01-01", "元旦", true)),
         "day 2: date 2027-01-01 lies outside 2026"},
        {"November before", YearFile(2026, Day("2025-11-30", "元旦", true)), "day 1: date 2025-11-30 lies outside"},
        {"no date", YearFile(2026, Day("2026-02-30", "春节", true)), "day 1: \"date\" is no date"},
        {"no flag", YearFile(2026, "{\"name\": \"春节\", \"date\": \"2026-02-15\"}"), "day 1: no \"isOffDay\""},
        {"twice", YearFile(2026, Day("2026-02-15", "春节", true) + "," + Day("2026-02-15", "春节", false)),
         "date 2026-02-15 is listed twice"},
        {"control character", YearFile(2026, Day("2026-02-15", "春\\n节", true)), "day 1: \"name\" is not"},
        {"too large", YearFile(2026, "") + std::string(10 << 20, ' '), "larger than 256 KiB"},
    };
    for (const Case& c : cases) {
        UserFolder folder;
        const fs::path path = folder.Write("2026.json", c.text);
        const LoadedHolidays loaded = LoadHolidays(folder.path());
        ASSERT_EQ(loaded.warnings.size(), 1u) << c.what;
        const std::string warning = English(loaded.warnings[0]);
        EXPECT_TRUE(warning.starts_with(PathText(path) + ": " + c.fault)) << c.what << ": " << warning;
        EXPECT_TRUE(warning.ends_with("; the shipped holidays of 2026 are used")) << warning;
        EXPECT_EQ(warning.find('\n'), std::string::npos) << warning;
        EXPECT_TRUE(loaded.userFiles.empty()) << c.what;
        ASSERT_NE(loaded.table.Find(Date("2026-02-14")), nullptr) << c.what;
    }
}

TEST(Holidays, BadFilesOfYearsWithoutListsAndOutsideTheCalendar) {
    UserFolder folder;
    folder.Write("2028.json", YearFile(2028, Day("2028-13-01", "元旦", true)));
    folder.Write("2051.json", YearFile(2051, ""));
    fs::create_directory(folder.path() / "2029.json");
    const LoadedHolidays loaded = LoadHolidays(folder.path());
    ASSERT_EQ(loaded.warnings.size(), 3u);
    const std::string warnings[] = {English(loaded.warnings[0]), English(loaded.warnings[1]),
                                    English(loaded.warnings[2])};
    EXPECT_NE(warnings[0].find("2028.json: day 1: \"date\" is no date"), std::string::npos) << warnings[0];
    EXPECT_TRUE(warnings[0].ends_with("; the file is not used")) << warnings[0];
    EXPECT_NE(warnings[1].find("2029.json: not a regular file"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("2051.json: the calendar runs from 1901 to 2050"), std::string::npos) << warnings[2];
    EXPECT_FALSE(loaded.table.Covers(2028));
}

TEST(Holidays, AFileNamesItsOwnYearWhenAskedForNone) {
    const HolidayFileRead read = ReadHolidayYear(YearFile(2031, Day("2031-01-01", "元旦", true)), 0);
    ASSERT_TRUE(read.year) << English(read.fault);
    EXPECT_EQ(read.year->year, 2031);
    EXPECT_EQ(English(ReadHolidayYear(YearFile(1900, ""), 0).fault), "\"year\" 1900 is not from 1901 to 2050");
    EXPECT_EQ(English(ReadHolidayYear("{\"year\": \"2031\", \"papers\": [], \"days\": []}", 0).fault),
              "no \"year\" number");
}

TEST(Holidays, TheUserFolderFollowsTheSystem) {
#ifdef _WIN32
    EXPECT_EQ(UserHolidayFolder().filename(), L"holidays");
    EXPECT_EQ(UserHolidayFolder().parent_path().filename(), L"Veshtar");
#else
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string savedText = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(UserHolidayFolder(), fs::path("/data/veshtar/holidays"));
    setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored, as XDG asks
    EXPECT_EQ(UserHolidayFolder(), fs::path(std::getenv("HOME")) / ".local/share/veshtar/holidays");
    if (saved) {
        setenv("XDG_DATA_HOME", savedText.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
#endif
}

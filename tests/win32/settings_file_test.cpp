// The settings file as Windows editors save it: UTF-8 with or without a byte order
// mark, and Notepad's "Unicode" (UTF-16 little-endian) and "Unicode big endian".
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "widget/settings.h"
#include "platform/win32/settings_file.h"

namespace {

std::wstring TemporaryPath() {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + L"veshtar-settings-" + std::to_wstring(GetCurrentProcessId()) + L".ini";
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    std::FILE* file = _wfopen(path.c_str(), L"wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// text (ASCII and 2-byte characters only) as UTF-16 bytes behind the mark.
std::string Utf16Bytes(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

}  // namespace

TEST(ReadSettingsFile, ReadsUtf8AndNotepadsUnicodeAlike) {
    const std::wstring path = TemporaryPath();
    const std::u16string text = u"; 挂件\r\n[widget]\r\nx = 120\r\nten_fast_days = false\r\n";
    const std::string utf8 = "; \xE6\x8C\x82\xE4\xBB\xB6\r\n[widget]\r\nx = 120\r\nten_fast_days = false\r\n";
    const std::string files[] = {utf8, "\xEF\xBB\xBF" + utf8, Utf16Bytes(text, false), Utf16Bytes(text, true),
                                 Utf16Bytes(text, false) + "\x0A"};  // a stray last byte
    for (const std::string& bytes : files) {
        WriteBytes(path, bytes);
        const std::optional<std::string> read = ReadSettingsFile(path);
        ASSERT_TRUE(read.has_value());
        const SettingsRead parsed = ParseSettings(*read);
        EXPECT_TRUE(parsed.problem.Empty()) << bytes.size();
        EXPECT_EQ(parsed.firstBadLine, 0) << bytes.size();
        EXPECT_EQ(parsed.settings.windowX, 120) << bytes.size();
        EXPECT_FALSE(parsed.settings.tenFastDaysOn) << bytes.size();
    }
    // Larger than the reader takes, in UTF-16 too: it shows as too large.
    WriteBytes(path, Utf16Bytes(std::u16string(MaxSettingsBytes, u' '), false));
    const std::optional<std::string> huge = ReadSettingsFile(path);
    ASSERT_TRUE(huge.has_value());
    EXPECT_FALSE(ParseSettings(*huge).problem.Empty());
    DeleteFileW(path.c_str());
}

// The path reaches the file writer as UTF-8 and back: a folder named beyond the first
// plane holds the file; a path with a lone surrogate, which UTF-8 cannot carry, is
// refused rather than written under U+FFFD's name.
TEST(WriteSettingsFile, KeepsThePathExactOrWritesNothing) {
    wchar_t temporary[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temporary);
    const std::wstring folder = std::wstring(temporary) + L"veshtar-\u6302\u4EF6\U00020000";
    const std::wstring path = folder + L"\\settings.ini";
    ASSERT_TRUE(WriteSettingsFile(path, "[widget]\r\nx = 7\r\n"));
    const std::optional<std::string> read = ReadSettingsFile(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, "[widget]\r\nx = 7\r\n");

    const std::wstring lone = folder + L"\\" + wchar_t(0xD800) + L".ini";
    EXPECT_FALSE(WriteSettingsFile(lone, "x"));
    EXPECT_EQ(GetFileAttributesW(lone.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesW((folder + L"\\\uFFFD.ini").c_str()), INVALID_FILE_ATTRIBUTES);
    DeleteFileW(path.c_str());
    RemoveDirectoryW(folder.c_str());
}

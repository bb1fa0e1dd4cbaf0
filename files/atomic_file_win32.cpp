#include <windows.h>

#include <cerrno>
#include <random>

#include "calendar/utf8.h"
#include "files/atomic_file.h"

namespace {

constexpr int TemporaryNameTries = 100;

int ErrnoOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    default:
        return EIO;
    }
}

int LastErrno() {
    return ErrnoOf(GetLastError());
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos) return ".";
    return path.substr(0, slash == 0 ? 1 : slash);
}

std::string TemporaryName(const std::string& folder) {
    static std::mt19937 random{std::random_device{}()};
    constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = folder + "\\.veshtar-";
    for (int i = 0; i < 6; ++i) name += Letters[random() % (sizeof Letters - 1)];
    return name;
}

}  // namespace

AtomicFile::~AtomicFile() {
    if (handle_ != nullptr) CloseHandle(handle_);
    if (!committed_ && !temporary_.empty()) DeleteFileW(Utf16FromUtf8<wchar_t>(temporary_).c_str());
}

int AtomicFile::Open(const std::string& path) {
    target_ = path;
    const std::wstring target = Utf16FromUtf8<wchar_t>(path);
    // A device (NUL, CON, a pipe) is written in place; a disk file is replaced whole.
    HANDLE probe = CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        const bool disk = GetFileType(probe) == FILE_TYPE_DISK;
        CloseHandle(probe);
        const DWORD attributes = GetFileAttributesW(target.c_str());
        if (disk && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return EISDIR;
        targetExists_ = disk;
        if (!disk) {
            direct_ = true;
            HANDLE file = CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
            if (file == INVALID_HANDLE_VALUE) return LastErrno();
            handle_ = file;
            return 0;
        }
    }
    const std::string folder = FolderOf(path);
    for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
        std::string name = TemporaryName(folder);
        HANDLE file = CreateFileW(Utf16FromUtf8<wchar_t>(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            handle_ = file;
            temporary_ = name;
            return 0;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) return LastErrno();
    }
    return EEXIST;
}

int AtomicFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
        if (!WriteFile(handle_, bytes.data(), chunk, &written, nullptr)) return LastErrno();
        bytes.remove_prefix(written);
    }
    return 0;
}

int AtomicFile::Commit() {
    if (!direct_ && !FlushFileBuffers(handle_)) return LastErrno();
    const bool closed = CloseHandle(handle_);
    handle_ = nullptr;
    if (!closed) return LastErrno();
    if (direct_) {
        committed_ = true;
        return 0;
    }
    const std::wstring target = Utf16FromUtf8<wchar_t>(target_), temporary = Utf16FromUtf8<wchar_t>(temporary_);
    // ReplaceFileW keeps the replaced file's attributes and security; a new file, or a
    // file system without it, takes the plain move.
    const bool replaced =
        targetExists_ && ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                      nullptr, nullptr);
    if (!replaced &&
        !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return LastErrno();
    committed_ = true;
    return 0;
}

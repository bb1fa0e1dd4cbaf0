#include "cli/output.h"

#include <cerrno>
#include <cstring>

#include "cli/terminal.h"
#include "files/atomic_file.h"
#include "platform/launch/console_text.h"
#include "platform/launch/translation.h"

namespace {

constexpr size_t FlushBlockSize = 1 << 16;

void WriteBuffer(Output& output) {
    if (!output.buffer.empty() && output.error == 0 && output.target) {
        output.error = output.target->Write(output.buffer);
    } else if (!output.buffer.empty() && output.error == 0) {
        if (std::optional<size_t> taken = WriteConsoleText(output.file, output.buffer)) {
            output.buffer.erase(0, *taken);  // a sequence cut by the block boundary waits
            return;
        }
        errno = 0;
        size_t written = std::fwrite(output.buffer.data(), 1, output.buffer.size(), output.file);
        if (written != output.buffer.size()) output.error = errno != 0 ? errno : EIO;
    }
    output.buffer.clear();  // after a failure the rest is dropped; the status reports it
}

}  // namespace

void FlushWhenFull(Output& output) {
    if (output.buffer.size() >= FlushBlockSize) WriteBuffer(output);
}

int FinishOutput(Output& output) {
    WriteBuffer(output);
    if (output.error == 0) {
        errno = 0;
        if (std::fflush(output.file) != 0 || std::ferror(output.file)) {
            output.error = errno != 0 ? errno : EIO;
        }
    }
    if (output.error == 0) return 0;
    std::fprintf(stderr, "veshtar: %s\n",
                 Format(Translated("cannot write the output: %s"), {std::strerror(output.error)}).c_str());
    return 1;
}

int FinishTargetOutput(Output& output) {
    WriteBuffer(output);
    return output.error;
}

void ReportLine(std::string_view line) {
    const std::string text = "veshtar: " + std::string(line) + "\n";
    if (!WriteConsoleText(stderr, text)) std::fputs(text.c_str(), stderr);
}

int ReportUsageError(std::string_view line) {
    ReportLine(line);
    return 2;
}

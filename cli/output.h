// Buffered standard output, or a file written whole, that notices write failures (a
// full disk, a closed pipe), and the one-line error report for bad user input.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

class AtomicFile;

struct Output {
    std::FILE* file = stdout;
    AtomicFile* target = nullptr;  // when set, the bytes go there instead of to file
    std::string buffer;   // pending bytes, written out in large blocks
    int error = 0;        // errno of the first failed write, 0 while all went well
};

// Writes the buffer out once it holds a large block; callers append, then call this.
void FlushWhenFull(Output& output);
// Writes out what is left and flushes the stream. Returns the exit status: 0, or 1
// after reporting a failed write on stderr.
int FinishOutput(Output& output);
// Writes out what is left into the target. Returns 0, or the errno of the first
// failed write; committing the target is the caller's.
int FinishTargetOutput(Output& output);

// Prints "veshtar: <line>" on stderr: a warning, or the reason of a failure.
void ReportLine(std::string_view line);
// Bad input: prints "veshtar: <line>" on stderr and returns exit status 2.
int ReportUsageError(std::string_view line);

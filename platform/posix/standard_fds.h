// The three standard streams of a program started with one of them closed. The first
// file or connection opened would otherwise take its number, and a warning meant for
// stderr would go into it: into the display connection's protocol stream, say.
#pragma once

// Opens /dev/null onto each of fds 0, 1 and 2 that is closed. Called first in main,
// before anything else opens a file.
void OpenClosedStandardFds();

// SIGTERM, SIGINT and SIGHUP end the widget in order: their handler only writes a byte
// to a pipe that the event loop waits on, and the loop then closes the window as the
// close button does. Both Linux windows use it.
#pragma once

// Installs the handler for each of the three signals that is not ignored (a signal
// ignored at start, as under nohup, stays ignored). Returns the pipe's reading end,
// or -1 if no pipe could be made (the signals then keep their default action).
int InstallQuitSignals();
// Restores the default action: for a child about to run another program.
void ResetQuitSignals();
// Empties the pipe; true if a quit signal had arrived.
bool TakeQuitSignal(int fd);

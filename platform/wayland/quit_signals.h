// SIGTERM, SIGINT and SIGHUP end the widget in order, through its loop: the handler
// only writes to a pipe that the loop polls.
#pragma once

// The pipe's reading end, or -1 if no pipe could be made (the signals then keep their
// default action).
int InstallQuitSignals();
// Empties the pipe after poll found it readable; true when a signal came.
bool TakeQuitSignal(int fd);

// The end of a run that cannot go on: a platform call that the widget cannot do
// without has failed.
#pragma once
#include <string_view>

// Shows one message box naming the failed call and its error code, then ends the
// process with status 1.
[[noreturn]] void EndWithError(std::wstring_view failedCall, unsigned long errorCode);

// The error hooks of the engine's string and array classes. Both do nothing and
// answer the source line: the engines write no log and show no message, and
// every caller goes on with the soft result its operation defines.
#pragma once

namespace zelvo {

int ReportArrayError(int sourceLine, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
int ReportStringError(int sourceLine, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

}  // namespace zelvo

/*
 * Hands the given source line straight back, reading neither format nor arguments.
 */
#include "engine/core/error_hooks.h"

namespace zelvo {

int ReportArrayError(int sourceLine, const char* /*format*/, ...) { return sourceLine; }

int ReportStringError(int sourceLine, const char* /*format*/, ...) { return sourceLine; }

}  // namespace zelvo

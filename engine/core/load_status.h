// Codes and the last-error text of the data-file loaders.
//
// Every loader answers a signed 16-bit code and, on failure, puts ": " and its
// message into g_lastLoadError. The text is process-wide, cleared by each
// Initialize, and read by nothing in the engine (tests and debuggers read it).
// Written only under the module-wide lock.
#pragma once

#include <cstdint>

namespace zelvo {

constexpr int16_t kLoadOk = 0;
constexpr int16_t kLoadNotFound = -21;
constexpr int16_t kLoadReadError = -22;
constexpr int16_t kLoadOutOfOrder = -30;
constexpr int16_t kLoadNoMemory = 40;

constexpr int kLastLoadErrorSize = 256;
extern char g_lastLoadError[kLastLoadErrorSize];

// g_lastLoadError = ": " + message, only when the message is shorter than 253
// characters (so it always fits); a longer one leaves the text as it was.
void SetLoadError(const char* message);

// Sets the message and answers code, for `return LoadFailure(code, "...")`.
int16_t LoadFailure(int16_t code, const char* message);

void ClearLoadError();

}  // namespace zelvo

// The hidden version reply: a request text of exactly 22 characters whose
// first 12 match a stored trigger is answered with a banner built from the
// module's version strings instead of a translation. The trigger and the
// banner's fixed parts are stored scrambled (XOR with one byte) so that they
// do not show as text in the module.
#pragma once

#include <memory>

namespace zelvo {

constexpr int kVersionTriggerLength = 22;
constexpr int kVersionTriggerMatch = 12;
constexpr int kVersionReplySize = 1024;

// The version strings an engine module carries in itself; the module's
// handle for the reply.
struct ModuleVersion {
  const char* comments;
  const char* fileVersion;
};

// The banner (NUL-terminated, at most 1023 characters) built from the
// module's strings, or null when `text` is not a version query. `length` is
// the text's length.
std::unique_ptr<char[]> AnswerVersionQuery(const ModuleVersion* module, const char* text, int length);
// The same with the framework's own strings (GetModuleVersionString).
std::unique_ptr<char[]> AnswerVersionQuery(const char* text, int length);

// The unscrambled trigger, for tests.
void GetVersionTrigger(char out[kVersionTriggerLength + 1]);

}  // namespace zelvo

// Operations of later stages that the token scanner, the punctuation words and
// the enumeration labels call, declared here until their owners land. Each is
// defined in scanner_stand_ins.cpp with the least behaviour these callers need;
// replaced when its owner lands (the owner moves the declaration into its own
// header and deletes both entries here).
#pragma once

#include <cstdint>

class CEngine;

// The slash-compound rule: always takes the token (1). Stand-in: the token's
// default word stays as it is.
int16_t SplitSlashToken(CEngine* engine);

// The hyphenated-token rule: 1 when it took the token. Stand-in: 0.
int16_t SplitHyphenToken(CEngine* engine);

// Stand-ins for operations of later stages (see scanner_stand_ins.h); each is
// replaced when its owner lands.
#include "engine/spanish_english/lexical/scanner_stand_ins.h"

#include "engine/core/engine.h"
#include "engine/core/word_access.h"

// Replaced when its owner lands: the default word stays, the token is taken.
int16_t SplitSlashToken(CEngine*) { return 1; }

// Replaced when its owner lands: the token is left to the other rules.
int16_t SplitHyphenToken(CEngine*) { return 0; }

// Stand-ins for operations of later stages (see tokenizer_stand_ins.h); weak,
// so that each owner's definition replaces them.
#include "engine/spanish_english/lexical/tokenizer_stand_ins.h"

// Stand-in, replaced when its owner lands: the other word rules see the token.
__attribute__((weak)) int16_t TranslateRePrefix(CEngine*, const char*, DictEntryRecord*) { return 0; }

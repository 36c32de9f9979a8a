// Stand-ins for operations of later stages (see tokenizer_stand_ins.h); each
// is replaced when its owner lands.
#include "engine/spanish_english/lexical/tokenizer_stand_ins.h"

// Replaced when its owner lands: the other word rules see the token.
int16_t RecognizeOrdinalNumeral(CEngine*, const char*) { return 0; }
int16_t TranslateRePrefix(CEngine*, const char*, DictEntryRecord*) { return 0; }

// Replaced when its owner lands: the number stays as the dictionary gave it.
void ForcePluralAt(CEngine*, int16_t, char) {}

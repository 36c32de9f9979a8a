// Stand-ins for operations of later stages (see pending_stand_ins.h); each is
// replaced when its owner lands.
#include "engine/core/pending_stand_ins.h"

#include "engine/core/engine.h"
#include "engine/core/words.h"

// Replaced when its owner lands: copies the token's code into every reading.
void BuildHomonymCodes(CWord* word, CToken* token) {
  for (int i = 0; i < word->homonyms.Count(); ++i)
    word->homonyms.GetAt(i)->SetGrammarCode(token->grammarCode, kGrammarCodeSize);
}

// Replaced when its owner lands: the table keeps no records yet.
void MarkWordInfoRemoved(CWordInfoTable*, int32_t) {}

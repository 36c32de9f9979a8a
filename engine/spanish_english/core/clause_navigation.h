// Clause navigation: what opens a subordinate clause, where the clause's next
// verb is, which verb or clause opener stands before a word, and which
// pronoun before a verb can be its subject. All of them read only.
//
// Positions follow GetWordAt: 1-based word-list entries while the word list
// exists (the word-list stage), 0-based sentence slots (their current
// alternative) afterwards. Searches answer a position or -1, tests 1 or 0;
// every search tests a position's validity before it reads the word.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;

// 1 when the word opens a subordinate clause: a relative or interrogative
// pronoun (position 3 q, Q, 9, C; position 5 t, k), a clause-opening
// pronominal adjective (first one's position 8 4, Q, u), an adjective of
// position 32 'E', or a single-class word with a subordinator reading.
int16_t IsClauseOpener(CEngine* engine, CWord* word);
// IsClauseOpener of the word at pos; a missing position answers 0.
int16_t IsClauseOpenerAt(CEngine* engine, int16_t pos);
// The verb the clause goes on with after pos, or -1. Mode 0 passes adverbs
// and clitics only; mode 1 also noun groups, prepositional groups, enclosed
// sub-clauses and insertions. The last position is never stepped past. In
// the sentence stage a verb whose slot holds a folded clause ('S') is passed.
int16_t FindNextVerbOrOpener(CEngine* engine, int16_t pos, int16_t mode);
// The valency stage's FindGoverningVerbBefore through its stage hook: the
// verb the words before p depend on, or -1 (always -1 while the hook is
// unset).
int16_t FindNominalBefore(CEngine* engine, int16_t p);
// The verb left of pos over adverbs and prepositional noun groups; -1.
int16_t FindVerbBefore(CEngine* engine, int16_t pos);
// The clause opener (or the preposition right before it) or opening bracket
// left of pos, or -1. From a participle one finite verb may be passed; from
// any other word every verb ends the walk. A bracket counts only while no
// closing bracket was passed.
int16_t FindClauseOpenerBefore(CEngine* engine, int16_t pos);
// Word-list stage only: 1 when the verb right after pos has a subject noun
// to its right and, for a verb with a '*' frame of flag 2, an object noun.
int16_t FindVerbArgumentsRight(CEngine* engine, int16_t pos);
// Gender and number masks (OR of columns 2 and 1 over the present rows of
// every reading; rows of number 0 are skipped, not ends) and animacy flags
// (bit 2 animate, bit 1 inanimate, from the noun classes or else the pronoun
// animacy letter). Null outputs are not written.
void GetNominalFeatureMasks(CEngine* engine, CWord* word, int16_t* gender, int16_t* number, int16_t* animacy);

// The answer of FindPronounBeforeVerb.
struct PronounBeforeVerb {
  int16_t position;  // the subject pronoun; -1 when none
  bool cliticBeforeInfinitive;  // a clitic of position 3 'x' before an infinitive
  bool Found() const { return position >= 0 || cliticBeforeInfinitive; }
};
// A pronoun before the verb at v that can be its subject (position 3 in m,
// x, d, c, b), passing pronouns of position 4 e, d, b; a verb of position 18
// 'A' before v takes v's place. Only for verbs of VerbCode14InAbrdvcAt.
PronounBeforeVerb FindPronounBeforeVerb(CEngine* engine, int16_t v);

}  // namespace es_en

// The joining rules of the sentence slots (internal to sentence_slots.cpp,
// slot_join_rules.cpp and partitive_rule.cpp). Positions are 0-based sentence
// positions; a test at a position is the by-position test on its current word.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;

namespace lexical {

struct CSlotPass {
  CEngine* e;
  int16_t p = 0;
  bool again = false;  // examine the same p again from the first rule

  bool Valid(int) const;
  CWord* Current(int q) const;
  CWord* First(int q) const;
  int16_t WordsIn(int q) const;
};

// The rules of one position in their order; each may join positions and move p.
void RunSlotRules(CSlotPass& pass);

// The partitive construction; true when it applied.
bool ApplyPartitiveRule(CSlotPass& pass);

// Letter k of the first reading of class cls of the word; 0 when none.
int16_t CodeOf(CEngine* e, CWord* word, char cls, int k);

}  // namespace lexical

}  // namespace es_en

// The state of one hyphenated token while it is split, shared by the cases of
// compound_hyphen.cpp and the combinations of compound_hyphen_rules.cpp
// (internal to the lexical folder). Conventions: compound_lookups.h.
#pragma once

#include <cstdint>

#include "engine/spanish_english/lexical/compound_lookups.h"

namespace es_en {

namespace compound {

struct Marked {
  CEngine* e = nullptr;
  char mark = '-';
  int16_t start = 0;     // the token's first word
  int16_t tokenEnd = 0;  // window position after the token
  int16_t caseStart = 0; // where the words of the pieces begin
  TokenTexts entry{};    // `tokenText` and `savedToken` on entry
  char copy[kPartMax + 1] = {};  // the written token, cut as the cases go on
  char W[kPartMax + 1] = {};     // the working copy
  int m = 0;                     // 1-based position of the first mark in `tokenText`
  bool differs = false;          // `tokenText` and `savedToken` differed
  bool leftFound = false;
  bool rightFound = false;
  char T[kPartMax + 1] = {};     // the left piece
  char P[kPartMax + 1] = {};     // the right piece
};

// 1-based position of the mark in text, 0 when there is none.
int MarkIn(const char* text, char mark);

// A word for text at `wordCount` that stays untranslated, its code position 27
// the mark; the dash word (text the mark itself) has the mark as class byte,
// part-of-speech letter and code position 0, and kind 'Z'.
void AddMarkText(CEngine* e, const char* text, char mark);
void AddDashWord(CEngine* e, char mark);

// The combinations once the pieces are looked up (c is `wordCount`): the left
// piece with its mark and the right piece (left at c - 1); both pieces found;
// the left only; the right only; neither. Each answers the rule's answer.
int16_t CombineMarkedLeft(Marked& h);
int16_t CombineBoth(Marked& h);
int16_t CombineLeftOnly(Marked& h);
int16_t CombineRightOnly(Marked& h);
int16_t CombineNeither(Marked& h);

}  // namespace compound

}  // namespace es_en

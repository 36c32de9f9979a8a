// Small token accessors the special-construction rules share: 1-based token
// positions, 1-based code positions; a position outside the list reads as
// '0' letters, so a test for a letter fails on it.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {

inline int16_t TokenCount(CEngine* engine) {
  return engine != nullptr && engine->wordList != nullptr ? int16_t(engine->wordList->Count()) : 0;
}
inline CToken* TokenAt(CEngine* engine, int i) {
  return engine != nullptr && engine->wordList != nullptr ? engine->wordList->Get(i) : nullptr;
}
inline char CodeLetter(CEngine* engine, int i, int position) {
  const CToken* token = TokenAt(engine, i);
  return token != nullptr ? token->code[position - 1] : '0';
}
inline void SetCodeLetter(CEngine* engine, int i, int position, char letter) {
  if (CToken* token = TokenAt(engine, i)) token->code[position - 1] = letter;
}
inline char Category(CEngine* engine, int i) { return CodeLetter(engine, i, 1); }
// The token's written text in lower case (out holds kTokenTextBufferSize).
inline const char* LowerText(CEngine* engine, int i, char* out) {
  out[0] = '\0';
  const CToken* token = TokenAt(engine, i);
  if (token == nullptr) return out;
  int k = 0;
  for (; token->tokenText[k] != '\0' && k + 1 < kTokenTextBufferSize; ++k)
    out[k] = ToLowerCp850(engine, token->tokenText[k]);
  out[k] = '\0';
  return out;
}
// The first variant of the first homonym, or null.
inline TranslationVariant* FirstVariant(CEngine* engine, int i) {
  const CToken* token = TokenAt(engine, i);
  return token != nullptr ? token->GetVariant(0, 0) : nullptr;
}
// Token first takes over the span of token other.
inline void InheritTokenSpan(CEngine* engine, int first, int other) {
  const CToken* a = TokenAt(engine, first);
  const CToken* b = TokenAt(engine, other);
  if (a != nullptr && b != nullptr) engine->wordInfo.InheritSpan(a->wordId, b->wordId);
}

}  // namespace en_es

// Letter access over the word records for the synthesis operations.
//
// A word index outside 1..word count reads the sentinel record 0, which no
// operation here writes: a write through an invalid index is dropped, so a
// later test on a missing word stays false. Positions count from 1; letters
// are unsigned char.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"

namespace en_es {
namespace record_access {

inline bool Valid(const CEngine* e, int i) {
  return e->words != nullptr && i >= 1 && i <= e->wordCount && i < kWordRecordCount;
}
// Word i's record, or the sentinel for an invalid index (read only).
inline const WordRecord& Rec(const CEngine* e, int i) { return e->words[Valid(e, i) ? i : 0]; }
// Word i's record for a write; null for an invalid index.
inline WordRecord* Writable(CEngine* e, int i) { return Valid(e, i) ? &e->words[i] : nullptr; }

inline unsigned char At(const CEngine* e, int i, int p) { return CodeLetter(Rec(e, i).code, p); }
inline unsigned char Cat(const CEngine* e, int i) { return At(e, i, kPosCategory); }
inline unsigned char Sub(const CEngine* e, int i) { return At(e, i, kPosSubclass); }
// c is one of the letters of set; never the byte 0.
inline bool In(unsigned char c, const char* set) {
  return c != 0 && set != nullptr && std::memchr(set, c, std::strlen(set)) != nullptr;
}
inline bool AtIn(const CEngine* e, int i, int p, const char* set) { return In(At(e, i, p), set); }
inline void Put(CEngine* e, int i, int p, unsigned char c) {
  if (WordRecord* w = Writable(e, i)) SetCodeLetter(w->code, p, c);
}

}  // namespace record_access
}  // namespace en_es

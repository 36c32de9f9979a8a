// Class keys, feature blocks and the select and remove operations of the
// grammar code.
#include "engine/english_spanish/core/grammar_codes.h"

#include <cstring>

#include "engine/english_spanish/core/class_keys.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {
namespace {

// Code positions are 1-based: P(code, 4) is the byte of position 4.
inline char& P(char* code, int position) { return code[position - 1]; }
// The read-only overload. Neither checks the position, which must lie between 1 and
// kCodePositions.
inline char P(const char* code, int position) { return code[position - 1]; }

// Entry k in search order. Word-information mode starts at kWordInfoTableStart and wraps round, so
// k from 0 to the table size less 1 still meets each entry once, only in another order.
const ClassKeyEntry& KeyEntry(CEngine* engine, int k) {
  int start = (engine != nullptr && engine->wordInfoMode != 0) ? kWordInfoTableStart : 0;
  return kClassKeyTable[(start + k) % std::size(kClassKeyTable)];
}

// The key as the table is searched for it.
void NormaliseKey(const char* code, char key[3]) {
  // Subclass letters that do not matter to the class key become '0': "nx" is searched as "n0"
  // while "na" stays "na". Categories not named below keep their subclass as written.
  char category = code[0];
  char subclass = code[1];
  // The test for 0 is needed because strchr also finds the terminator of the set.
  auto in = [subclass](const char* set) { return subclass != 0 && std::strchr(set, subclass); };
  if (category == 'v' && !in("nadNABgcsw")) subclass = '0';
  if (category == 'e' && subclass != 'e') subclass = '0';
  if (category == 'n' && !in("7gaBpj")) subclass = '0';
  if (category == 'a' && subclass != 'N' && subclass != 'd') subclass = '0';
  if (category == 'h' || category == 'd') subclass = '0';
  key[0] = category;
  key[1] = subclass;
  key[2] = 0;
}

bool HasClassLetter(const char* classes, char c) {
  if (c == 0) return false;
  for (const char* p = classes; *p != 0; ++p)
    if (*p == c) return true;
  return false;
}

// Two "vnad" keys: their adverb short block would lie over positions 28 to 32.
bool IsVnadCode(CEngine* engine, const char* code) {
  // This code does not fit the common block layout, so the select and remove operations that touch
  // its adverb need a path of their own.
  char classes[kClassStringSize];
  return GetCodeClasses(engine, code, classes) && std::strcmp(classes, "vnad") == 0;
}

// Stands in for the adverb's short block of a "vnad" code. It is copied as 5 characters, without
// the terminator.
constexpr char kDefaultAdverbBlock[] = "a00xt";

const ClassBlockLengths* BlockLengthsOf(char c) {
  for (const ClassBlockLengths& l : kClassBlockLengths)
    if (l.letter == c) return &l;
  // The length getters turn null into 0, so a letter without an entry takes no room in either
  // area.
  return nullptr;
}

// The length of c's block in a code of these classes ("vp..." codes count
// the verb with the participle-reading lengths when asked).
int16_t ShortLength(char c, bool verbAsParticiple) {
  return GetClassBlockLength(verbAsParticiple && c == 'v' ? 'e' : c);
}
int16_t LongLength(char c, bool verbAsParticiple) {
  return GetClassExtLength(verbAsParticiple && c == 'v' ? 'e' : c);
}

// Where one class's block lies within the short or the long area of a code.
struct BlockPlace {
  int offset;  // from the area start
  int length;
  int total;   // of the whole area
};

// Blocks lie in the order of the class letters, so the offset is the sum of the lengths before c.
// For lengths 12, 6 and 6 the third block has offset 18, length 6 and total 24. If c is absent,
// length is 0 and offset equals total.
BlockPlace PlaceOf(const char* classes, char c, bool isLong, bool verbAsParticiple) {
  BlockPlace place{0, 0, 0};
  bool seen = false;
  for (const char* p = classes; *p != 0; ++p) {
    int length = isLong ? LongLength(*p, verbAsParticiple) : ShortLength(*p, verbAsParticiple);
    if (*p == c && !seen) {
      place.length = length;
      seen = true;
    } else if (!seen) {
      place.offset += length;
    }
    place.total += length;
  }
  return place;
}

// Moves the block to the area start and fills the rest of the area with '0'.
void MoveBlockToFront(char* area, const BlockPlace& place, int areaMax) {
  int total = place.total < areaMax ? place.total : areaMax;
  // The block goes through a copy because the fill below overwrites the area it comes from.
  char block[kCodePositions];
  int length = place.length;
  // Cuts a block that runs past the area: offset 20 and length 6 in an area of 24 keep 4
  // characters, and a block starting at or behind the end keeps none.
  if (place.offset + length > total) length = total > place.offset ? total - place.offset : 0;
  std::memcpy(block, area + place.offset, size_t(length));
  std::memset(area, '0', size_t(total));
  std::memcpy(area, block, size_t(length));
}

// Closes the gap of the block and fills the freed end of the area with '0'.
void CloseBlockGap(char* area, const BlockPlace& place) {
  // Nothing is clamped here, so the caller must know that the total fits the area. With offset 12,
  // length 6 and total 24, the last 6 characters move to 12 and offsets 18 to 23 become '0'.
  int behind = place.total - place.offset - place.length;
  std::memmove(area + place.offset, area + place.offset + place.length, size_t(behind));
  std::memset(area + place.total - place.length, '0', size_t(place.length));
}

}  // namespace

// ---- Word access ---------------------------------------------------------------

bool IsWordIndex(CEngine* engine, int16_t i) {
  // Word indexes are 1-based. The word list takes precedence over the record array when both are
  // set; in the array the index is used directly, so it must also stay below kWordRecordCount.
  if (engine == nullptr || i < 1) return false;
  if (engine->wordList != nullptr) return i <= engine->wordList->Count();
  return engine->words != nullptr && i <= engine->wordCount && i < kWordRecordCount;
}

char* ResetScratchCode(CEngine* engine) {
  // One buffer per engine, refilled on each call: a pointer from an earlier call sees its contents
  // reset, so two results must not be held side by side.
  std::memset(engine->scratchCode, '0', kCodePositions);
  engine->scratchCode[kCodePositions] = 0;
  return engine->scratchCode;
}

char* GetWordCode(CEngine* engine, int16_t i) {
  // A bad index yields the scratch code instead of null, so callers can read '0's and their writes
  // reach no word.
  if (!IsWordIndex(engine, i)) return ResetScratchCode(engine);
  if (engine->wordList != nullptr) return engine->wordList->Get(i)->code;
  return engine->words[i].code;
}

// Writes parallel pairs, at most max of them, and returns their number. Both arrays must have room
// for max entries.
int GetWordParadigms(CEngine* engine, int16_t i, int16_t* paradigms, int16_t* forms, int max) {
  if (!IsWordIndex(engine, i)) return 0;
  int n = 0;
  if (engine->wordList == nullptr) {
    const WordRecord& record = engine->words[i];
    // The array form ends at the first paradigm 0 or at kWordArraySize.
    for (int k = 0; k < kWordArraySize && n < max && record.paradigms[k] != 0; ++k, ++n) {
      paradigms[n] = record.paradigms[k];
      forms[n] = record.forms[k];
    }
    return n;
  }
  const CToken* token = engine->wordList->Get(i);
  // The list form flattens the homonyms: the variants of the first come first, then those of the
  // next, until max is reached.
  for (int h = 0; h < token->Count(); ++h) {
    const CTranslationList* homonym = token->GetAt(h);
    for (int v = 0; v < homonym->Count() && n < max; ++v, ++n) {
      paradigms[n] = homonym->GetAt(v)->paradigm;
      forms[n] = homonym->GetAt(v)->form;
    }
  }
  return n;
}

// ---- Class keys ---------------------------------------------------------------

namespace {

// For each pair of leading code letters the first entry the search in table
// order meets for their normalised key (from the table's start, or in
// word-information mode from kWordInfoTableStart); kNoEntry when none holds
// the key. Indexed by the letters as written, so a look-up does no
// normalising.
struct ClassKeyIndex {
  // Entry positions are stored in one byte, so the table must stay below 255 entries for this
  // value to remain free; the assertion after the struct checks it.
  static constexpr uint8_t kNoEntry = 0xFF;
  uint8_t first[2][256][256];
  ClassKeyIndex() {
    // Built in two steps: first the earliest entry for each exact key, then for each written
    // letter pair the entry of its normalised key. This temporary takes 128 KiB of stack.
    uint8_t byKey[2][256][256];
    std::memset(byKey, kNoEntry, sizeof byKey);
    for (int mode = 0; mode < 2; ++mode) {
      const int start = mode != 0 ? kWordInfoTableStart : 0;
      for (int k = 0; k < int(std::size(kClassKeyTable)); ++k) {
        const int at = (start + k) % int(std::size(kClassKeyTable));
        const ClassKeyEntry& entry = kClassKeyTable[at];
        uint8_t& slot = byKey[mode][static_cast<uint8_t>(entry.key[0])][static_cast<uint8_t>(entry.key[1])];
        // Only the first entry met is kept, so with duplicate keys the one nearer the mode's
        // starting point wins.
        if (slot == kNoEntry) slot = static_cast<uint8_t>(at);
      }
    }
    for (int a = 0; a < 256; ++a) {
      for (int b = 0; b < 256; ++b) {
        const char written[2] = {static_cast<char>(a), static_cast<char>(b)};
        char key[3];
        NormaliseKey(written, key);
        for (int mode = 0; mode < 2; ++mode)
          first[mode][a][b] = byKey[mode][static_cast<uint8_t>(key[0])][static_cast<uint8_t>(key[1])];
      }
    }
  }
};
static_assert(std::size(kClassKeyTable) < ClassKeyIndex::kNoEntry);

// The class string of the code's key; null when no entry holds it.
const char* CodeClassesOf(CEngine* engine, const char* code) {
  // Built once, on the first look-up, and shared by all engines; only the mode differs from call
  // to call.
  static const ClassKeyIndex kIndex;
  const int mode = (engine != nullptr && engine->wordInfoMode != 0) ? 1 : 0;
  const uint8_t at = kIndex.first[mode][static_cast<uint8_t>(code[0])][static_cast<uint8_t>(code[1])];
  return at == ClassKeyIndex::kNoEntry ? nullptr : kClassKeyTable[at].classes;
}

}  // namespace

// out must hold kClassStringSize characters and becomes empty when no entry matches. Callers that
// rewrite the code use this copy to remember the old layout.
int GetCodeClasses(CEngine* engine, const char* code, char* out) {
  const char* classes = CodeClassesOf(engine, code);
  if (classes == nullptr) {
    out[0] = 0;
    return 0;
  }
  std::strcpy(out, classes);
  return 1;
}

// No entry holds more than 4 classes: a longer string cannot match, and its
// search pattern would not fit.
int FindCodeForClasses(CEngine* engine, const char* classes, char* outKey) {
  // Emptied first, so a failed search leaves an empty key.
  outKey[0] = 0;
  if (std::strlen(classes) > 7) return 0;
  for (int k = 0; k < int(std::size(kClassKeyTable)); ++k) {
    const ClassKeyEntry& entry = KeyEntry(engine, k);
    // The whole class string must match, and the first entry in search order gives the key, so the
    // mode can decide between entries with equal classes.
    if (std::strcmp(entry.classes, classes) == 0) {
      outKey[0] = entry.key[0];
      outKey[1] = entry.key[1];
      outKey[2] = 0;
      return 1;
    }
  }
  return 0;
}

// Changes only the two leading letters; the blocks stay where they were and RemoveCodeClass moves
// them afterwards. On success out holds the classes from before the change.
int RecodeWithoutClass(CEngine* engine, char* code, char* out, char c) {
  char classes[kClassStringSize];
  // The last remaining class cannot be removed.
  if (!GetCodeClasses(engine, code, classes) || std::strlen(classes) == 1) return 0;
  if (code[0] == '0' && (code[1] == 'q' || code[1] == 'p' || code[1] == '1')) return 0;
  if (std::strcmp(classes, "vp") == 0 && c == 'v') return 0;
  // Written before the table searches, so out can be filled even when the result is 0.
  std::strcpy(out, classes);
  if (classes[0] == 'v') {
    char key[3];
    NormaliseKey(code, key);
    // Codes with a leading verb class are recoded by key and removed letter, not by the remaining
    // classes. A letter without a row is refused.
    for (const ClassRemoval& r : kVerbalRemovalTable) {
      if (r.key[0] == key[0] && r.key[1] == key[1] && r.removed == c) {
        code[0] = r.newKey[0];
        code[1] = r.newKey[1];
        return 1;
      }
    }
    return 0;
  }
  if (!HasClassLetter(classes, c)) return 0;
  char rest[kClassStringSize];
  int n = 0;
  for (const char* p = classes; *p != 0; ++p)
    if (*p != c) rest[n++] = *p;
  rest[n] = 0;
  for (const ClassKeyEntry& entry : kReducedKeyTable) {
    // Only the first n characters are compared, so an entry whose classes merely begin with the
    // rest also matches, and the order of the table decides.
    if (std::strncmp(entry.classes, rest, size_t(n)) == 0) {
      code[0] = entry.key[0];
      code[1] = entry.key[1];
      return 1;
    }
  }
  return 0;
}

bool HasCodeClass(CEngine* engine, const char* code, char c) {
  const char* classes = CodeClassesOf(engine, code);
  return classes != nullptr && HasClassLetter(classes, c);
}

bool HasAnyCodeClass(CEngine* engine, const char* code, const char* letters) {
  const char* classes = CodeClassesOf(engine, code);
  if (classes == nullptr) return false;
  // One common letter is enough; an empty list of letters gives false.
  for (const char* p = letters; *p != 0; ++p)
    if (HasClassLetter(classes, *p)) return true;
  return false;
}

int16_t GetClassBlockLength(char c) {
  const ClassBlockLengths* l = BlockLengthsOf(c);
  return l == nullptr ? 0 : l->shortLength;
}

int16_t GetClassExtLength(char c) {
  const ClassBlockLengths* l = BlockLengthsOf(c);
  return l == nullptr ? 0 : l->longLength;
}

// ---- Blocks -----------------------------------------------------------------------

char* GetClassBlock(CEngine* engine, char* code, char c) {
  // The result points into the code itself, so writing through it changes the word. A class the
  // code lacks gives the scratch buffer instead.
  const char* classes = CodeClassesOf(engine, code);
  if (classes == nullptr || !HasClassLetter(classes, c)) return ResetScratchCode(engine);
  // The adverb block of a "vnad" code is supplied from the default in the scratch buffer; changes
  // made to it are not kept in the code.
  if (c == 'd' && std::strcmp(classes, "vnad") == 0) {
    char* scratch = ResetScratchCode(engine);
    std::memcpy(scratch, kDefaultAdverbBlock, 5);
    return scratch;
  }
  // The area start is a 1-based position, hence the -1.
  return code + kShortAreaStart - 1 + PlaceOf(classes, c, false, false).offset;
}

char* GetClassExtBlock(CEngine* engine, char* code, char c) {
  const char* classes = CodeClassesOf(engine, code);
  // A class without a long block is treated like an absent one; otherwise the pointer would land
  // on its neighbour's block.
  if (classes == nullptr || !HasClassLetter(classes, c) || GetClassExtLength(c) == 0)
    return ResetScratchCode(engine);
  return code + kLongAreaStart - 1 + PlaceOf(classes, c, true, false).offset;
}

char* GetClassBlockAt(CEngine* engine, int16_t i, char c) {
  // For a bad index the result lies in the engine's scratch buffer, whichever class is asked for.
  return GetClassBlock(engine, GetWordCode(engine, i), c);
}

char* GetClassExtBlockAt(CEngine* engine, int16_t i, char c) {
  return GetClassExtBlock(engine, GetWordCode(engine, i), c);
}

// Reduces the code to the single class c, with its blocks at the start of both areas. Returns 0
// and leaves the code untouched when it lacks the class.
int SelectCodeClass(CEngine* engine, char* code, char c) {
  if (c == 'p') return SelectParticipleClass(engine, code);
  char classes[kClassStringSize];
  if (!GetCodeClasses(engine, code, classes) || !HasClassLetter(classes, c)) return 0;
  // A code with one class is left exactly as it is, leading letters included.
  if (std::strlen(classes) == 1) return 1;
  bool vnad = std::strcmp(classes, "vnad") == 0;
  // From here the letters no longer describe the old layout, so the block places below are worked
  // out from the saved class string. A noun keeps subclass 'g'; other selections get '0'.
  code[1] = (c == 'n' && code[1] == 'g') ? 'g' : '0';
  code[0] = c;
  char* shortArea = code + kShortAreaStart - 1;
  BlockPlace shortPlace = PlaceOf(classes, c, false, false);
  if (vnad && c == 'd') {
    std::memset(shortArea, '0', kShortAreaMax);
    std::memcpy(shortArea, kDefaultAdverbBlock, 5);
  } else {
    MoveBlockToFront(shortArea, shortPlace, kShortAreaMax);
  }
  // The long area runs to the last code position inclusive, hence the +1.
  MoveBlockToFront(code + kLongAreaStart - 1, PlaceOf(classes, c, true, false),
                   kCodePositions - kLongAreaStart + 1);
  return 1;
}

// Takes one class out and closes the gap its blocks leave. A refused recoding returns before any
// block has moved.
int RemoveCodeClass(CEngine* engine, char* code, char c) {
  char classes[kClassStringSize];
  if (!GetCodeClasses(engine, code, classes) || !HasClassLetter(classes, c)) return 0;
  char old[kClassStringSize];
  if (!RecodeWithoutClass(engine, code, old, c)) return 0;
  // In codes whose classes begin with "vp" the verb's blocks have the lengths listed for 'e', so
  // offsets must be counted with those.
  bool verbAsParticiple = std::strncmp(classes, "vp", 2) == 0;
  BlockPlace shortPlace = PlaceOf(classes, c, false, verbAsParticiple);
  // Short blocks that together exceed the area are left alone, because closing the gap would write
  // past its end.
  if (shortPlace.total <= kShortAreaMax) CloseBlockGap(code + kShortAreaStart - 1, shortPlace);
  CloseBlockGap(code + kLongAreaStart - 1, PlaceOf(classes, c, true, verbAsParticiple));
  return 1;
}

int IsCodeCharIn(const WordRecord* record, int16_t position, const char* chars) {
  if (record == nullptr || position < 1 || position > kCodePositions || chars == nullptr || *chars == 0)
    return 0;
  // The test for 0 matters because strchr would find the terminator of chars and report a match.
  char ch = P(record->code, position);
  return ch != 0 && std::strchr(chars, ch) != nullptr;
}

void FillCodeTemplate(char* code, const char* codeTemplate) {
  // Pads with blanks, not with the '0' of the scratch code. No terminator is written, and a
  // template longer than the code is cut.
  std::memset(code, ' ', kCodePositions);
  size_t n = std::strlen(codeTemplate);
  std::memcpy(code, codeTemplate, n < size_t(kCodePositions) ? n : size_t(kCodePositions));
}

int IsOneOf12(int value, int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8, int c9, int c10,
              int c11, int c12) {
  const int candidates[] = {c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12};
  for (int c : candidates) {
    // The first 0 ends the candidates, so unused arguments are passed as 0 and nothing behind one
    // is compared: value 5 with 3, 0, 5 gives 0. The value 0 itself does not match.
    if (c == 0) return 0;
    if (c == value) return 1;
  }
  return 0;
}

// ---- Named selections and removals -------------------------------------------------

int SelectVerbClass(CEngine* engine, char* code) {
  // Class '7' takes precedence over 'v' when the code has it.
  if (!HasCodeClass(engine, code, '7')) return SelectCodeClass(engine, code, 'v');
  int result = SelectCodeClass(engine, code, '7');
  // The selection leaves '7' as the leading letter; it becomes 'v' so that later look-ups find a
  // verb key.
  if (result) code[0] = 'v';
  return result;
}

int SelectNounClass(CEngine* engine, char* code) {
  // Works like the verb selection: class 'N' is preferred, and its leading letter is then
  // rewritten to 'n'.
  if (!HasCodeClass(engine, code, 'N')) return SelectCodeClass(engine, code, 'n');
  int result = SelectCodeClass(engine, code, 'N');
  if (result) code[0] = 'n';
  return result;
}

// Position 11 of a "09" code is the adverb's second letter: read it before
// the adjective's blocks replace it.
int SelectAdjectiveClass(CEngine* engine, char* code) {
  char kept = (code[0] == '0' && code[1] == '9') ? P(code, 11) : ' ';
  int result = SelectCodeClass(engine, code, 'a');
  // Written only after the selection, which refills the areas. Codes other than "09" get a blank
  // here.
  if (result) P(code, 1324) = kept;
  return result;
}

int SelectPronounClass(CEngine* engine, char* code) { return SelectCodeClass(engine, code, 'm'); }

// In class strings the preposition is 'x', because 'p' there means the participle; as a leading
// letter it is 'p', hence the rewrite after selecting.
int SelectPrepositionClass(CEngine* engine, char* code) {
  int result = SelectCodeClass(engine, code, 'x');
  if (result) code[0] = 'p';
  return result;
}

int SelectClassOAsS(CEngine* engine, char* code) {
  int result = SelectCodeClass(engine, code, 'o');
  if (result) code[0] = 's';
  return result;
}

int SelectConjunctionClass(CEngine* engine, char* code) { return SelectCodeClass(engine, code, 'c'); }
int SelectClassJ(CEngine* engine, char* code) { return SelectCodeClass(engine, code, 'j'); }

int SelectConjunctionOrJ(CEngine* engine, char* code) {
  // 'j' is tried only when 'c' is not among the classes; the failed first attempt has not changed
  // the code.
  return SelectCodeClass(engine, code, 'c') || SelectCodeClass(engine, code, 'j');
}

int SelectAdverbClass(CEngine* engine, char* code) {
  if (!IsVnadCode(engine, code)) return SelectCodeClass(engine, code, 'd');
  constexpr char kHead[] = "d00a00xt";
  // Clears positions 1 to 27, then writes the key "d0" and the default adverb block at positions 4
  // to 8. Positions from 28 on are not touched.
  std::memset(code, ' ', 27);
  std::memcpy(code, kHead, 8);
  return 1;
}

// Drops the classes behind 'p' one by one, then forces the key "e0". A class standing before 'p'
// is not removed separately; the new key simply no longer names it.
int SelectParticipleClass(CEngine* engine, char* code) {
  char classes[kClassStringSize];
  if (!GetCodeClasses(engine, code, classes)) return 0;
  const char* p = std::strchr(classes, 'p');
  if (p == nullptr) return 0;
  // Walks the saved class string, since each removal changes the letters of the code itself.
  for (const char* after = p + 1; *after != 0; ++after) RemoveCodeClass(engine, code, *after);
  P(code, 4) = '0';
  code[1] = '0';
  code[0] = 'e';
  return 1;
}

// The "vnad" layout by hand: its short blocks do not fit the area.
int RemoveParticipleClass(CEngine* engine, char* code) {
  char classes[kClassStringSize];
  if (!GetCodeClasses(engine, code, classes)) return 0;
  if (std::strcmp(classes, "vnad") == 0) {
    // The long blocks behind the verb's, positions 331 to 730, move down to 31 to 430, and the
    // freed 431 to 730 become blank.
    std::memmove(&P(code, 31), &P(code, 331), 400);
    std::memset(&P(code, 431), ' ', 300);
    // The noun and adjective short blocks move from positions 16 to 27 down to 4 to 15. That frees
    // position 16 for the default adverb block, which has to be written after the blanks.
    std::memmove(&P(code, 4), &P(code, 16), 12);
    std::memset(&P(code, 16), ' ', 12);
    code[0] = '0';
    code[1] = '\xA1';
    std::memcpy(&P(code, 16), kDefaultAdverbBlock, 5);
    return 1;
  }
  if (std::strcmp(classes, "vp") == 0) return SelectParticipleClass(engine, code);
  if (HasClassLetter(classes, '7')) return RemoveCodeClass(engine, code, '7');
  // Two separate statements so that both removals are tried; joined directly by || the second
  // would be skipped after a success.
  int withoutParticiple = RemoveCodeClass(engine, code, 'p');
  int withoutVerb = RemoveCodeClass(engine, code, 'v');
  return withoutParticiple || withoutVerb;
}

int RemoveNounClass(CEngine* engine, char* code) {
  if (!IsVnadCode(engine, code)) return RemoveCodeClass(engine, code, 'n');
  // Here the adjective's long block, 531 to 730, takes the noun's place at 331 and leaves blanks
  // behind.
  std::memmove(&P(code, 331), &P(code, 531), 200);
  std::memset(&P(code, 531), ' ', 200);
  code[0] = 'y';
  code[1] = 'a';
  // The adjective's short block moves from 22 to 16, and the default adverb block then goes into
  // the freed positions 22 to 26.
  std::memmove(&P(code, 16), &P(code, 22), 6);
  std::memset(&P(code, 22), ' ', 6);
  std::memcpy(&P(code, 22), kDefaultAdverbBlock, 5);
  return 1;
}

int RemoveAdjectiveClass(CEngine* engine, char* code) { return RemoveCodeClass(engine, code, 'a'); }
int RemoveAdverbClass(CEngine* engine, char* code) { return RemoveCodeClass(engine, code, 'd'); }

int RemoveParticipleMark(CEngine* engine, char* code) {
  // Read before the removal, which rewrites the subclass letter.
  char oldSubclass = code[1];
  if (!RemoveCodeClass(engine, code, 'p')) return 0;
  // Position 4 is set after the removal, because closing the gap could move other characters
  // there. Subclasses not listed leave it as it is.
  if (oldSubclass != 0 && std::strchr("0enw", oldSubclass)) P(code, 4) = '9';
  else if (oldSubclass == 'i' || oldSubclass == 'm') P(code, 4) = '\xE9';
  else if (oldSubclass == '5' || oldSubclass == 'q') P(code, 4) = 'p';
  return 1;
}

int RemovePrepositionClass(CEngine* engine, char* code) { return RemoveCodeClass(engine, code, 'x'); }
int RemoveClassO(CEngine* engine, char* code) { return RemoveCodeClass(engine, code, 'o'); }

int RemoveConjunctionClass(CEngine* engine, char* code) {
  // Removes at most one class: 'j' is tried only when 'c' could not be removed, so a code holding
  // both keeps 'j'.
  return RemoveCodeClass(engine, code, 'c') || RemoveCodeClass(engine, code, 'j');
}

}  // namespace en_es

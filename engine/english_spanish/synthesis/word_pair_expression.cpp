// A verb and the word it governs looked up as one expression.
#include "engine/english_spanish/synthesis/word_pair_expression.h"

#include <cstring>
#include <memory>

#include "engine/english_spanish/constructions/gap_translation.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/tokens.h"  // kFixedParadigm

namespace en_es {
namespace {

// Matches two words of the sentence against the expression dictionaries and turns a hit into two
// word records. The source texts go into match slots, the translation found is split at its gap
// into two temporary entries, and these entries are then copied into the caller's records. The
// returned bits decide whether the second record is written, so a caller has to test bit 1 before
// reading it.
constexpr int kPairWords = 2;
constexpr const char kSecondPartCode[] = "n00ec000o";
constexpr int kSecondPartCodeLength = 27;  // the template, then blanks

bool NamesWord(const CEngine* e, int16_t i) { return i >= 1 && i <= e->wordCount; }

}  // namespace

void CopyEntryToWordRecord(WordRecord* out, const DictEntryRecord* entry) {
  if (out == nullptr || entry == nullptr) return;
  out->endPosition = 0;
  std::memcpy(out->code, entry->code, kCodeSize - 1);
  out->code[kCodeSize - 1] = '\0';
  CopyCut(out->translation, entry->translation, kWordTranslationSize - 1);
  // The copies below take their length from the record's arrays, so the entry's arrays need the
  // same number of slots.
  static_assert(kWordArraySize == kVariants);
  std::memcpy(out->paradigms, entry->paradigms, sizeof out->paradigms);
  std::memcpy(out->forms, entry->forms, sizeof out->forms);
  std::memcpy(out->thirdValues, entry->groupNumbers, sizeof out->thirdValues);
  CopyCut(out->sourceWord, entry->headword, kWordTextSize - 1);
  // Decoded headwords are blank-padded.
  for (size_t n = std::strlen(out->sourceWord); n > 0 && out->sourceWord[n - 1] == ' '; --n)
    out->sourceWord[n - 1] = '\0';
}

int16_t LookUpWordPairExpression(CEngine* e, int16_t a, int16_t b, WordRecord* out1, WordRecord* out2) {
  if (e == nullptr || out1 == nullptr || out2 == nullptr || !NamesWord(e, a) || !NamesWord(e, b)) return 0;
  char text[kLookupWordMax + 1] = {};
  CopyCut(text, e->words[a].sourceWord, kLookupWordMax);
  if (text[0] == '\0' || e->words[b].sourceWord[0] == '\0') return 0;
  PhraseWordSlot slots[kPairWords] = {};
  CopyCut(slots[0].text, e->words[a].sourceWord, kExpressionWordMax);
  CopyCut(slots[1].text, e->words[b].sourceWord, kExpressionWordMax);

  auto entry = std::make_unique<DictEntryRecord>();
  auto look = std::make_unique<LookupRecord>();
  InitDictEntryRecord(entry.get());
  ClearLookupRecord(look.get());
  // count and dict go in by address; count is tested again after the match to tell whether the
  // expression spans both words.
  int16_t found = 0, length = 0, count = kPairWords, dict = kExpressionDictionaries;
  MatchDictionaryExpression(e, text, entry.get(), look.get(), kExpressionPlainOption, &found, &length, slots, &count,
                            &dict);
  if (found == 0) return 0;

  auto first = std::make_unique<DictEntryRecord>();
  auto second = std::make_unique<DictEntryRecord>();
  InitDictEntryRecord(first.get());
  InitDictEntryRecord(second.get());
  int16_t result = SplitTranslationAtGap(e, look.get(), first.get(), second.get());
  // An expression over both words whose translation has no part for b
  // translates b within a's part: b prints nothing.
  if ((result & 2) == 0 && count == kPairWords) {
    // Copies '#' with its closing 0. Slot 0 gets the fixed paradigm and the zeros in slot 1 end
    // the item list; a result of 1 becomes 3.
    std::memcpy(second->translation, "#", 2);
    second->paradigms[0] = kFixedParadigm;
    second->forms[0] = 0;
    second->paradigms[1] = second->forms[1] = 0;
    result = int16_t(result | 2);
  }
  // The code comes from the lookup record, not from the split, and out1 is filled on any hit, even
  // with bit 0 clear.
  std::memcpy(first->code, look->code, kCodeSize);
  CopyCut(first->headword, e->words[a].sourceWord, kHeadwordSize - 1);
  CopyEntryToWordRecord(out1, first.get());
  if ((result & 2) != 0) {
    // The order matters: the blank code fills the whole record, blanks then cover positions 1 to
    // 27, and the template overwrites 1 to 9. Positions 10 to 27 stay blanks and the rest keeps
    // the blank code's letters.
    std::memcpy(second->code, e->blankCode, kCodeSize);
    std::memset(second->code, ' ', kSecondPartCodeLength);
    std::memcpy(second->code, kSecondPartCode, sizeof kSecondPartCode - 1);
    CopyCut(second->headword, e->words[b].sourceWord, kHeadwordSize - 1);
    CopyEntryToWordRecord(out2, second.get());
  }
  return result;
}

}  // namespace en_es

// Word-class predicates over the word records and the neighbour search.
#include "engine/english_spanish/core/word_class.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"

namespace en_es {
namespace {

// The hex escape ends at 'p', which is no hex digit, so the set holds three characters.
constexpr char kFiniteVerbStarts[] = "\xE9pr";

// strchr also finds the terminating NUL, so without the first test the '\0' that At and
// BlockLetter answer for a missing letter would count as a member.
bool In(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }
bool ValidWord(CEngine* e, int16_t i) { return e->words != nullptr && i >= 1 && i <= e->wordCount && i < kWordRecordCount; }
// Positions are 1-based: position 1 is code[0]. An index that names no word gives '\0', which no
// category test matches.
char At(CEngine* e, int16_t i, int position) { return ValidWord(e, i) ? e->words[i].code[position - 1] : '\0'; }
char* CodeOf(CEngine* e, int16_t i) { return ValidWord(e, i) ? e->words[i].code : ResetScratchCode(e); }

// The groups of a translation text ('#'-ended), each a list of '&' entries.
std::vector<std::vector<std::string>> Groups(const char* text) {
  // "a&b#c" gives the groups {a, b} and {c}. The empty group opened by a final '#' is dropped at
  // the end, but "##" gives two groups with one empty entry each.
  std::vector<std::vector<std::string>> groups(1);
  std::string entry;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c != '&' && *c != '#') {
      entry += *c;
      continue;
    }
    groups.back().push_back(entry);
    entry.clear();
    if (*c == '#') groups.emplace_back();
  }
  if (!entry.empty()) groups.back().push_back(entry);
  if (groups.back().empty()) groups.pop_back();
  return groups;
}

std::string WithoutMarker(std::string text) {
  // The search starts over after each erasure, so a marker formed by the joined remains goes too.
  for (size_t p; (p = text.find(kFrontMarker)) != std::string::npos;) text.erase(p, 2);
  return text;
}

// The first letter of class c's short block.
char BlockLetter(CEngine* e, int16_t i, char c) {
  char* code = CodeOf(e, i);
  if (!HasCodeClass(e, code, c)) return '\0';
  return GetClassBlock(e, code, c)[0];
}

}  // namespace

WordRecord* GroupWord(CEngine* e, int16_t v) {
  if (ValidWord(e, v)) return &e->words[v];
  // The scratch record is reset on each such call and shared by them, so values written through an
  // earlier pointer are lost.
  InitWordRecord(&e->scratchWord);
  return &e->scratchWord;
}

int16_t IsCodePairAt(CEngine* e, int16_t i, const char* pattern) {
  return ValidWord(e, i) && pattern != nullptr && std::strlen(pattern) >= 2 &&
         std::memcmp(e->words[i].code, pattern, 2) == 0;
}
int16_t HasNounReading(CEngine* e, int16_t i) { return ValidWord(e, i) && IsNounCode(e, e->words[i].code); }
int16_t HasAdjectiveReading(CEngine* e, int16_t i) { return ValidWord(e, i) && HasCodeClass(e, e->words[i].code, 'a'); }
int16_t HasVerbReading(CEngine* e, int16_t i) { return ValidWord(e, i) && IsVerbCode(e, e->words[i].code); }
int16_t HasAdverbReading(CEngine* e, int16_t i, int16_t strict) {
  return ValidWord(e, i) && IsAdverbCode(e, e->words[i].code, strict != 0);
}

int16_t IsFiniteVerbAt(CEngine* e, int16_t i) {
  if (!ValidWord(e, i)) return 0;
  const char cat = At(e, i, 1);
  // A word that fails this test is not refused yet; its 'v' block or its '7' block can still make
  // it finite below.
  if (cat == 'v' && In(At(e, i, 2), "56") && At(e, i, 7) != 'p' && At(e, i, 5) != '3') return 1;
  if (cat == 'i') return 1;
  if ((cat == 'v' || cat == 'y') && In(BlockLetter(e, i, 'v'), kFiniteVerbStarts)) return 1;
  if (cat == 'z' && In(At(e, i, 2), "q5mi")) return 1;
  return In(BlockLetter(e, i, '7'), kFiniteVerbStarts) ? 1 : 0;
}

int16_t AllTranslationsAreIn(CEngine*, const WordRecord* record, const char* text) {
  std::string wanted = text != nullptr ? text : "";
  // Just one '#' is dropped, so "casa#" asks for "casa".
  if (!wanted.empty() && wanted.back() == '#') wanted.pop_back();
  const auto groups = Groups(record->translation);
  // Without this a record with no groups would pass the loop below unchecked and match every text.
  if (!wanted.empty() && groups.empty()) return 0;
  for (const auto& group : groups)
    if (group.size() != 1 || WithoutMarker(group[0]) != wanted) return 0;
  return 1;
}

int16_t AllTranslationsAre(CEngine* e, int16_t i, const char* text) {
  if (!ValidWord(e, i)) return 0;
  return AllTranslationsAreIn(e, &e->words[i], text);
}

int16_t HasNoTranslationIn(CEngine*, const WordRecord* record) {
  // Each '&' or '#' ends an entry; a last one without either counts when
  // it holds text.
  constexpr size_t kMarkerLength = sizeof kFrontMarker - 1;
  // Each flag stays true until an entry breaks it. An empty translation has no entry at all, so
  // the three stay true and the answer is 1 whatever the paradigm.
  bool allAt = true, allEmpty = true, allMarker = true;
  for (const char* entry = record->translation;;) {
    const size_t n = std::strcspn(entry, "&#");
    const bool ended = entry[n] != '\0';
    if (ended || n > 0) {
      allAt = allAt && n == 1 && entry[0] == '@';
      allEmpty = allEmpty && n == 0;
      allMarker = allMarker && n == kMarkerLength && std::memcmp(entry, kFrontMarker, n) == 0;
    }
    if (!ended) break;
    entry += n + 1;
  }
  const bool fixed = record->paradigms[0] == kFixedParadigm;
  return allAt || (fixed && (allEmpty || allMarker)) ? 1 : 0;
}

bool IsSourceWord(const CEngine* e, int16_t i, const char* lower) {
  if (!ValidWord(const_cast<CEngine*>(e), i) || lower == nullptr) return false;
  const char* w = e->words[i].sourceWord;
  size_t n = 0;
  for (; w[n] != '\0' && lower[n] != '\0'; ++n)
    if (std::tolower(static_cast<unsigned char>(w[n])) != lower[n]) return false;
  // Both texts must end together: "cat" does not match "cats".
  return w[n] == '\0' && lower[n] == '\0';
}

int16_t HasNoTranslation(CEngine* e, int16_t i) {
  if (!ValidWord(e, i)) return 0;
  return HasNoTranslationIn(e, &e->words[i]);
}

int16_t FindFormInRange(CEngine* e, int16_t i, int16_t lo, int16_t hi, int16_t* index) {
  if (!ValidWord(e, i)) return 0;
  for (int16_t k = 0; k < kWordArraySize; ++k) {
    // Both bounds are inclusive, and index is written only when a form is found.
    const int16_t form = e->words[i].forms[k];
    if (form < lo || form > hi) continue;
    if (index != nullptr) *index = k;
    return 1;
  }
  return 0;
}

int16_t IsOutsideUpperNounParadigms(CEngine*, int16_t paradigm) {
  // The bounds are exclusive. With header values 100 and 400, paradigms 326 to 399 answer 0, while
  // 325 and 400 answer 1.
  const int nounBase = FlexHeaderValue(16), adjectiveBase = FlexHeaderValue(17);
  return !(nounBase + 225 < paradigm && paradigm < adjectiveBase);
}

int16_t IsMarkedAdjectiveAt(CEngine* e, int16_t i) {
  if (!ValidWord(e, i) || At(e, i, 1) != 'a') return 0;
  return At(e, i, 5) == 'p' || In(At(e, i, 7), "q\xA4") || At(e, i, 37) == 'b';
}

int16_t IsVerbClauseWord(CEngine* e, const char* code) {
  const ClauseWorkspace& c = e->clause;
  const int16_t level = c.currentLevel;
  // The level is range-checked before it indexes levelKind, so the order of these tests matters.
  if (code == nullptr || level < 1 || level > kLevelMax || c.levelKind[level] != 'v') return 0;
  // Position 1256 is read directly, so a caller must pass a full-length code, not a short pattern.
  return code[0] == 'v' && code[1256 - 1] != '*' ? 1 : 0;
}

int16_t FindNeighbourSkippingAdverbs(CEngine* e, int16_t i, int16_t distance, int16_t flags) {
  if (distance <= 0 || !ValidWord(e, i)) return 0;
  const int16_t step = (flags & 2) ? 1 : -1;
  // The result can lie past the distance or outside the sentence. From word 5 forwards with
  // distance 1 and an adverb at 6, the loop steps to 7, stops because 7 is two away, and answers
  // 7.
  int16_t r = int16_t(i + step);
  auto distanceOf = [&](int16_t k) { return k > i ? k - i : i - k; };
  while (ValidWord(e, r) && distanceOf(r) <= distance) {
    const char cat = At(e, r, 1);
    if (cat == 'd') {
      r = int16_t(r + step);
    } else if ((flags & 4) && cat == ',' && At(e, int16_t(r + step), 1) == 'd' &&
               ValidWord(e, int16_t(r + 2 * step)) && At(e, int16_t(r + 2 * step), 1) == ',') {
      // The whole bracket is jumped at once: a comma at 6, an adverb at 7 and a comma at 8 lead to
      // 9. Without the closing comma the search stops at the first one.
      r = int16_t(r + 3 * step);
    } else if ((flags & 8) && IsCodePairAt(e, r, "09")) {
      r = int16_t(r + step);
    } else if ((flags & 2) && (flags & 16) && cat == 'p' && At(e, int16_t(r + 1), 1) == 'n' &&
               In(At(e, int16_t(r + 1), 1210), "\xA1\x04")) {
      // The step is plainly +2 because the condition admits this case only for a forward search.
      r = int16_t(r + 2);
    } else {
      break;
    }
  }
  return r;
}

}  // namespace en_es

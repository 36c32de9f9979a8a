// The multi-word entry check, after the forms: the head part's rows go into
// the phrase word's readings, a verb head takes the number of its adjective,
// a noun phrase is marked, and the noun part lends its codes to the phrase.
#include <cstring>

#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/phrase_parts.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/lexical/unknown_words.h"

namespace es_en {

namespace lexical {

namespace {

constexpr int kNounPhrasePos = 350;
constexpr int kClassDescriptors = 362;  // part i: 362 + 4i

const PhrasePart* HeadPart(const CPhraseCheck& c) {
  for (const PhrasePart& part : c.parts)
    if (part.matched && part.head) return &part;
  return nullptr;
}

int MatchedCount(const CPhraseCheck& c) {
  int n = 0;
  for (const PhrasePart& part : c.parts) n += part.matched ? 1 : 0;
  return n;
}

// The numbers the present rows of a matrix allow (1 singular, 2 plural, 3 both).
int16_t NumbersOf(const FeatureMatrix& m) {
  int16_t numbers = 0;
  for (int r = 0; r < kFeatureRows; ++r) {
    bool present = false;
    for (int col = 0; col <= kFeatureAnimacy; ++col) present = present || m[r][col] != 0;
    if (!present) break;
    numbers = static_cast<int16_t>(numbers | m[r][kFeatureNumber]);
  }
  return numbers;
}

void CopyHeadRows(CHomonym* h, const FeatureMatrix& head) {
  for (int r = 0; r < kFeatureRows; ++r) {
    FeatureRow& row = h->features[r];
    for (int col = 0; col <= kFeatureAnimacy; ++col) {
      row[col] = head[r][col];
      if (row[col + 5] == 0) row[col + 5] = head[r][col];
    }
  }
}

// The noun-code groups a phrase borrows from its noun: each group is copied
// when its first position reads '0'.
struct CodeGroup {
  int16_t positions[3];
  int16_t count;
};
constexpr CodeGroup kNounCodeGroups[] = {
    {{4, 5, 68}, 3},  {{50, 51, 69}, 3}, {{52, 53, 70}, 3}, {{6, 7}, 2},   {{30, 39}, 2}, {{40, 41}, 2},
    {{42, 43}, 2},    {{35}, 1},         {{37, 38}, 2},     {{54, 55}, 2}, {{56, 57}, 2},
};
static_assert(sizeof(kNounCodeGroups) / sizeof(kNounCodeGroups[0]) == 11);

void CopyNounCodes(CWord* phrase, const CHomonym* noun) {
  ForEachReading(phrase, [&](CHomonym* h) {
    for (const CodeGroup& group : kNounCodeGroups) {
      if (h->grammarCode[group.positions[0]] != '0') continue;
      for (int k = 0; k < group.count; ++k) h->grammarCode[group.positions[k]] = noun->grammarCode[group.positions[k]];
    }
  });
}

// The noun alone, looked up and built behind the last word; its first noun
// reading's codes are copied. The look-up state is put back afterwards.
void LookUpNounAlone(CPhraseCheck& c, const char* noun) {
  CEngine* e = c.e;
  CSavedLookupState saved(e);
  const int16_t end = EndPosition(e);
  e->wordCount = end;
  e->matchLength = 0;
  e->lookupAlt = 0;
  LookUpEntry(e, noun, &e->entryRecords[0], &e->lookupRecord, &e->matchLength, &e->matchCount, &e->lookupAlt,
              &e->lookupStart, 0, nullptr, nullptr);
  if (e->matchCount != 0) {
    LookUpToken(e, noun, 0, 0);
  } else if (AnalyzeUnknownWord(e, noun, 2) == 0) {
    AddPunctuationWord(e, noun);
  }
  CWord* temporary = GetWordAt(e, end);
  if (CHomonym* reading = FirstReadingOf(temporary, 'n')) CopyNounCodes(GetWordAt(e, c.pos), reading);
  while (EndPosition(e) > end) DeleteWordAtPosition(e, static_cast<int16_t>(EndPosition(e) - 1));
}

}  // namespace

void ApplyHeadMatrix(CPhraseCheck& c) {
  const PhrasePart* head = HeadPart(c);
  if (head == nullptr) return;
  ForEachReading(c.word, [&](CHomonym* h) {
    if (!OfClass(h, 'p') && !OfClass(h, 'd') && !OfClass(h, 'v')) CopyHeadRows(h, head->matrix);
    if (OfClass(h, 'v') || OfClass(h, 'h')) DecodeFeatureMatrix(c.word, h);
  });
  if (MatchedCount(c) != 2 || head->cls != 'v') return;
  bool adjective = false;
  for (const PhrasePart& part : c.parts) adjective = adjective || (part.matched && !part.head && part.cls == 'a');
  const int16_t numbers = NumbersOf(head->matrix);
  if (adjective && (numbers == 1 || numbers == 2))
    ApplyFeatureOp(c.e, c.word, 'v', 'x', kFeatureNumber, numbers, -1, 0, -1, 0, -1, 0);
}

void MarkNounPhrase(CPhraseCheck& c) {
  const PhrasePart* head = HeadPart(c);
  CHomonym* first = FirstHomonym(c.word);
  if (head == nullptr || head->cls != 'n' || first->grammarCode[kNounPhrasePos] == 'p') return;
  char cls[kPhrasePartsMax];
  for (int i = 0; i < kPhrasePartsMax; ++i) cls[i] = first->grammarCode[kClassDescriptors + 4 * i];
  if (cls[1] == 'a' && cls[2] == '0') {
    SetLetterOf(c.word, 0, kNounPhrasePos, 'n');  // noun and adjective
    return;
  }
  const char* second = c.entryCount > 1 ? c.entries[1].text : "";
  const bool de = std::strcmp(second, "de") == 0 || std::strcmp(second, "del") == 0;
  if (cls[1] == '0' && (cls[2] == 'n' || cls[2] == '0') && cls[3] == '0' && de)
    SetLetterOf(c.word, 0, kNounPhrasePos, 'm');  // noun "de" noun
}

void BorrowNounCodes(CPhraseCheck& c) {
  const PhrasePart* noun = nullptr;
  for (const PhrasePart& part : c.parts) {
    if (!part.matched) continue;
    if (part.cls == 'n') {
      if (noun != nullptr) return;
      noun = &part;
    } else if (part.cls != 'a') {
      return;
    }
  }
  if (noun != nullptr && noun->text[0] != '\0') LookUpNounAlone(c, noun->text);
}

}  // namespace lexical

}  // namespace es_en

// The output buffer of a window, the compaction of the word records and the
// small helpers of the output assembly.
#include "engine/english_spanish/core/output_assembly.h"

#include <cstring>
#include <new>
#include <string>

#include "engine/core/output_sink.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/property_exchange.h"
#include "engine/english_spanish/core/word_class.h"

namespace en_es {
namespace {

constexpr int32_t kLongVariantsFlag = 0x10;
constexpr char kJoinStops[] = ",;:.?!";

// Opening and closing marks of the pair table.
constexpr char kMarkPairs[][2] = {{'\'', '\''}, {'"', '"'}, {'*', '*'}, {'+', '+'},
                                  {'(', ')'},   {'[', ']'}, {'{', '}'}, {'<', '>'}};
static_assert(sizeof(kMarkPairs) / sizeof(kMarkPairs[0]) == 8);

// Characters CapitaliseNextLetter passes over.
bool IsCaseSkip(char c) { return c == '"' || c == '\'' || c == ' ' || c == '\t' || c == '/' || c == '`' || c == '(' ||
                                 c == '[' || c == '{' || c == '<'; }

// Lowers every positive group end p by the words removed at or before p.
void LowerGroupEnds(CEngine* e, const bool* removed, int16_t first, int16_t count) {
  // A running total, so each group end needs one lookup. With words 2 and 4 of 1 to 5 removed,
  // indexes 0 to 5 hold 0, 0, 1, 1, 2, 2: an end at 5 becomes 3, and an end at 4 becomes 2, the
  // new place of old word 3.
  int16_t before[kWordRecordCount + 1] = {};  // removed words at or before index k
  for (int k = 1; k <= kWordRecordCount; ++k)
    before[k] = int16_t(before[k - 1] + (k >= first && k <= count && removed[k] ? 1 : 0));
  // An end past the table takes the last total; zero and negative ends stay as they are.
  for (int16_t& p : e->groupEnds)
    if (p > 0) p = int16_t(p - before[p < kWordRecordCount ? p : kWordRecordCount]);
}

// Joins every fixed part that does not end its alternative (and is not "@")
// onto the part after it.
void JoinFixedParts(AlternativesList* list) {
  // After a join k stays, because the joined part has moved down to k and may itself be fixed:
  // "a", "b", "casa" becomes "a b", "casa" and then "a b casa" when the first two are fixed and
  // neither ends the alternative.
  for (int k = 0; k + 1 < CountParts(list);) {
    const AlternativePart& part = list->parts[k];
    if (part.paradigm != kAltFixedParadigm || part.endFlag != 0 || std::strcmp(part.text, "@") == 0) {
      ++k;
      continue;
    }
    const char* next = GetPartText(list, k + 1);
    std::string joined = part.text;
    // No blank goes before a stop or an empty text: "casa" and "," give "casa,".
    if (next[0] == '\0' || std::strchr(kJoinStops, next[0]) == nullptr) joined += ' ';
    joined += next;
    // The text moves forward into the later part and the earlier one is deleted, so the end of the
    // alternative is not lost.
    SetPartText(list, k + 1, joined.c_str(), -1);
    DeletePart(list, k);
  }
}

}  // namespace

void FreeWindowOutput(CEngine* e) {
  delete[] e->outputText;
  e->outputText = nullptr;
  e->outputBlocks = e->outputCapacity = e->outputSize = 0;
}

int GrowWindowOutput(CEngine* e) {
  // Capacity counts characters without the NUL, which has its own extra byte: the second block
  // gives capacity 2048 in 2049 bytes.
  const int32_t capacity = (e->outputBlocks + 1) * kOutputBlock;
  char* text = new (std::nothrow) char[size_t(capacity) + 1];
  // The old buffer is released only after the copy, so a failed allocation leaves the output as it
  // was.
  if (text == nullptr) return 0;
  std::memset(text, 0, size_t(capacity) + 1);
  if (e->outputText != nullptr) std::memcpy(text, e->outputText, size_t(e->outputSize));
  delete[] e->outputText;
  e->outputText = text;
  e->outputBlocks += 1;
  e->outputCapacity = capacity;
  return 1;
}

// With position equal to outputSize and count 0 this appends. The text must not point into the
// output buffer, which may be freed by growing and is shifted before the copy.
int ReplaceWindowOutput(CEngine* e, int32_t position, int32_t count, const char* text) {
  if (position < 0 || count < 0 || position + count > e->outputSize) return 0;
  const int32_t n = int32_t(std::strlen(text != nullptr ? text : ""));
  const int32_t size = e->outputSize - count + n;
  // With size 1020, replacing 2 characters by 10 needs 1028, so a block is added. The null test
  // gets a buffer even for an empty result, since the NUL is written below.
  while (size > e->outputCapacity || e->outputText == nullptr)
    if (GrowWindowOutput(e) == 0) return 0;
  char* out = e->outputText;
  // The tail moves before the new text is copied in, which could otherwise overwrite it; the two
  // ranges may overlap, hence memmove.
  std::memmove(out + position + n, out + position + count, size_t(e->outputSize - position - count));
  if (n > 0) std::memcpy(out + position, text, size_t(n));
  e->outputSize = size;
  out[size] = '\0';
  e->wordInfo.ShiftTargetSpans(position, count, n);
  return 1;
}

int CapitaliseNextLetter(CEngine* e, const char* code) {
  char* w = e->workText;
  int32_t end = int32_t(std::strlen(w));
  if (code != nullptr && code[27] == '/') {
    const char* slash = std::strchr(w, '/');
    if (slash != nullptr) end = int32_t(slash - w);
  }
  int32_t p = e->caseCursor < 0 ? 0 : e->caseCursor;
  while (p < end && IsCaseSkip(w[p])) ++p;
  // Nothing to capitalise here: the cursor and the flag stay untouched, so the request remains
  // open.
  if (p >= end) return 0;
  // Any character not passed over uses up the request, a digit too. In ("casa" with the cursor at
  // 0, the 'c' at 2 is raised and the cursor becomes 3.
  w[p] = ToUpperCp850(e, w[p]);
  e->caseCursor = p + 1;
  e->capitaliseNext = 0;
  return 1;
}

char GetClosingMark(CEngine*, char ch) {
  for (const auto& pair : kMarkPairs)
    if (pair[0] == ch) return pair[1];
  return '0';
}

int AdjustOutputCodes(int value, char* a, char* b) {
  if (a[3] == '1') a[4] = '1';
  if (b[29] == 'L') b[29] = ' ';
  return value;
}

void DropDuplicateAlternativeForms(CEngine* e, AlternativesList* list) {
  // A single alternative has nothing to repeat.
  if (CountAlternatives(list) <= 1) return;
  std::string seen[kAltParts];
  int seenCount = 0;
  for (int k = 0; k >= 0 && k < CountParts(list);) {
    std::string text;
    const int end = GetAlternativeEnd(list, k);
    // Alternatives are compared by their built forms, not their stored texts, so two with
    // different paradigms still count as equal when they come out the same.
    for (int j = k; j >= 0 && j <= end; ++j) {
      char form[kWordTranslationSize];
      form[0] = '\0';
      g_laterRules.buildWordForm(e, GetPartText(list, j), GetPartParadigm(list, j), GetPartForm(list, j), form, 0);
      if (j > k) text += ' ';
      text += form;
    }
    bool duplicate = false;
    for (int s = 0; s < seenCount; ++s) duplicate = duplicate || seen[s] == text;
    // If the removal is refused, the code below still moves k on, so the loop ends.
    if (duplicate && DropListAlternative(list, k) != 0) continue;  // k now names the next one
    if (seenCount < kAltParts) seen[seenCount++] = text;
    k = NextAlternativeStart(list, k);
  }
}

void TidyWordAlternatives(CEngine* e, AlternativesList* list, int16_t i) {
  DropDuplicateAlternativeForms(e, list);
  // Exported after the removal, so that the properties match the alternatives that remain.
  ExportVariantProperties(e, list, i);
}

void CompactWordRecords(CEngine* e) {
  const int16_t first = e->firstWord;
  const int16_t count = e->wordCount;
  bool removed[kWordRecordCount + 1] = {};
  int16_t total = 0;
  for (int16_t i = first; i <= count && i < kWordRecordCount; ++i) {
    if (HasNoTranslation(e, i) == 0) continue;
    removed[i] = true;
    ++total;
    const WordRecord& w = e->words[i];
    // Slot 31 supplies the number of the word-information record here, and a nonzero slot 30 keeps
    // that record from being marked.
    if (w.paradigms[30] == 0) e->wordInfo.MarkRemoved(w.paradigms[31]);
  }
  int16_t to = first;
  for (int16_t i = first; i <= count && i < kWordRecordCount; ++i) {
    if (removed[i]) continue;
    // `to` never passes i, so no record is overwritten before it has been read: with word 2 of 4
    // removed, 3 moves to 2 and 4 to 3.
    if (to != i) std::memcpy(&e->words[to], &e->words[i], sizeof(WordRecord));
    ++to;
  }
  LowerGroupEnds(e, removed, first, count);
  e->wordCount = int16_t(count - total);
  e->optionFlags |= kLongVariantsFlag;
  if (e->outputSink != nullptr && e->outerObject == nullptr)
    e->outputSink->variantLists.assign(size_t(e->wordCount > 0 ? e->wordCount : 0), PropertyList{});

  AlternativesHolder holder;
  AlternativesList* list = AcquireAlternativesList(e, &holder);
  // The records are already compacted by now; without a list only the tidying is left out.
  if (list == nullptr) return;
  for (int16_t i = first; i <= e->wordCount; ++i) {
    WordRecord& w = e->words[i];
    if (LoadAlternatives(list, w.translation, w.paradigms, w.forms, w.thirdValues, w.code) == 0) continue;
    // Joined first, so that the comparison and the export below work on the final parts.
    JoinFixedParts(list);
    TidyWordAlternatives(e, list, i);
    WriteAlternatives(list, w.translation, w.paradigms, w.forms, w.thirdValues);
  }
}

}  // namespace en_es

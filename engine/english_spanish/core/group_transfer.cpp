// The noun-group transfer over a clause's elements or a range of them, the
// agreement of a group and the reset of a word's special translation choices.
#include "engine/english_spanish/core/group_transfer.h"

#include <cstring>

#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/reading_hooks.h"
#include "engine/english_spanish/core/word_class.h"

namespace en_es {
namespace {

bool ValidWord(const CEngine* e, int v) {
  return e->words != nullptr && v >= 1 && v <= e->wordCount && v < kWordRecordCount;
}

char Letter(const CEngine* e, int v, int p) { return ValidWord(e, v) ? e->words[v].code[p - 1] : '\0'; }

// Without the synthesis stage no element begins a recorded piece.
int16_t StepOverNested(CEngine* e, int16_t* k, int16_t limit) {
  if (g_groupTransferHooks.skipNestedForward != nullptr) return g_groupTransferHooks.skipNestedForward(e, k, limit);
  return *k <= limit ? 1 : 0;
}

int16_t SetTransitivity(CEngine* e, int16_t i, char letter, int16_t apply) {
  auto hook = g_groupTransferHooks.setVerbTransitivity;
  return hook != nullptr ? hook(e, i, letter, apply) : 0;
}

void SelectComplements(CEngine* e, int16_t i, int16_t kind) {
  if (g_readingHooks.selectComplementVariants != nullptr) g_readingHooks.selectComplementVariants(e, i, kind);
}

void DropComplements(CEngine* e, int16_t i, int16_t kind) {
  if (g_readingHooks.dropComplementVariants != nullptr) g_readingHooks.dropComplementVariants(e, i, kind);
}

// Runs f for each marker of the set, in order, that a variant of word i
// carries when its turn comes: f leaves a word without the marker as it is,
// so the others are skipped.
template <typename F>
void ForEachCarriedMarker(CEngine* e, int16_t i, const char* set, F&& f) {
  for (const char* m = set; *m != '\0'; ++m) {
    if (g_laterRules.findWordVariantMarker != nullptr) {
      const unsigned char found = g_laterRules.findWordVariantMarker(e, i, m);
      if (found == 0) return;
      m = std::strchr(m, static_cast<char>(found));
    }
    f(*m);
  }
}

// The variants marked with each of the marks go (a last one keeps its text).
void DropEachMarked(CEngine* e, int16_t i, const char* marks) {
  ForEachCarriedMarker(e, i, marks, [&](char m) { g_laterRules.filterVariantsByMarker(e, 0, m, i); });
}

// The special marks dropped from every word, those dropped only with 0xB0
// among the variants, and those of the verbal and adjective words.
constexpr char kSpecialMarks[] = "_>\\\xB1\xBA}\xF8";
constexpr char kVerbalMarks[] = "\x05\x06~+\xFB\x7F";
constexpr char kMarksWithB0[] = "=!%";

}  // namespace

void TransferNounGroups(CEngine* e, int16_t count) {
  for (int16_t k = 1; k <= count; ++k) {
    const int16_t head = GetElementWord(e, k);
    if (!ValidWord(e, head)) continue;
    const char category = Letter(e, head, 1);
    if (category == 'n' && g_groupTransferHooks.transferNounGroup != nullptr) {
      g_groupTransferHooks.transferNounGroup(e, &k, 1);
    } else if (category == 'm' && g_groupTransferHooks.transferPronounGroup != nullptr) {
      g_groupTransferHooks.transferPronounGroup(e, &k);
    }
  }
}

void TransferNounGroupsInRange(CEngine* e, int16_t first, int16_t last, int16_t highest) {

  for (int16_t k = first; k <= last; ++k) {
    if (StepOverNested(e, &k, last) == 0 || k > last) break;
    if (k > highest) continue;
    const int16_t head = GetElementWord(e, k);
    if (!ValidWord(e, head)) continue;
    const char category = Letter(e, head, 1);
    if (category == 'n') {
      if (Letter(e, head, 4) != 'r' && g_groupTransferHooks.transferNounGroup != nullptr)
        g_groupTransferHooks.transferNounGroup(e, &k, 1);
    } else if (category == 'm' && g_groupTransferHooks.transferPronounGroup != nullptr) {
      g_groupTransferHooks.transferPronounGroup(e, &k);
    }
  }
}

void SetGroupAgreement(CEngine* e, int16_t k, char unusedClass, char person, char number, char gender) {
  SaveGroupState(e, k);
  if (g_groupTransferHooks.setElementPronounDefaults != nullptr)
    g_groupTransferHooks.setElementPronounDefaults(e, k, unusedClass, person, number, gender);
  RestoreGroupState(e, k, 1, 0);
  const int16_t head = GetElementWord(e, k);
  if (ValidWord(e, head)) e->words[head].code[1169 - 1] = 's';
}

void CopyGroupAgreement(CEngine* e, int16_t a, int16_t b) {
  char number = 'e', gender = 'm', person = '3';
  GetWordAgreementLetters(e, GetElementWord(e, b), &number, &gender, &person, nullptr, true);
  const int16_t head = GetElementWord(e, a);
  if (ValidWord(e, head)) e->words[head].code[26 - 1] = '0';
  SetGroupAgreement(e, a, 'n', person, number, gender);
}

int16_t KeepPlainTranslations(CEngine* e, int16_t i, const char* marks) {

  if (!ValidWord(e, i)) return 0;
  SetTransitivity(e, i, '-', 1);
  // An animate-subject reading that no subject decided stays: a subject left
  // open is a person's ("Instead of working": En lugar de trabajar).
  ForEachCarriedMarker(e, i, "P\x0E\xB8M", [&](char m) { g_laterRules.selectVariantsByMarker(e, i, m, 0, nullptr); });
  if (g_laterRules.wordHasVariantMarker(e, i, '\xB0') != 0) DropEachMarked(e, i, kMarksWithB0);
  DropEachMarked(e, i, kSpecialMarks);
  const char* code = e->words[i].code;
  switch (code[0]) {
    case 'n':
      g_laterRules.filterVariantsByMarker(e, 0, 'F', i);
      break;
    case 'v':
      if ((code[6 - 1] == '0' || code[6 - 1] == ' ') && code[23 - 1] != 'p') {
        DropComplements(e, i, 5);
      } else {
        SelectComplements(e, i, 5);
        if (code[14 - 1] == 'b' && code[16 - 1] != 'f' && code[16 - 1] != 'b') DropComplements(e, i, 2);
      }
      break;
    case 'a':
    case 'e':
      g_laterRules.selectVariantsByMarker(e, i, '\x11', 1, nullptr);
      break;
    default:
      break;
  }
  SetTransitivity(e, i, ' ', 0);
  SetTransitivity(e, i, '-', 1);
  if (g_groupTransferHooks.dropMarkedVariants != nullptr)
    g_groupTransferHooks.dropMarkedVariants(e, i, marks != nullptr ? marks : "");
  const char category = e->words[i].code[0];
  if (category != '\0' && std::strchr("avzige", category) != nullptr) DropEachMarked(e, i, kVerbalMarks);
  return 0;
}

}  // namespace en_es

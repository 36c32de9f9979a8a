// Word steps of the transfer that the group builders call: the variant
// choice by marks, the settled translations of a verb word, and the finite
// code of a pending word that joins the predicate list.
#include <cstring>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/clause/clause_workspace.h"
#include "engine/english_spanish/synthesis/group_word_steps.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/synthesis/gerund_nouns.h"
#include "engine/english_spanish/synthesis/word_variants.h"

namespace en_es {
namespace {

constexpr int16_t kSettledForm = '=';
constexpr int16_t kPastParticipleForm = 22;
constexpr int16_t kBaseForm = 13;

bool IsWord(const CEngine* e, int16_t i) { return i >= 1 && i <= e->wordCount && i < kWordRecordCount; }

// The word of pending entry k (1..30), 0 when the entry names no group.
int16_t PendingWord(const CEngine* e, int16_t k) {
  const GroupAnalysis& g = e->groups;
  if (k < 1 || k > 30) return 0;
  const int16_t group = g.pendingGroup[k];
  return group >= 1 && group < kGroupSlots ? g.groupHead[group] : int16_t(0);
}

}  // namespace

int16_t SelectVariantByText(CEngine* e, int16_t i, const char* marks, int16_t flags) {
  if (e == nullptr || !IsWord(e, i)) return 0;
  return SelectVariantsByMarkerSet(e, i, marks, flags);
}

int16_t SettleVerbTranslations(CEngine* e, int16_t i) {
  if (e == nullptr || !IsWord(e, i)) return 0;
  if (e->words[i].code[16 - 1] == 'x') return KeepAdjectiveTranslations(e, i);
  const int16_t kept = KeepVerbTranslations(e, i);
  SetWordFormCode(e, i, kSettledForm);
  return kept;
}

void MakePendingPredicate(CEngine* e, int16_t k, int16_t j) {
  if (e == nullptr) return;
  const int16_t w = PendingWord(e, k);
  if (!IsWord(e, w)) return;
  WordRecord& r = e->words[w];
  char code[kCodeSize + 1];
  std::memcpy(code, e->blankCode, kCodeSize);
  code[kCodeSize] = '\0';
  CopyVerbFeaturesToGroup(e, code, w);
  const char category = r.code[0];
  code[0] = 'v';
  if (category == 'z') {
    code[4 - 1] = 'p';
    SetWordFormCode(e, w, kPastParticipleForm);
  } else if (category == 'x') {
    code[3 - 1] = 'e';
    code[4 - 1] = 'r';
  } else {  // a 'y' word
    code[3 - 1] = 'm';
    code[4 - 1] = 'r';
    code[11 - 1] = '\xE9';
    SetWordFormCode(e, w, kBaseForm);
  }
  for (int p : {29, 30, 1232}) code[p - 1] = r.code[p - 1];
  if (r.code[27 - 1] == '2') code[27 - 1] = '2';
  std::memcpy(r.code, code, kCodeSize);
  InsertPredicate(e, static_cast<int16_t>(j - 1), e->groups.pendingGroup[k], 0);
}

}  // namespace en_es

// Weak defaults for the services of groups_stand_ins.h. Builders push the
// word as it is; the clause rule set finishes every clause at its
// first run; nothing else changes.
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/tests/clause_services.h"
#include "engine/english_spanish/groups/tests/verb_chain_services.h"

#include <cstdint>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/participle_readings.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/tests/core_stand_ins.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/lexical/morphology_entries.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/word_forms.h"

namespace en_es {
// ---- Translation edits the verb chains call (owner: synthesis) --------------------
// The chain words keep their variants; the form setter leaves the forms.

__attribute__((weak)) void SetWordFormCode(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) void SetPronominalFormFlag(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) int16_t SelectComplementVariants(CEngine*, int16_t, int16_t) { return 0; }
__attribute__((weak)) int16_t DropComplementVariants(CEngine*, int16_t, int16_t) { return 0; }
__attribute__((weak)) int16_t SetVerbTransitivity(CEngine*, int16_t, char, int16_t) { return 0; }
__attribute__((weak)) void PrependGluedText(CEngine*, int16_t, const char*) {}
__attribute__((weak)) void PrependTextToTranslation(CEngine*, int16_t, const char*, int16_t, int16_t) {}
__attribute__((weak)) void InsertWordIntoTranslation(CEngine*, int16_t, const char*, int16_t, int16_t) {}

// ---- Clause stage (owner: clause analysis) ----------------------------------------------

__attribute__((weak)) void PrepareClause(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) int16_t ChooseTimePlacePreposition(CEngine*, int16_t*) { return 0; }

// Word steps of the transfer (owner: synthesis) that the adverbial builder calls.
__attribute__((weak)) int16_t PreviousWordSkippingModifier(CEngine* e, int16_t i) {
  if (i <= 1) return 0;
  return HasOneOf(e, i - 1, 1, "fd") ? static_cast<int16_t>(i - 2) : static_cast<int16_t>(i - 1);
}
__attribute__((weak)) int16_t IsPronounOfClassRM(CEngine* e, int16_t i) {
  return Has(e, i, 1, 'm') && HasOneOf(e, i, 6, "rm") && !Has(e, i, 13, 'q') ? 1 : 0;
}
__attribute__((weak)) int16_t SettleVerbTranslations(CEngine*, int16_t) { return 0; }

// Finishes the clause as the rule set's end does.
__attribute__((weak)) int16_t RunClauseRules(CEngine* e, int16_t*, int16_t) {
  e->groups.groupCount = 0;
  e->groups.clauseCount = 0;
  e->groups.pendingSegments = 0;
  e->groups.verbGroupEnd = static_cast<int16_t>(e->firstWord - 1);
  e->clause.elementCount = 0;
  e->clause.predicateCount = 0;
  return 1;
}

__attribute__((weak)) void PrepareParticipleWord(CEngine*, int16_t) {}
__attribute__((weak)) int16_t BuildVerbGroupAt(CEngine*, int16_t, int16_t*, int16_t) { return 0; }
__attribute__((weak)) int16_t BuildFiniteVerbGroupAt(CEngine*, int16_t*, int16_t, int16_t) { return 0; }
__attribute__((weak)) int16_t BuildSimpleVerbGroup(CEngine*, int16_t*, int16_t) { return 0; }
__attribute__((weak)) int16_t BuildReclassifiedVerbGroup(CEngine*, int16_t*, int16_t, const char*, int16_t) { return 0; }
__attribute__((weak)) void ModalWordHook(CEngine*, int16_t) {}
__attribute__((weak)) void DeterminerWordHook(CEngine*, int16_t) {}

__attribute__((weak)) int16_t InsertClauseElement(CEngine*, int16_t, int16_t, std::initializer_list<int16_t*>) {
  return 0;
}
__attribute__((weak)) int16_t RemoveClauseElement(CEngine*, int16_t, std::initializer_list<IndexRef>) { return 0; }
// Inserts at list position a (a + 1 with after), shifting the later entries;
// refused when the list is full or a lies past its end.
__attribute__((weak)) int16_t InsertPredicate(CEngine* e, int16_t a, int16_t element, int16_t after) {
  ClauseWorkspace& c = e->clause;
  const int16_t at = static_cast<int16_t>(after ? a + 1 : a);
  if (c.predicateCount >= kPredicateMax || a < 0 || at > c.predicateCount) return 0;
  for (int16_t k = c.predicateCount; k > at; --k) c.predicates[k] = c.predicates[k - 1];
  c.predicates[at] = element;
  ++c.predicateCount;
  if (c.insertionLogCount < kInsertionLogMax) c.insertionLog[c.insertionLogCount++] = at;
  return 1;
}

__attribute__((weak)) int16_t FilterVariantsByParadigmRange(CEngine*, int16_t, int16_t, int16_t, unsigned char) {
  return 0;
}
__attribute__((weak)) int16_t IsDeterminerOrQuantifier(CEngine* e, int16_t i) {
  return InSentence(e, i) && (e->words[i].code[0] == 't' || e->words[i].code[0] == 's') ? 1 : 0;
}
__attribute__((weak)) int16_t IsPreModifierOrPreposition(CEngine* e, int16_t i) {
  return InSentence(e, i) && FindChar(e->words[i].code[0], "tsahp") != 0 ? 1 : 0;
}
__attribute__((weak)) int16_t IsPreModifier(CEngine* e, int16_t i) {
  return InSentence(e, i) && FindChar(e->words[i].code[0], "tsa") != 0 ? 1 : 0;
}
__attribute__((weak)) int16_t IsPronounRMOrNounP(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return 0;
  const char* c = e->words[i].code;
  return (c[0] == 'm' && (c[5] == 'r' || c[5] == 'm')) || (c[0] == 'n' && c[6] == 'p') ? 1 : 0;
}
__attribute__((weak)) void MakeOnePronoun(CEngine* e, int16_t a) {
  if (!InSentence(e, a)) return;
  std::memcpy(e->words[a].code, "m00e3rp", 7);
  SetWordTranslation(e, a, "uno", static_cast<int16_t>(FlexHeaderValue(16) + 4), 1);
}
__attribute__((weak)) void MarkEmbeddedSubject(CEngine* e, int16_t i) {
  if (InSentence(e, i)) e->words[i].code[14] = 'C';
}
__attribute__((weak)) int16_t WordHasGovernmentPair(CEngine*, int16_t, char, char) { return 0; }
// The participle code ('e', subclass 0xE8) with the word's own translations.
__attribute__((weak)) void TranslateConsidering(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return;
  e->words[i].code[0] = 'e';
  e->words[i].code[1] = '\xE8';
}
__attribute__((weak)) void TranslateParaConnector(CEngine*, int16_t, const char*) {}
__attribute__((weak)) void TranslateQuien(CEngine*, int16_t) {}
__attribute__((weak)) int16_t DropMarkedVariants(CEngine*, int16_t, const char*) { return 0; }
__attribute__((weak)) void BuildConnectorParticipleGroup(CEngine* e, int16_t* i, int16_t p) {
  if (!InSentence(e, *i) || !InSentence(e, p) || p > *i) return;
  PushGroup(e, e->words[*i].code, p, *i);
}

// ---- Pending words (owner: clause analysis and transfer) ----------------------------

namespace {
int16_t PendingWordOf(CEngine* e, int16_t k) {
  const GroupAnalysis& g = e->groups;
  if (k < 1 || k > 30) return 0;
  const int16_t group = g.pendingGroup[k];
  return group >= 1 && group < kGroupSlots ? g.groupHead[group] : int16_t(0);
}
}  // namespace

// A past form becomes an adjective (with an adjective class) or a
// participle; any other word loses its verb reading.
__attribute__((weak)) void RejectPendingSegment(CEngine* e, int16_t k) {
  const int16_t w = PendingWordOf(e, k);
  if (!InSentence(e, w)) return;
  if (e->words[w].code[0] == 'z') {
    if (HasCodeClass(e, e->words[w].code, 'a'))
      MakeParticipleOrAdjectiveAt(e, w, 'a', nullptr, 0);
    else
      e->words[w].code[0] = 'e';
  } else {
    DropVerbReadingAt(e, w);
  }
}

// The finite-verb code from the blank code with the word's verb features.
__attribute__((weak)) void MakePendingPredicate(CEngine* e, int16_t k, int16_t j) {
  const int16_t w = PendingWordOf(e, k);
  if (!InSentence(e, w)) return;
  WordRecord& r = e->words[w];
  char code[kCodeSize + 1];
  std::memcpy(code, e->blankCode, kCodeSize);
  code[kCodeSize] = '\0';
  CopyVerbFeaturesToGroup(e, code, w);
  const char category = r.code[0];
  code[0] = 'v';
  if (category == 'z') {
    code[3] = 'p';
    SetWordFormCode(e, w, 22);
  } else if (category == 'x') {
    code[2] = 'e';
    code[3] = 'r';
  } else {
    code[2] = 'm';
    code[3] = 'r';
    code[10] = '\xE9';
    SetWordFormCode(e, w, 13);
  }
  code[28] = r.code[28];
  code[29] = r.code[29];
  code[1231] = r.code[1231];
  code[26] = r.code[26] == '2' ? '2' : code[26];
  std::memcpy(r.code, code, kCodeSize - 1);
  InsertPredicate(e, static_cast<int16_t>(j - 1), e->groups.pendingGroup[k], 0);
}

__attribute__((weak)) void ApplyPersonaRule(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) void JoinDeTranslation(CEngine*, int16_t, int16_t) {}


// The verb-chain services (verb_chain_services.h), owned by the transfer.
__attribute__((weak)) void CopyVerbFeaturesToGroup(CEngine* e, char* code, int16_t i) {
  if (code == nullptr || !InSentence(e, i)) return;
  const char* w = e->words[i].code;
  std::memcpy(code + 30, w + 30, kCodeSize - 30);
  // A finite verb code keeps the group's 12-22; any other moves its 5-15 there
  // (a plain verb's complement kind at 10 becomes the group's 17).
  if (!IsFiniteVerbCode(w)) std::memcpy(code + 11, w + 4, 11);
  code[23] = w[2];
  code[1310] = w[11];
  for (int p : {28, 29, 30, 1232}) code[p - 1] = w[p - 1];
}
__attribute__((weak)) void SetCuandoConnector(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return;
  e->words[i].code[0] = 'j';
  SetWordTranslation(e, i, "cuando", 32000, 0);
}
__attribute__((weak)) void PrepareInfinitiveConnector(CEngine*, int16_t, int16_t, int16_t) {}
__attribute__((weak)) void SetLinkingA(CEngine* e, int16_t i, int16_t flag) {
  if (!InSentence(e, i)) return;
  e->words[i].code[0] = 'c';
  if (flag != 0) SetWordTranslation(e, i, "a", 32000, 0);
}
__attribute__((weak)) int16_t IsInQuestion(CEngine* e, int16_t i) {
  for (int16_t w = i; InSentence(e, w); ++w) {
    const char c = e->words[w].code[0];
    if (c == '?') return 1;
    if (c == '.' || c == ':' || c == ';' || c == '!') return 0;
  }
  return 0;
}
__attribute__((weak)) int16_t ClearWordGovernmentPairs(CEngine*, int16_t, char) { return 0; }
__attribute__((weak)) int16_t SelectVariantByText(CEngine* e, int16_t i, const char* marks, int16_t flags) {
  return InSentence(e, i) ? SelectVariantsByMarkerSet(e, i, marks, flags) : 0;
}

// Translation edits of the synthesis that the main-verb builder calls.
__attribute__((weak)) void PrependWordToTranslation(CEngine*, int16_t, const char*, int16_t, int16_t) {}
__attribute__((weak)) void AppendWordToTranslation(CEngine*, int16_t, const char*, int16_t, int16_t, int16_t, int16_t) {}
__attribute__((weak)) void GetWordInflected(CEngine*, int16_t) {}

__attribute__((weak)) int16_t FindVerbVariant(CEngine* e, int16_t i, int16_t after) {
  if (!InSentence(e, i)) return 0;
  for (int k = after < 0 ? 0 : after + 1; k < kWordArraySize - 1; ++k)
    if (IsVerbParadigm(e, e->words[i].paradigms[k])) return static_cast<int16_t>(k + 1);
  return 0;
}
__attribute__((weak)) int16_t MergeSlotVariants(CEngine*, WordRecord*, WordRecord*) { return 0; }

__attribute__((weak)) void SwapWordCodes(CEngine* e, int16_t a, int16_t b) {
  if (!InSentence(e, a) || !InSentence(e, b) || a == b) return;
  char saved[kCodeSize];
  std::memcpy(saved, e->words[a].code, kCodeSize);
  std::memcpy(e->words[a].code, e->words[b].code, kCodeSize);
  std::memcpy(e->words[b].code, saved, kCodeSize);
}
__attribute__((weak)) void CopyWordGovernmentPairs(CEngine*, int16_t, int16_t, char, char) {}

__attribute__((weak)) void InflectTranslation(CEngine*, char*, int16_t*, int16_t*, int16_t*) {}

__attribute__((weak)) void SwapWords(CEngine* e, int16_t a, int16_t b) {
  if (!InSentence(e, a) || !InSentence(e, b) || a == b) return;
  const WordRecord saved = e->words[a];
  e->words[a] = e->words[b];
  e->words[b] = saved;
}

// Transfer steps of the -ing rules (owner: synthesis): no auxiliaries, the
// word keeps its code, nothing animate, no preposition governed.
__attribute__((weak)) int16_t TranslateGerundAuxiliaries(CEngine*, int16_t) { return 0; }
__attribute__((weak)) void MakeGerundNoun(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) int16_t IsAnimateCode(CEngine*, char*, char, int16_t) { return 0; }
__attribute__((weak)) int16_t GovernsPreposition(CEngine*, const char*, const char*, const char*) { return 0; }
__attribute__((weak)) int16_t IsThirdPluralPersonalPronoun(CEngine*, int16_t) { return 0; }

// Referenced by groups_test_hooks.cpp, so that every test binary over the
// stage links the weak defaults above.
void LinkGroupsStandIns() {}

}  // namespace en_es

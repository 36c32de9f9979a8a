// The clause tests' weak defaults for the synthesis stage's rules and word
// services (clause_test_hooks.h) and for the clause steps of clause_stages.h
// a test links without their file. Tests answer false, steps change
// nothing, every rule stage hands on to the turn close, and the transfer
// leaves the words as they are; the real one replaces each.
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/tests/clause_test_hooks.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/english_spanish/clause/clause_workspace.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/core_stand_ins.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/lexical/morphology_entries.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/word_forms.h"

namespace en_es {

// ---- Spanish transfer and synthesis (owner: the transfer) -----------------------------

// The least preparation: the level's verb element is its predicate's element.
__attribute__((weak)) void AnalyseLevelPredicate(CEngine* e, int16_t, int16_t*, int16_t* afterPredicate) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = c.currentLevel >= 1 && c.currentLevel < kLevelSlots ? c.currentLevel : 1;
  const int16_t n = c.levelPredicate[L];
  int16_t element = 0;
  if (n >= 1 && n <= c.predicateCount && n <= kPredicateMax) element = c.predicates[n - 1];
  if (element < 0 || element >= kElementSlots - 1) element = 0;
  c.levelVerbElement[L] = element;
  const int16_t w = element > 0 ? c.elementHead[element] : 0;
  if (w >= 1 && w <= e->wordCount) {
    std::memcpy(c.levelAnalysis[L], e->words[w].code, kLevelCodeSize - 1);
    c.levelAnalysis[L][kLevelCodeSize - 1] = '\0';
  }
  const int16_t b = element > 1 ? c.elementHead[element - 1] : 0;
  const bool inside = b >= 1 && b <= e->wordCount;
  c.prePredicateCategory = inside ? e->words[b].code[0] : ' ';
  c.prePredicateSubclass = inside ? e->words[b].code[1] : ' ';
  c.prePredicatePos5 = inside ? e->words[b].code[4] : ' ';
  if (afterPredicate != nullptr) *afterPredicate = element > 0 ? int16_t(element + 1) : 0;
}
// No move; with the flag the next level is a plain connector's.
__attribute__((weak)) void ClassifyIntroducer(CEngine* e, int16_t*, int16_t flag) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = c.currentLevel >= 1 && c.currentLevel < kLevelSlots - 1 ? c.currentLevel : 1;
  if (flag) c.levelKind[L + 1] = 'j';
}
__attribute__((weak)) void PrepareVariantTransfer(CEngine*, ClauseVariant*) {}
__attribute__((weak)) void ResolveGroupHeadReading(CEngine*, int16_t) {}
__attribute__((weak)) void TransferClauseEntry(CEngine*, int16_t, int16_t, int16_t) {}
__attribute__((weak)) void TransferInfinitiveClause(CEngine*, char*, int16_t*, int16_t, int16_t) {}
__attribute__((weak)) void TransferSubordinateLinks(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) int16_t InsertElementWord(CEngine*, int16_t, int16_t, int16_t*, int16_t) { return 0; }
__attribute__((weak)) void AgreeMergedRange(CEngine*, int16_t, int16_t, int16_t) {}
__attribute__((weak)) int16_t SkipNestedBackward(CEngine*, int16_t*, int16_t) { return 1; }
__attribute__((weak)) void LinkPronounToDemonstrative(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) int16_t SetWordTranslationPacked(CEngine* e, int16_t i, const char* text, int32_t packed) {
  return SetWordTranslation(e, i, text, int16_t(packed & 0xFFFF), int16_t((packed >> 16) & 0xFFFF));
}
__attribute__((weak)) int16_t IsFirstPersonPronounCode(CEngine*, int16_t) { return 0; }
__attribute__((weak)) bool TestElementPair(CEngine*, int16_t, int16_t, int16_t, int16_t) { return false; }
// Verb usage and form codes (word_forms.h): nothing changes.
__attribute__((weak)) int16_t SetVerbTransitivity(CEngine*, int16_t, char, int16_t) { return 0; }
__attribute__((weak)) void SetWordFormCode(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) void ShiftVerbFormCodes(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) int16_t SelectComplementVariants(CEngine*, int16_t, int16_t) { return 0; }
__attribute__((weak)) int16_t DropComplementVariants(CEngine*, int16_t, int16_t) { return 0; }
__attribute__((weak)) int16_t FindVerbVariant(CEngine*, int16_t, int16_t) { return 0; }
__attribute__((weak)) void InflectTranslation(CEngine*, char*, int16_t*, int16_t*, int16_t*) {}
__attribute__((weak)) void GetWordInflected(CEngine*, int16_t) {}
__attribute__((weak)) void PrependTextToTranslation(CEngine*, int16_t, const char*, int16_t, int16_t) {}
__attribute__((weak)) void PrependWordToTranslation(CEngine*, int16_t, const char*, int16_t, int16_t) {}
// Two one-word elements exchange their word records.
__attribute__((weak)) void SwapClauseElements(CEngine* e, int16_t a, int16_t b, ClauseVariant*) {
  ClauseWorkspace& c = e->clause;
  if (a < 1 || b < 1 || a >= kElementSlots || b >= kElementSlots) return;
  const int16_t wa = c.elementHead[a];
  const int16_t wb = c.elementHead[b];
  if (c.elementStart[a] != wa || c.elementStart[b] != wb || wa < 1 || wb < 1 || wa > e->wordCount ||
      wb > e->wordCount || wa == wb)
    return;
  const WordRecord kept = e->words[wa];
  e->words[wa] = e->words[wb];
  e->words[wb] = kept;
}
__attribute__((weak)) void CopyVerbFeaturesToGroup(CEngine* e, char* code, int16_t i) {
  if (code == nullptr || i < 1 || i > e->wordCount) return;
  const char* w = e->words[i].code;
  std::memcpy(code + 30, w + 30, kCodeSize - 30);
  // A finite verb code keeps the group's 12-22; any other moves its 5-15 there
  // (a plain verb's complement kind at 10 becomes the group's 17).
  if (!IsFiniteVerbCode(w)) std::memcpy(code + 11, w + 4, 11);
  code[23] = w[2];
  code[1310] = w[11];
  for (int p : {28, 29, 30, 1232}) code[p - 1] = w[p - 1];
  if (code[26] == '0' || code[26] == ' ') code[26] = std::strchr("1246", w[26]) != nullptr && w[26] ? w[26] : '0';
  code[1278] = 'm';
}
__attribute__((weak)) bool TestVerbPairLink(CEngine*, int16_t, int16_t) { return false; }
// The raw leading text, inflected on a copy.
__attribute__((weak)) int16_t TakeInflectedPrefix(CEngine* e, int16_t i, char* out, int16_t separator) {
  if (out == nullptr) return 0;
  out[0] = '\0';
  if (i < 1 || i > e->wordCount) return 0;
  WordRecord copy = e->words[i];
  int16_t count = kWordArraySize;
  InflectTranslation(e, copy.translation, copy.paradigms, copy.forms, &count);
  int16_t n = 0;
  for (const char* t = copy.translation; *t && *t != '\t' && *t != '#' && *t != '\x01' && *t != char(separator); ++t) {
    if (n >= kWordTranslationSize - 1) break;
    out[n++] = *t;
  }
  out[n] = '\0';
  return n;
}
__attribute__((weak)) int16_t FilterVariantsByParadigmRange(CEngine*, int16_t, int16_t, int16_t, unsigned char) {
  return 0;
}

// ---- Clause preparation: steps and passes ------------------------------------------------

// RunClauseElementPasses: element_passes.cpp.
// Services of the element passes (owners: the group analysis and the Spanish
// transfer): nothing changes.
__attribute__((weak)) int16_t TransferNounGroup(CEngine*, int16_t*, int16_t) { return 0; }
__attribute__((weak)) void AgreeWordVariants(CEngine*, int16_t, AgreementFeatures) {}
__attribute__((weak)) int16_t DropMarkedVariants(CEngine*, int16_t, const char*) { return 0; }
// SetElementAgreementLetters, TranslateMannerNoun, AppendPhraseElement,
// NominaliseWord, TransferTimePhraseElement: preparation_steps.cpp.
// The word in front of every variant (owner: the transfer's translation
// additions): nothing changes.
__attribute__((weak)) void InsertWordIntoTranslation(CEngine*, int16_t, const char*, int16_t, int16_t) {}
// IsTimeNounElement: preposition_choice.cpp.
// HasAdjectiveQBeforeNoun: preposition_choice.cpp.
// MergePredicateAsInfinitive: shared_rule_steps.cpp.
// MergePredicateAsComplement: complement_predicates.cpp.

// ---- Rule set ----------------------------------------------------------------------------

// RunLevelEntryRules, RunConnectorScan, RunLevelBody: level_entry_rules.cpp, nested_levels.cpp.
// RunMainClauseLoop: main_clause_loop.cpp.
// Shared tests of the clause rules:
// IsConjoinedWithNextPredicate, IsPlainCoordinationStretch,
// MarkIntroducedClause: shared_rule_steps.cpp; SplitConnectorInfinitive:
// connector_infinitive_split.cpp.
// TranslateAsLamentar, ApplyDeterminerPredicateRule: rule_set_steps.cpp.
// RunBoundarySearch: boundary_search.cpp.

// ---- Variant checks and completion passes ---------------------------------------------------

// The relative antecedent search (owner: the Spanish transfer): none.
__attribute__((weak)) int16_t FindRelativeAntecedent(CEngine*, int16_t a, int16_t, int16_t, int16_t* found, char*, char*,
                                                     int16_t*) {
  if (found != nullptr) *found = 0;
  return a;
}

// ---- Preparation of a piece for the transfer ----------------------------------------------------

// TranslateOpeningGerunds: rule_set_steps.cpp.

// ---- Spanish transfer and synthesis: services of preposition government (owner: the transfer)

// No semantic or context rule applies.
__attribute__((weak)) void ChoosePrepositionByComplement(CEngine*, unsigned char* outEnglish,
                                                         unsigned char* outSpanish, unsigned char, const char*,
                                                         const char*) {
  if (outEnglish) *outEnglish = '0';
  if (outSpanish) *outSpanish = '0';
}
__attribute__((weak)) void ChoosePrepositionByContext(CEngine*, unsigned char* outEnglish,
                                                      unsigned char* outSpanish, unsigned char, const char*,
                                                      const char*, const char*) {
  if (outEnglish) *outEnglish = '0';
  if (outSpanish) *outSpanish = '0';
}
__attribute__((weak)) int16_t BuildCliticPronouns(CEngine*, int16_t, int16_t) { return 0; }
__attribute__((weak)) int16_t FindLinkedWord(CEngine*, int16_t) { return 0; }
__attribute__((weak)) void SwapWords(CEngine* e, int16_t a, int16_t b) {
  if (e->words == nullptr || a < 1 || b < 1 || a > e->wordCount || b > e->wordCount || a == b) return;
  const WordRecord kept = e->words[a];
  e->words[a] = e->words[b];
  e->words[b] = kept;
}
// Nothing is shared: the list stays (owner: the transfer's alternatives).
__attribute__((weak)) void SplitAlternativePrefix(AlternativesList*, char* out, int16_t) {
  if (out != nullptr) out[0] = '\0';
}
// The text glued before the first variant's text, behind its marks (owner:
// the transfer's translation edits).
__attribute__((weak)) void PrependGluedText(CEngine* e, int16_t i, const char* t) {
  if (e->words == nullptr || t == nullptr || i < 1 || i > e->wordCount) return;
  char* text = e->words[i].translation;
  if (text[0] == '\0' || std::strcmp(text, "#") == 0) {
    SetWordTranslation(e, i, t, 32000, 0);
    return;
  }
  const char* tab = std::strchr(text, '\t');
  const char* end = std::strpbrk(text, "#&");
  const size_t at = tab != nullptr && (end == nullptr || tab < end) ? size_t(tab - text + 1) : 0;
  std::string out = std::string(text, at) + t + (text + at);
  std::snprintf(text, kWordTranslationSize, "%s", out.c_str());
}
// Every pair passes (owner: the transfer's word-pair test).
__attribute__((weak)) bool TestWordRun(CEngine* e, int16_t a, int16_t b) {
  return a >= 1 && b <= e->wordCount && a <= b;
}
// Appends the word to every variant of word i's translation text ("w#" when
// it is empty); the paradigm arrays stay.
__attribute__((weak)) void AppendWordToTranslation(CEngine* e, int16_t i, const char* w, int16_t, int16_t,
                                                   int16_t, int16_t) {
  if (e->words == nullptr || w == nullptr || i < 1 || i > e->wordCount) return;
  char* t = e->words[i].translation;
  std::string out;
  if (t[0] == '\0' || std::strcmp(t, "#") == 0 || std::strcmp(t, "@#") == 0) {
    out = std::string(w) + "#";
  } else {
    for (const char* c = t; *c != '\0'; ++c) {
      if (*c == '#') out += std::string(" ") + w;
      out += *c;
    }
  }
  std::snprintf(t, kWordTranslationSize, "%s", out.c_str());
}

// ---- Services the piece preparation calls (owners: the transfer, the group
// analysis, the framework and the enclitic forms) ------------------------------------

__attribute__((weak)) void PostProcessSentence(CEngine*) {}
__attribute__((weak)) int16_t SkipNestedForward(CEngine* e, int16_t* k, int16_t limit) {
  return k != nullptr && *k <= limit && *k <= e->clause.elementCount ? 1 : 0;
}
__attribute__((weak)) void SavePredicateState(CEngine*) {}
__attribute__((weak)) void RestorePredicateState(CEngine*) {}
__attribute__((weak)) int16_t IsInQuestion(CEngine* e, int16_t i) {
  for (int16_t w = i; w >= 1 && w <= e->wordCount; ++w) {
    const char c = e->words[w].code[0];
    if (c == '?') return 1;
    if (c == '.' || c == ':' || c == ';' || c == '!') return 0;
  }
  return 0;
}
__attribute__((weak)) void MoveSentenceAdverbs(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) void TransferNounElement(CEngine*, int16_t) {}
__attribute__((weak)) void ApplyNounElementFeatures(CEngine*, int16_t*, int16_t, int16_t, int16_t, const char*,
                                                    int16_t) {}
__attribute__((weak)) void MoveClauseElements(CEngine*, int16_t, int16_t, int16_t, ClauseVariant*) {}
__attribute__((weak)) void TransferVerbElement(CEngine*, int16_t, int16_t, int16_t, int16_t) {}
__attribute__((weak)) int16_t ChooseComplementPreposition(CEngine*, int16_t, int16_t, int16_t, const char*,
                                                          int16_t*) {
  return 0;
}
__attribute__((weak)) int16_t MarkSubordinateVerbForm(CEngine*, int16_t, int16_t) { return 0; }
__attribute__((weak)) void MarkVerbChainTransitivity(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) void SetSubjectNumber(CEngine*, int16_t, int16_t, int16_t) {}
__attribute__((weak)) void PrependTextToElement(CEngine*, int16_t, const char*) {}
__attribute__((weak)) void PrepareConnectorPreposition(CEngine*, char*, int16_t, int16_t*, int16_t) {}
__attribute__((weak)) int16_t AdjustClauseStartText(CEngine*, int16_t, int16_t, int16_t) { return 0; }
__attribute__((weak)) void MarkCommaVariants(CEngine*, int16_t) {}
__attribute__((weak)) int16_t InsertWordInElement(CEngine*, int16_t, int16_t, const WordRecord*, int16_t) { return 0; }
// Nothing is removed (owner: the translation edits of the transfer).
__attribute__((weak)) int16_t RemoveVariantPrefix(CEngine*, int16_t, const char*, int16_t) { return 0; }
__attribute__((weak)) int16_t RemoveLeadingComma(CEngine*, int16_t) { return 0; }

// Owner: coordination and complement steps of the transfer.
__attribute__((weak)) void AdjustIndexAfterRemoval(CEngine*, int16_t* x, int32_t mode, int16_t r) {
  if (x == nullptr || *x < r) return;
  if (mode == 0)
    *x = *x == r ? int16_t(0) : int16_t(*x - 1);
  else if (mode != 1 || *x != r)
    *x = int16_t(*x - 1);
}

// Owner: element, subject and mood steps of the transfer.
__attribute__((weak)) int16_t ConvertVerbToSubjunctive(CEngine*, int16_t, int16_t) { return 0; }
__attribute__((weak)) void MergeAuxiliaryIntoVerb(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) int16_t ChooseGovernmentLetterForNoun(CEngine*, char* kind, char* letter, char, const char*,
                                                            const char*) {
  *kind = '0';
  *letter = '0';
  return 0;
}
__attribute__((weak)) int16_t ChooseGovernmentLetterForClass(CEngine*, char* kind, char* letter, char, const char*,
                                                             const char*, const char*) {
  *kind = '0';
  *letter = '0';
  return 1;
}

}  // namespace en_es

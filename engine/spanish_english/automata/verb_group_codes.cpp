// The verb-group automaton: its condition and action codes and the driver
// that walks LEXVERB from every word of the list.
#include <iterator>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/group_walk.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/automata/verb_group_internal.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/group_tables.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

// --- Conditions -------------------------------------------------------------------

int16_t TestNonFinite(CEngine* e, int16_t p, uint8_t argument) {
  switch (argument) {
    case 'g': return IsGerundAt(e, p);
    case 'p': return IsParticipleAt(e, p);
    case 'i': return IsInfinitiveAt(e, p);
    case 'd': return IsAdverbAt(e, p);
    default: return 0;
  }
}

// --- Actions ----------------------------------------------------------------------

using Step = void (*)(CEngine*, int16_t&);

void KeepVerbAt(CEngine* e, int16_t x) {
  if (IsWordPosition(e, x)) KeepVerbReadingAt(e, x);
}
void KeepParticipleAt(CEngine* e, int16_t x) {
  if (IsWordPosition(e, x)) KeepParticipleReadingAt(e, x);
}
void MarkMainVerb(CEngine* e, int16_t x) {
  if (IsWordPosition(e, x)) SetVerbCode16PAt(e, x);
}
void Collapse(CEngine* e, int16_t& p) { CollapseVerbGroup(e, &p); }

void Nothing(CEngine*, int16_t&) {}
void SetMarkA(CEngine* e, int16_t& p) { e->verbMarkA = p; }
void SetMarkB(CEngine* e, int16_t& p) { e->verbMarkB = p; }
void SetMarkC(CEngine* e, int16_t& p) { e->verbMarkC = p; }
void ModalHere(CEngine* e, int16_t& p) { ModalFormAt(e, p); }
void ModalBefore(CEngine* e, int16_t& p) { ModalFormAt(e, I16(p - 1)); }

// 9: "ha sido" + participle, the passive of a perfect (A haber, B ser).
void PerfectPassive(CEngine* e, int16_t& p) {
  KeepParticipleAt(e, p);
  ModalFormAt(e, p);
  ModalFormAt(e, e->verbMarkB);
  DropMarked(e, e->verbMarkA, READING_MARKS);
  ModalFormAt(e, e->verbMarkA);
  Collapse(e, p);
}

// 10: A and C auxiliaries + participle.
void AuxiliaryPairParticiple(CEngine* e, int16_t& p) {
  KeepParticipleAt(e, p);
  KeepVerbAt(e, e->verbMarkA);
  KeepVerbAt(e, e->verbMarkC);
  DropMarked(e, e->verbMarkC, GOVERNMENT_MARKS);
  ModalFormAt(e, p);
  ModalFormAt(e, e->verbMarkC);
  DropMarked(e, e->verbMarkC, GOVERNMENT_MARKS);
  DropMarked(e, e->verbMarkA, READING_MARKS);
  ModalFormAt(e, e->verbMarkA);
  Collapse(e, p);
  MarkMainVerb(e, p);
}

// 11: haber (A) + participle: "have" + past participle.
void Perfect(CEngine* e, int16_t& p) {
  KeepVerbAt(e, I16(p - 1));
  KeepParticipleAt(e, p);
  if (IsWordPosition(e, e->verbMarkA))
    SetCodedTranslationAt(e, e->verbMarkA, VerbCode(kHaveOffset), kFormBase, "ha");
  KeepVerbAt(e, p);
  ModalFormAt(e, p);
  DropMarked(e, e->verbMarkA, READING_MARKS);
  ModalFormAt(e, e->verbMarkA);
  Collapse(e, p);
}

// 12: C auxiliary + infinitive, B modal.
void ModalInfinitive(CEngine* e, int16_t& p) {
  KeepVerbAt(e, p);
  ModalFormAt(e, p);
  ModalFormAt(e, e->verbMarkC);
  DropMarked(e, e->verbMarkC, GOVERNMENT_MARKS);
  ModalFormAt(e, e->verbMarkB);
  Collapse(e, p);
  MarkMainVerb(e, p);
}

// 13 and 14: B auxiliary + verb / + participle.
void AuxiliaryVerb(CEngine* e, int16_t& p) {
  KeepVerbAt(e, p);
  ModalFormAt(e, p);
  ModalFormAt(e, e->verbMarkB);
  Collapse(e, p);
}
void AuxiliaryParticiple(CEngine* e, int16_t& p) {
  KeepParticipleAt(e, p);
  ModalFormAt(e, p);
  ModalFormAt(e, e->verbMarkB);
  Collapse(e, p);
  MarkMainVerb(e, p);
}

// 15: ser (C) + participle, the passive; a participle marked '_' takes the
// auxiliary's features and the auxiliary goes.
void Passive(CEngine* e, int16_t& p) {
  const int16_t c = e->verbMarkC;
  KeepParticipleAt(e, p);
  if (IsWordPosition(e, c)) KeepVerbReadingWithCodeAt(e, c, 130, '2');
  DropMarked(e, c, GOVERNMENT_MARKS);
  if (IsWordPosition(e, c) && KeepByShortCodeAt(e, p, "_") > 0) {
    CopyFeatures(e, GetWordAt(e, c), GetWordAt(e, p));
    ModalFormAt(e, p);
    DeleteGroupWord(e, c);
    --p;
  } else {
    ModalFormAt(e, p);
    ModalFormAt(e, c);
    Collapse(e, p);
  }
  MarkMainVerb(e, p);
}

void CouldHave(CEngine* e, int16_t& p) { TranslateCouldHave(e, &p); }
void PerfectOfPrevious(CEngine* e, int16_t& p) {
  --p;
  Perfect(e, p);
}
void StopDoing(CEngine* e, int16_t& p) { TranslateStopDoing(e, &p); }
void Obligation(CEngine* e, int16_t& p) { TranslateObligationModal(e, &p); }
void Back(CEngine*, int16_t& p) { --p; }
void SavePosition(CEngine* e, int16_t& p) { e->verbSavedPosition = p; }
void RestorePosition(CEngine* e, int16_t& p) {
  if (e->verbSavedPosition == 0) return;
  p = e->verbSavedPosition;
  e->verbSavedPosition = 0;
}
void MustHave(CEngine* e, int16_t& p) { TranslateMustHave(e, &p); }
void MustModal(CEngine* e, int16_t& p) {
  KeepVerbAt(e, e->verbMarkA);
  TranslateMustModal(e, &p);
}
void Necessity(CEngine* e, int16_t& p) {
  KeepVerbAt(e, e->verbMarkA);
  TranslateImpersonalNecessity(e, &p);
}
void HaveToPerfect(CEngine* e, int16_t& p) { TranslateHaveToPerfect(e, &p); }
void NecessaryToBe(CEngine* e, int16_t& p) { TranslateNecessaryToBe(e, &p); }

// 28: the verb moves in front of the adverbs before it ("ha ya comido").
void VerbBeforeAdverbs(CEngine* e, int16_t& p) {
  while (IsWordPosition(e, p) && IsWordPosition(e, I16(p - 1)) && IsAdverbAt(e, I16(p - 1)) != 0) {
    SetCodeOfClassAt(e, I16(p - 1), 'd', 19, '+');
    MoveWordListWordTo(e, p, I16(p - 1));
    --p;
  }
}

void JustDone(CEngine* e, int16_t& p) { TranslateJustDone(e, &p); }
// A word that ends the words a gerund takes after it.
bool EndsGerundWords(CEngine* e, int16_t q) {
  if (!IsWordPosition(e, q) || IsVerbAt(e, q) != 0) return true;
  const char cls = GetClassLetterAt(e, q);
  return cls == 'c' || cls == 'j' || !(cls >= 'a' && cls <= 'z');
}

// "llevo dos anos estudiando ingles": the gerund comes next to the duration
// verb A and the span goes behind the gerund's words, after a preposition
// "for" (class letter 'u', "durante"): have been studying English for two
// years. p is the gerund, and becomes A + 1.
void SpanBehindGerund(CEngine* e, int16_t& p) {
  const int16_t a = e->verbMarkA;
  if (!IsWordPosition(e, a) || a + 1 >= p || WordHasCode(e, GetWordAt(e, a), 'v', kPosVerbFamily, 'v') == 0) return;
  const int16_t span = I16(p - a - 1);
  for (; p > a + 1; --p) MoveWordListWordTo(e, p, I16(p - 1));
  int16_t end = I16(p + span + 1);
  while (!EndsGerundWords(e, end)) ++end;
  if (InsertWordListWordAt(e, I16(p + 1), GetWordAt(e, I16(p + 1))) == 0) return;
  ++end;
  const int16_t prep = I16(p + 1);
  const bool between = end > prep + span + 1;
  int16_t count = 0;
  KeepFirstHomonym(e, prep, &count);
  SetGrammarCodeAt(e, prep, "p000000000         ", 20);
  if (CHomonym* h = FirstHomonym(GetWordAt(e, prep))) h->partOfSpeech = 'p';
  SetCodeOfClassAt(e, prep, 'p', 3, 'u');
  SetTranslationAt(e, prep, "for");
  for (int16_t i = 0; between && i <= span; ++i) MoveWordListWord(e, prep, end);
}

// 30: "lleva esperando", also with a span before the gerund.
void Progressive(CEngine* e, int16_t& p) {
  SpanBehindGerund(e, p);
  TranslateProgressive(e, I16(p - 1));
}

// 31: a participle after a stative auxiliary, unless the pronoun before it
// makes the auxiliary a verb of its own.
void Stative(CEngine* e, int16_t& p) {
  const int16_t x = I16(p - 1), y = I16(p - 2);
  if (HasType130At(e, x, 'H') || !IsWordPosition(e, y) || HasPronounCode3At(e, y, 'x') == 0)
    TranslateStativeParticiple(e, x);
  else
    ModalFormAt(e, x);
}

// 32: haber (A) + ser (B) + participle: "have been" + past participle.
void PerfectBePassive(CEngine* e, int16_t& p) {
  KeepParticipleAt(e, p);
  ModalFormAt(e, p);
  if (IsWordPosition(e, e->verbMarkB)) SetCodedTranslationAt(e, e->verbMarkB, VerbCode(kBeOffset), kFormBase, "");
  ModalFormAt(e, e->verbMarkB);
  DropMarked(e, e->verbMarkA, READING_MARKS);
  ModalFormAt(e, e->verbMarkA);
  Collapse(e, p);
}

// What an action does, then whether it advances the position afterwards.
struct ActionRow {
  Step run;
  bool advance;
};
constexpr ActionRow kActions[] = {
    {Nothing, false},                  // 0
    {Nothing, false},                  // 1
    {Nothing, true},                   // 2
    {SetMarkA, true},                  // 3
    {SetMarkB, true},                  // 4
    {SetMarkC, true},                  // 5
    {ModalHere, true},                 // 6
    {ModalBefore, false},              // 7
    {Nothing, false},                  // 8
    {PerfectPassive, true},            // 9
    {AuxiliaryPairParticiple, true},   // 10
    {Perfect, true},                   // 11
    {ModalInfinitive, true},           // 12
    {AuxiliaryVerb, false},            // 13
    {AuxiliaryParticiple, true},       // 14
    {Passive, true},                   // 15
    {CouldHave, true},                 // 16
    {PerfectOfPrevious, true},         // 17
    {StopDoing, true},                 // 18
    {Obligation, true},                // 19
    {Back, false},                     // 20
    {SavePosition, false},             // 21
    {RestorePosition, false},          // 22
    {MustHave, true},                  // 23
    {MustModal, true},                 // 24
    {Necessity, true},                 // 25
    {HaveToPerfect, true},             // 26
    {NecessaryToBe, true},             // 27
    {VerbBeforeAdverbs, false},        // 28
    {JustDone, true},                  // 29
    {Progressive, true},               // 30
    {Stative, true},                   // 31
    {PerfectBePassive, true},          // 32
};
static_assert(sizeof(kActions) / sizeof(kActions[0]) == 33);

// The two conditions that ask for a verb reading's family letter.
constexpr int16_t kTestVerbFamily = 34;
constexpr int16_t kTestParticipleFamily = 44;

// An action that neither edits the list nor moves the position.
bool IsStillAction(int16_t code) {
  if (code < 0 || code >= static_cast<int16_t>(std::size(kActions))) return true;
  return kActions[code].run == Nothing && !kActions[code].advance;
}

// True when a walk from a word with no verb reading ends where it began and
// changes nothing. Such a word fails both family conditions, so the walk
// takes the path on which every condition but 0 fails: the table qualifies
// when that path asks only those two and runs only still actions.
bool WordsWithoutVerbReadingStayPut(const AutomatonNode* nodes, int count) {
  bool stays = true;
  const int16_t reached = WalkFailingPath(
      nodes, count,
      [&](int16_t code, uint8_t) {
        if (code != 0 && code != kTestVerbFamily && code != kTestParticipleFamily) stays = false;
      },
      [&](int16_t code) {
        if (!IsStillAction(code)) stays = false;
      });
  return stays && reached == 0;
}

int WalkCondition(CEngine* e, int16_t p, int16_t code, uint8_t argument) {
  return TestVerbGramCondition(e, p, code, argument);
}
void WalkAction(CEngine* e, int16_t code, int16_t& p) { DoVerbGramAction(e, code, &p); }

}  // namespace

int16_t TestVerbGramCondition(CEngine* e, int16_t p, int16_t test, uint8_t argument) {
  if (test == 0) return 1;
  if (!IsWordPosition(e, p)) return 0;
  CWord* word = GetWordAt(e, p);
  const char ch = static_cast<char>(argument);
  switch (test) {
    case 1:
      if (ch == 'v') return IsVerbAt(e, p) != 0 || IsParticipleAt(e, p) != 0 ? 1 : 0;
      return static_cast<uint8_t>(GetClassLetterAt(e, p)) == argument ? 1 : 0;
    case 31: return TestNonFinite(e, p, argument) != 0 ? 1 : 0;
    case kTestVerbFamily: return WordHasCode(e, word, 'v', kPosVerbFamily, ch) != 0 ? 1 : 0;
    case kTestParticipleFamily: return IsParticipleAt(e, p) != 0 && WordHasCode(e, word, 'v', kPosVerbFamily, ch) != 0 ? 1 : 0;
    case 52: return GetAdverbCode3At(e, p) == argument ? 1 : 0;
    case 62: return GetPrepositionCode3At(e, p) == argument ? 1 : 0;
    case 72: return HasPronounCode3At(e, p, ch) != 0 ? 1 : 0;
    default: return GetCodeAt(e, p, I16(test - 1)) == argument ? 1 : 0;
  }
}

void DoVerbGramAction(CEngine* e, int16_t action, int16_t* position) {
  if (e == nullptr || position == nullptr || action < 0) return;
  if (action >= static_cast<int16_t>(sizeof(kActions) / sizeof(kActions[0]))) return;
  const ActionRow& row = kActions[action];
  row.run(e, *position);
  if (row.advance) ++*position;
}

void RunVerbGram(CEngine* e) {
  if (e == nullptr || e->wordList == nullptr) return;
  if (FindBadNodeLink(g_verbGramNodes, kVerbGroupNodes) != 0) return;
  const GroupAutomaton automaton{g_verbGramNodes, kVerbGroupNodes, WalkCondition, WalkAction};
  const bool skipNonVerbs = WordsWithoutVerbReadingStayPut(g_verbGramNodes, kVerbGroupNodes);
  for (int16_t start = 1; IsWordPosition(e, start);) {
    ResetVerbGramMarks(e);
    const bool stays = skipNonVerbs && WordHasClass(e, GetWordAt(e, start), 'v') == 0;
    const int16_t reached = stays ? start : WalkGroupTable(e, automaton, start);
    // Actions that step back cannot make the driver loop.
    start = reached > start ? reached : I16(start + 1);
  }
}

}  // namespace es_en

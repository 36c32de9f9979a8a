// FoldParticleIntoVerb: the negation particle goes into the verb it negates,
// clitics move in front of the verb that governs their non-finite verb.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/automata/verb_group_internal.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

constexpr char kInvertedQuestion = '\xA8';

int16_t I16(int v) { return static_cast<int16_t>(v); }

bool IsNegationAt(CEngine* e, int16_t x) { return IsWordPosition(e, x) && GetParticleCode3At(e, x) == 'x'; }
bool HasVerb(CEngine* e, int16_t x) { return IsWordPosition(e, x) && IsVerbAt(e, x) != 0; }
bool IsObjectPronounAt(CEngine* e, int16_t x) { return IsWordPosition(e, x) && HasPronounCode5At(e, x, 'o') != 0; }
bool IsCliticAt(CEngine* e, int16_t x) {
  return IsWordPosition(e, x) && GetCodeOfClassAt(e, x, 'm', 19) == 'I';
}
bool IsNonFiniteVerbAt(CEngine* e, int16_t x) {
  return IsParticipleAt(e, x) != 0 || IsGerundAt(e, x) != 0 || IsInfinitiveAt(e, x) != 0;
}
bool IsParticipleOrGerundAt(CEngine* e, int16_t x) {
  return IsWordPosition(e, x) && (IsParticipleAt(e, x) != 0 || IsGerundAt(e, x) != 0);
}
bool IsModalAt(CEngine* e, int16_t x) {
  return HasVerb(e, x) && VerbCode130InPsdhtqAt(e, x) != 0;
}
bool IsAuxiliaryAt(CEngine* e, int16_t x) {  // code 130 '1', '2' or '3'
  return HasVerb(e, x) && VerbCode130Is123At(e, x) != 0;
}

// The verb now at v is negated: code 24 'n', property slot 1 = 1.
void MarkNegated(CEngine* e, int16_t v) {
  SetVerbLetterAt(e, v, 24, 'n');
  e->wordInfo.SetSlotChar(GetWordIdAt(e, v), 1, 1);
}

// Rule 1 of the first pass; the answer is the next a.
int16_t FoldDirectNegation(CEngine* e, int16_t a) {
  if (!HasVerb(e, a) || !IsNegationAt(e, I16(a - 1)) || IsParticipleAt(e, a) != 0) return a;
  if (HasPronounCode3At(e, a, 'x') != 0 && HasVerb(e, I16(a + 1))) {
    KeepPronounReadingAt(e, a);
    KeepVerbReadingAt(e, I16(a + 1));
    return a;
  }
  KeepVerbReadingAt(e, a);
  e->wordInfo.MergeSpans(GetWordIdAt(e, I16(a - 1)), GetWordIdAt(e, a));
  DeleteWordListWordAt(e, I16(a - 1));
  MarkNegated(e, I16(a - 1));
  return I16(a - 1);
}

// Rules 2 to 4 (rule = 2, 3, 4): the particle stands before a clitic, before
// an opening bracket and a clitic, or before two clitics. The particle's span
// is not merged. The answer is the next a.
int16_t FoldNegationOverClitics(CEngine* e, int16_t a, int rule) {
  if (!HasVerb(e, a)) return a;
  const int16_t d = I16(a - 1), g = I16(a - 2), l = I16(a - 3);
  const int16_t particle = rule == 2 ? g : l;
  if (!IsNegationAt(e, particle) || !IsObjectPronounAt(e, d)) return a;
  if (rule == 3 && (GetClassLetterAt(e, g) != '"' || GetCodeAt(e, g, 2) != '(')) return a;
  if (rule == 4 && !IsObjectPronounAt(e, g)) return a;
  KeepPronounReadingAt(e, d);
  if (rule == 4) KeepPronounReadingAt(e, g);
  DeleteWordListWordAt(e, particle);
  MarkNegated(e, I16(a - 1));
  return I16(a - 1);
}

// The clitic at from moves to to (an exchange with its neighbour), then on to
// further when that holds the auxiliary "haber".
void MoveClitic(CEngine* e, int16_t from, int16_t to, int16_t further) {
  MoveWordListWordTo(e, from, to);
  if (IsWordPosition(e, further) && HasType130At(e, further, '1')) MoveWordListWordTo(e, to, further);
}

bool ModalTakesInfinitiveClitics(CEngine* e, int16_t g, int16_t l, int16_t m) {
  if (IsNounAt(e, g) == 0 || !IsWordPosition(e, l)) return true;
  if (IsPreModifierOf(e, l, g) == 0) return true;
  if (IsWordPosition(e, I16(FindGroupNoun(e, g, 0, 'a')))) return true;
  return IsWordPosition(e, m) && IsArticleAt(e, m) != 0 && IsPronounAt(e, l) != 0;
}

void MoveOneClitic(CEngine* e, int16_t b) {
  const int16_t d = I16(b - 1), g = I16(b - 2), l = I16(b - 3), m = I16(b - 4);
  if (IsNonFiniteVerbAt(e, b) && IsCliticAt(e, d)) {  // 1
    KeepPronounReadingAt(e, d);
    SetLinkAt(e, d, b, 0);
  }
  if (IsCliticAt(e, b) && GetCaseMarkAt(e, b) == 'L') GetWordAt(e, b)->caseMark = ' ';  // 2
  if (IsInfinitiveAt(e, b) != 0 && IsModalAt(e, g) && ModalTakesInfinitiveClitics(e, g, l, m) &&
      IsCliticAt(e, d)) {  // 3
    KeepPronounReadingAt(e, d);
    MoveClitic(e, d, g, l);
  }
  if (IsParticipleOrGerundAt(e, b) && IsAuxiliaryAt(e, g) && IsCliticAt(e, d)) {  // 4
    KeepPronounReadingAt(e, d);
    SetLinkAt(e, d, b, 0);
    MoveClitic(e, d, g, l);
  }
}

void MoveTwoClitics(CEngine* e, int16_t b) {
  const int16_t d = I16(b - 1), g = I16(b - 2), l = I16(b - 3), m = I16(b - 4);
  const bool rule5 = IsInfinitiveAt(e, b) != 0 && IsModalAt(e, l);
  const bool rule6 = IsParticipleOrGerundAt(e, b) && IsAuxiliaryAt(e, l);
  if ((!rule5 && !rule6) || !IsCliticAt(e, g) || !IsCliticAt(e, d)) return;
  KeepPronounReadingAt(e, g);
  KeepPronounReadingAt(e, d);
  MoveClitic(e, g, l, m);
  MoveClitic(e, d, g, l);
}

// Rule 7: the negation of an infinitive goes to the modal before it.
void MoveInfinitiveNegation(CEngine* e, int16_t b) {
  const int16_t d = I16(b - 1);
  if (IsInfinitiveAt(e, b) == 0 || !IsModalAt(e, d) || VerbCode130IsqAt(e, d) != 0) return;
  if (VerbCode130IstAt(e, b) != 0 || VerbLetterAt(e, b, 24) != 'n') return;
  SetVerbLetterAt(e, d, 24, 'n');
  SetVerbLetterAt(e, b, 24, '0');
}

// Rules 8 to 10: "haber de" / "tener que" + infinitive with its clitics.
void MoveCliticsOverLinkWord(CEngine* e, int16_t b) {
  const int16_t d = I16(b - 1), g = I16(b - 2), l = I16(b - 3), m = I16(b - 4), n = I16(b - 5);
  if (IsInfinitiveAt(e, b) == 0) return;
  const auto haveOrHaveTo = [&](int16_t x) { return HasType130At(e, x, 't') || HasType130At(e, x, '1'); };
  if (IsWordPosition(e, l) && GetPrepositionCode3At(e, g) == 'd' && IsCliticAt(e, d) && HasType130At(e, l, '1')) {
    KeepPronounReadingAt(e, d);  // 8
    MoveWordListWord(e, d, l);
  }
  if (IsWordPosition(e, l) && HasPronounCode3At(e, g, 'q') != 0 && IsCliticAt(e, d) && haveOrHaveTo(l)) {
    KeepPronounReadingAt(e, d);  // 9
    MoveWordListWord(e, d, l);
    if (IsWordPosition(e, m) && IsParticipleAt(e, g) != 0 && HasType130At(e, m, '1')) MoveWordListWord(e, l, m);
  }
  if (IsWordPosition(e, m) && HasPronounCode3At(e, l, 'q') != 0 && IsCliticAt(e, d) && IsCliticAt(e, g) &&
      haveOrHaveTo(m)) {
    KeepPronounReadingAt(e, d);  // 10
    KeepPronounReadingAt(e, g);
    MoveWordListWord(e, d, m);
    MoveWordListWord(e, d, m);
    if (IsWordPosition(e, n) && IsParticipleAt(e, g) != 0 && HasType130At(e, n, '1')) {
      MoveWordListWord(e, l, n);
      MoveWordListWord(e, l, n);
    }
  }
}

// Rule 11: after an opening question mark, a second-person pronoun between
// "ser"/"estar" and a participle or gerund goes in front of the auxiliary.
void MovePronounBeforeAuxiliary(CEngine* e, int16_t b) {
  const int16_t d = I16(b - 1), g = I16(b - 2);
  if (!IsWordPosition(e, b) || !IsWordPosition(e, g) || !IsWordPosition(e, I16(b + 1))) return;
  if (HasPronounCode3At(e, b, '4') == 0 && HasPronounCode3At(e, b, '8') == 0) return;
  if (!HasType130At(e, d, '2') && !HasType130At(e, d, '3')) return;
  if (GetClassLetterAt(e, g) != kInvertedQuestion || !IsParticipleOrGerundAt(e, I16(b + 1))) return;
  KeepPronounReadingAt(e, b);
  MoveWordListWord(e, b, d);
}

// Whether the word at x has a reading of class cls or of class also.
bool HasReadingOfAt(CEngine* e, int16_t x, char cls, char also) {
  return AnyReading(GetWordAt(e, x), [&](const CHomonym* h) { return h->partOfSpeech == cls || h->partOfSpeech == also; });
}

}  // namespace

// Each rule first asks the word at its position for a verb reading (the
// second pass also for a pronoun one: a clitic's case mark, the pronoun
// before an auxiliary); a rule that does not fire changes nothing, so a word
// without one is passed over.
void FoldParticleIntoVerb(CEngine* e) {
  if (e == nullptr || e->wordList == nullptr) return;
  for (int16_t a = 1; IsWordPosition(e, a); ++a) {
    if (!HasReadingOfAt(e, a, 'v', 'v')) continue;
    a = FoldDirectNegation(e, a);
    for (int rule = 2; rule <= 4; ++rule) a = FoldNegationOverClitics(e, a, rule);
  }
  for (int16_t a = 1; IsWordPosition(e, a); ++a) {
    const int16_t b = a;
    if (!HasReadingOfAt(e, b, 'v', 'm')) continue;
    MoveOneClitic(e, b);
    MoveTwoClitics(e, b);
    MoveInfinitiveNegation(e, b);
    MoveCliticsOverLinkWord(e, b);
    MovePronounBeforeAuxiliary(e, b);
  }
}

}  // namespace es_en

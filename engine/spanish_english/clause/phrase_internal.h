// The vocabulary the phrase-structure rules share: position tests, the head
// words of a joined position, the letter sets the rules name, and the few
// edits every pass uses. Internal to the phrase_*.cpp files.
//
// Every helper accepts any position: one that names no word answers "no"
// (or null, or 0) and changes nothing, so a rule may test a neighbour that
// is not there.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/clause/phrase_rules.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace phrase {

inline int16_t I16(int v) { return static_cast<int16_t>(v); }

// --- Letter sets ---------------------------------------------------------------------

inline constexpr char kPersonLike[] = "nya";  // semantic classes of names and persons
inline constexpr char kTitleLike[] = "pxa";   // semantic classes of titles
inline constexpr char kMeasureLike[] = "lx";
inline constexpr char kPlaceLike[] = "gy";
inline constexpr char kNameOrFirm[] = "ngby";
inline constexpr char kPersonWords[] = "ao";  // noun code 32 of person words
inline constexpr char kMeasureWords[] = "ys";  // noun code 32 of measure words
inline constexpr char kGeographicNameCodes[] = "gjo\xA1\xAF\xA2\xA3\xA9";

// --- Positions -----------------------------------------------------------------------

inline bool Exists(CEngine* e, int p) { return p >= 0 && IsValidPosition(e, I16(p)) != 0; }
inline bool InLevel(CEngine* e, int p, int16_t k) { return Exists(e, p) && IsWordInClause(e, I16(p), k) != 0; }
// Exists for the cursor of a scan. No rule replaces the engine's word list or
// sentence (only their lengths change), so the test keeps the sentence it
// found; over a word list it asks Exists.
class CCursorTest {
 public:
  explicit CCursorTest(CEngine* e) : e_(e), sentence_(e->wordList == nullptr ? e->sentence : nullptr) {}
  bool operator()(int p) const { return sentence_ != nullptr ? p >= 0 && p < sentence_->Count() : Exists(e_, p); }

 private:
  CEngine* e_;
  const CSentence* sentence_;
};
inline CWordSlot* Slot(CEngine* e, int p) { return Exists(e, p) ? GetSlotAt(e, I16(p)) : nullptr; }
inline int AltCount(CEngine* e, int p) {
  CWordSlot* s = Slot(e, p);
  return s != nullptr ? s->Count() : 0;
}
// The word at p (the current alternative); null when p names none. The
// position test and GetWordAt in one pass: the rules ask it most of all.
inline CWord* At(CEngine* e, int p) {
  if (p < 0 || e == nullptr) return nullptr;
  const int16_t q = I16(p);
  if (e->wordList != nullptr) return q >= 1 && q <= e->wordList->Count() ? e->wordList->Get(q) : nullptr;
  if (e->sentence == nullptr || q < 0 || q >= e->sentence->Count()) return nullptr;
  CWordSlot* slot = e->sentence->GetAt(q);
  return slot->GetAt(slot->current);
}
inline CWord* AltOf(CEngine* e, int p, int a) { return Exists(e, p) ? GetWordAtAlt(e, I16(p), I16(a)) : nullptr; }
inline CWord* FirstAlt(CEngine* e, int p) { return AltOf(e, p, 0); }
inline CWord* LastAlt(CEngine* e, int p) { return AltOf(e, p, AltCount(e, p) - 1); }
inline CWord* FirstHead(CEngine* e, int p) {
  CWordSlot* s = Slot(e, p);
  return s != nullptr ? s->GetAt(s->second) : nullptr;
}
inline CWord* LastHead(CEngine* e, int p) {
  CWordSlot* s = Slot(e, p);
  return s != nullptr ? s->GetAt(s->third) : nullptr;
}
inline int16_t CurrentOf(CEngine* e, int p) {
  CWordSlot* s = Slot(e, p);
  return s != nullptr ? s->current : I16(-1);
}
inline int16_t LastHeadOf(CEngine* e, int p) {
  CWordSlot* s = Slot(e, p);
  return s != nullptr ? s->third : I16(-1);
}
inline bool HeadsEqual(CEngine* e, int p) {
  CWordSlot* s = Slot(e, p);
  return s != nullptr && s->second == s->third;
}

// --- Word tests ------------------------------------------------------------------------

// The part-of-speech letter of the first reading (punctuation carries its mark).
inline char ClassOf(CWord* w) {
  CHomonym* h = FirstHomonym(w);
  return h != nullptr ? h->partOfSpeech : '\0';
}
inline char ClassAt(CEngine* e, int p) { return ClassOf(At(e, p)); }
inline bool IsCommaAt(CEngine* e, int p) { return Exists(e, p) && ClassAt(e, p) == ','; }
inline bool IsMarkAt(CEngine* e, int p, char mark) { return Exists(e, p) && ClassAt(e, p) == mark; }
// The marks and the conjunction that coordinate group words.
inline bool IsCoordinatorAt(CEngine* e, int p) {
  const char c = ClassAt(e, p);
  return c != '\0' && std::strchr("/-,c|", c) != nullptr;
}
inline bool SeparatorAt(CEngine* e, int p) { return Exists(e, p) && IsSeparatorAt(e, I16(p)) != 0; }
inline char CaseMarkOf(CWord* w) { return w != nullptr ? w->caseMark : '\0'; }
inline char CaseAt(CEngine* e, int p) { return CaseMarkOf(At(e, p)); }
// The tokenizer's kind of token ('W' letters, 'H' digits, 'N' mixed).
inline char TokenMarkOf(CWord* w) { return w != nullptr ? w->tokenClass : '\0'; }
inline bool StartsUpper(CWord* w) { return w != nullptr && IsUpperLetter(w->text[0], CASE_MODE_CP850); }
inline bool SemIn(CEngine* e, CWord* w, const char* set) { return w != nullptr && WordHasNounSemClassIn(e, w, set) != 0; }
inline bool SemInAt(CEngine* e, int p, const char* set) { return SemIn(e, At(e, p), set); }
// Some reading of class cls has ch (a letter of set) at code position k.
inline bool Has(CEngine* e, CWord* w, char cls, int k, char ch) {
  return w != nullptr && WordHasCode(e, w, cls, I16(k), ch) != 0;
}
inline bool HasIn(CEngine* e, CWord* w, char cls, int k, const char* set) {
  return w != nullptr && WordHasCodeIn(e, w, cls, I16(k), set) != 0;
}
inline bool HasAt(CEngine* e, int p, char cls, int k, char ch) { return Has(e, At(e, p), cls, k, ch); }
inline bool HasInAt(CEngine* e, int p, char cls, int k, const char* set) { return HasIn(e, At(e, p), cls, k, set); }
// Letter k of the first reading of class cls (0 without one), as a byte.
inline unsigned char CodeOf(CEngine* e, CWord* w, char cls, int k) {
  return w != nullptr ? static_cast<unsigned char>(WordGetCodeOfClass(e, w, cls, I16(k))) : 0;
}
inline unsigned char CodeAt(CEngine* e, int p, char cls, int k) { return CodeOf(e, At(e, p), cls, k); }
inline bool ClassIs(CEngine* e, CWord* w, char cls) { return w != nullptr && WordHasClassReading(e, w, cls) != 0; }
inline bool ClassAtIs(CEngine* e, int p, char cls) { return ClassIs(e, At(e, p), cls); }
// The first alternative at p is a relative determiner ("cuyo", code 8 '4' or
// 'u'): the group it opens begins a relative clause, it is no name or title.
inline bool OpensRelativeGroup(CEngine* e, int p) {
  const unsigned char code8 = CodeOf(e, FirstAlt(e, p), 's', 8);
  return code8 == '4' || code8 == 'u';
}
inline bool SameText(CWord* a, CWord* b) { return a != nullptr && b != nullptr && std::strcmp(a->text, b->text) == 0; }

// --- Edits ---------------------------------------------------------------------------------

// Positions a..b become one position at a whose current word was current at h.
inline bool Join(CEngine* e, int a, int b, int h) { return JoinPositionRange(e, I16(a), I16(b), I16(h)) != nullptr; }
// The characters go in front of the first reading's short code (cut at 10).
void MarkFirstReading(CWord* word, const char* chars);
void MarkReading(CHomonym* reading, const char* chars);
// Position r is absorbed into position k: its source span joins k's span,
// its record is marked merged, and the position is deleted.
void AbsorbPosition(CEngine* e, int r, int k);
// Reading 0 of the word gets the class letter (also at code position 0) and
// the letters from code position `from` on.
void RewriteFirstReading(CWord* word, char cls, int from, const char* letters);
// Sets noun code 404 to ',' at p and lets p be plural (appositions).
void MarkApposition(CEngine* e, int p);
// While p+2 is in the level, p+1 is a comma or conjunction and p+2 a name,
// p..p+2 join into p (a list of names after a plural title).
void JoinNameList(CEngine* e, int p, int16_t k);

}  // namespace phrase

// The passes' rule tables (phrase_pass_a_*.cpp, phrase_pass_b_*.cpp).
PhraseRuleTable PassARules();
PhraseRuleTable PassBRules();

// The rules of passes A and B, in their order (one function each, defined in
// phrase_pass_a_*.cpp and phrase_pass_b_*.cpp; the tables in phrase_tables.cpp).
#define PHRASE_PASS_A_RULES(X)                                                                      \
  X(JoinAdverbBetweenCommas) X(JoinEnclosedWord) X(JoinSlashedAdjectives) X(KeepNounOfLaterAlternative) \
  X(TranslateOneOf) X(JoinNumeralAfterKindNoun) X(TranslateNumeralMore) X(JoinTitleWithName)          \
  X(JoinPersonWordBeforeTitle) X(JoinTitleWithCapitalised) X(JoinCapitalisedAfterPerson)              \
  X(JoinGeographicAfterMeasure) X(JoinNounWithName) X(JoinNameBetweenCommas) X(TranslateAsMuchAs)     \
  X(JoinCapitalisedAfterFirm) X(JoinTwoNames) X(JoinNameAfterFirm) X(JoinPlaceBetweenCommas)          \
  X(JoinPlaceAfterMeasure) X(JoinEnclosedPlace) X(JoinMeasureDeName) X(JoinCapitalisedWords)          \
  X(JoinAppositionAfterComma) X(RunPrepositionalIdioms)

#define PHRASE_PASS_B_RULES(X)                                                                        \
  X(JoinDeterminerToNoun) X(TranslateAndSomething) X(AllowSingularPercent) X(JoinNegationToNoun)         \
  X(JoinAdverbAfterNi) X(JoinAdverbPrepositionAfterNi) X(JoinPronounDeNoun) X(JoinTitleAndNames)          \
  X(JoinLastHeadTitleAndNames) X(JoinNameCommaTitle) X(JoinTitleCommaName) X(JoinTwoTitlesCommaName)      \
  X(JoinNounWithPersonWord) X(JoinBracketedGroup) X(JoinEnclosedNoun) X(JoinClosingMark)                  \
  X(JoinDashedNoun) X(JoinCommaDashedNoun) X(JoinKindNounToNoun) X(JoinOrdinalAdjective)                 \
  X(JoinDeChain) X(JoinTwoMeasureNouns) X(RunPrepositionIntoQuantity)

// Pass C after the "from ... to" range, C1 to C15 (phrase_pass_c_*.cpp).
#define PHRASE_PASS_C_RULES(X)                                                                       \
  X(CopyElidedVerb) X(CopyEarlierGerund) X(RepeatVerbForSecondSubject) X(JoinCapitalisedCode)            \
  X(JoinNameNumber) X(JoinBracketedAddition) X(JoinAdverbParticiple) X(MakeNumeralNoun)                  \
  X(TranslateInBetweenTimes) X(MoveAdjectivesToNoun) X(JoinDeComplement) X(JoinQuantifiedPronoun)        \
  X(JoinCommaDeComplement) X(DropFirstReadingOfKind)

// Pass D, D1 to D15 with the general branch before D7 (phrase_pass_d_*.cpp).
#define PHRASE_PASS_D_RULES(X)                                                                         \
  X(JoinSameKindNouns) X(AttachModifierAfterSeparator) X(JoinCoordinatedParticiple)                      \
  X(AttachParticipleWithAdverb) X(AttachParticipleAfterAdjective) X(EnterGeneralBranch)                  \
  X(AttachParticipleComplement) X(AttachStarGovernedNoun) X(JoinAdjectiveList) X(JoinParticipleGoverningNoun) \
  X(JoinParticipleGoverningAdjective) X(JoinInnerParticipleComplement) X(JoinAdjectiveComplement)          \
  X(JoinTwoAdjectives) X(JoinAdverbAdjectiveBetweenCommas) X(InsertPrepositionBeforeGovernedNoun)            \
  X(DropRepeatedPreposition) X(JoinTwoParticiples) X(JoinNounsAfterComparison)                        \
  X(KeepEquativeAdjective) X(RunComparisonChain)

// Pass E, E1 to E4 (phrase_pass_e.cpp).
#define PHRASE_PASS_E_RULES(X) X(TranslateProportionalThe) X(PrefixProportionalThe) X(StopAtFiniteVerb) X(TranslateLike)

namespace phrase {
#define PHRASE_DECLARE_RULE(name) PhraseStep name(CEngine* e, PhraseScanState& s, int16_t k);
PHRASE_PASS_A_RULES(PHRASE_DECLARE_RULE)
PHRASE_PASS_B_RULES(PHRASE_DECLARE_RULE)
PHRASE_PASS_C_RULES(PHRASE_DECLARE_RULE)
PHRASE_PASS_D_RULES(PHRASE_DECLARE_RULE)
PHRASE_PASS_E_RULES(PHRASE_DECLARE_RULE)
#undef PHRASE_DECLARE_RULE
}  // namespace phrase

namespace phrase {

// The cursor of a scan may stay on a position when the level got shorter
// since it last did; past eight stays without that, the scan goes on (a rule
// that re-examines without joining would otherwise never end).
class CRepeatGuard {
 public:
  explicit CRepeatGuard(int16_t end) : endAtRepeat_(end) {}
  // Whether the cursor may stay; the level now ends at `end`.
  bool Stay(int16_t end) {
    if (end >= endAtRepeat_ && repeats_ >= kRepeatsWithoutShrinking) return false;
    repeats_ = end < endAtRepeat_ ? 0 : repeats_ + 1;
    endAtRepeat_ = end;
    return true;
  }
  // The cursor moves on.
  void Move(int16_t end) {
    repeats_ = 0;
    endAtRepeat_ = end;
  }

 private:
  static constexpr int kRepeatsWithoutShrinking = 8;
  int16_t endAtRepeat_;
  int repeats_ = 0;
};

}  // namespace phrase

}  // namespace es_en

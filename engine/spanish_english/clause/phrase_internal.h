// The vocabulary the phrase-structure rules share: position tests, the head
// words of a joined position, the letter sets the rules name, and the few
// edits every pass uses. Internal to the phrase_*.cpp files.
//
// Every helper accepts any position: one that names no word answers "no"
// (or null, or 0) and changes nothing, so a rule may test a neighbour that
// is not there.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/clause/phrase_rules.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace phrase {

inline int16_t I16(int v) { return static_cast<int16_t>(v); }

// --- Guards of the rule tables (phrase_rules.h) ------------------------------------

// The bit of a class letter in a guard's set: a..z, then the marks; any other
// byte shares the last bit.
constexpr uint64_t ClassBit(unsigned char c) {
  if (c >= 'a' && c <= 'z') return uint64_t{1} << (c - 'a');
  constexpr const char kMarks[] = ",()\"'/-|.:;?![]{}";
  for (int i = 0; kMarks[i] != '\0'; ++i)
    if (static_cast<unsigned char>(kMarks[i]) == c) return uint64_t{1} << (26 + i);
  return uint64_t{1} << 63;
}
// ClassBit of every byte, for the scans.
inline constexpr auto kClassBitOf = [] {
  std::array<uint64_t, 256> bits{};
  for (int c = 0; c < 256; ++c) bits[static_cast<size_t>(c)] = ClassBit(static_cast<unsigned char>(c));
  return bits;
}();
constexpr uint64_t ClassBits(const char* letters) {
  uint64_t bits = 0;
  for (; *letters != '\0'; ++letters) bits |= ClassBit(static_cast<unsigned char>(*letters));
  return bits;
}
// A term on the current word at the offset, or on every alternative there.
constexpr PhraseGuardTerm Cur(int offset, const char* letters) {
  return {static_cast<int8_t>(offset), false, ClassBits(letters)};
}
constexpr PhraseGuardTerm Alts(int offset, const char* letters) {
  return {static_cast<int8_t>(offset), true, ClassBits(letters)};
}
constexpr PhraseGuard Needs(PhraseGuardTerm a, PhraseGuardTerm b = {}, PhraseGuardTerm c = {}) { return {{a, b, c}}; }
// The same for a rule that answers `step` when it does not apply.
constexpr PhraseGuard Skipping(PhraseStep step, PhraseGuard g) {
  g.skipped = step;
  return g;
}
// The guard with a further test of the words at the cursor.
constexpr PhraseGuard Testing(bool (*test)(CEngine*, int), PhraseGuard g = {}) {
  g.test = test;
  g.hasTest = true;
  return g;
}
// No test: the rule is always called.
inline constexpr PhraseGuard kAlways{};
// No test, and the rule changes no word.
inline constexpr PhraseGuard kAlwaysKeepingWords{{}, PhraseStep::kNextRule, nullptr, true};
// Whether the index answers for the term.
constexpr bool IndexedTerm(const PhraseGuardTerm& t) {
  return !t.alternatives && t.offset >= kIndexedFirstOffset && t.offset < kIndexedFirstOffset + kIndexedOffsets;
}
// The index of a table's guards.
template <size_t N>
constexpr PhraseRuleIndex IndexGuards(const PhraseGuard (&guards)[N]) {
  static_assert(N <= 64);
  PhraseRuleIndex index;
  for (size_t i = 0; i < N; ++i) {
    const uint64_t rule = uint64_t{1} << i;
    const bool plain = guards[i].skipped == PhraseStep::kNextRule;
    if (!plain) index.testsAll |= rule;
    for (int o = 0; o < kIndexedOffsets; ++o) {
      const PhraseGuardTerm* term = nullptr;
      for (const PhraseGuardTerm& t : guards[i].terms)
        if (t.classes != 0 && IndexedTerm(t) && t.offset == o + kIndexedFirstOffset) term = &t;
      if (term == nullptr || !plain) {
        index.always[o] |= rule;
        continue;
      }
      for (int b = 0; b < 64; ++b)
        if ((term->classes >> b) & 1) index.byClass[o][b] |= rule;
    }
    if (guards[i].hasTest) index.tested |= rule;
    for (const PhraseGuardTerm& t : guards[i].terms)
      if (t.classes != 0 && (!IndexedTerm(t) || !plain)) index.tested |= rule;
  }
  return index;
}
// Every term of the guards names an offset the view reads.
template <size_t N>
constexpr bool GuardsInSpan(const PhraseGuard (&guards)[N]) {
  for (const PhraseGuard& g : guards)
    for (const PhraseGuardTerm& t : g.terms)
      if (t.offset < kGuardFirstOffset || t.offset > kGuardLastOffset) return false;
  return true;
}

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
// The further tests of the guards, each a first test of its rules that the
// class letters do not make: the word at p starts upper (A23), the word
// after it does (A11); the word after p closes a pair (code 2 ')', B16); the
// current word at p is a later alternative (A4); p holds more than two
// alternatives (A5, C13); p is a firm or name-like noun (A16, A18); a
// per-cent noun (B3); code 1 'U' after p (C4); two readings at p (C15); p
// and the word after it capitalised (A21); a verb reading in the first word
// of p+1 or p+2, where the governing participles are (D10 to D13).
inline bool StartsUpperAt(CEngine* e, int p) { return StartsUpper(At(e, p)); }
inline bool NextStartsUpper(CEngine* e, int p) { return StartsUpper(At(e, p + 1)); }
inline bool ClosesPairAfter(CEngine* e, int p) { return Exists(e, p + 1) && GetCodeAt(e, I16(p + 1), 2) == ')'; }
inline bool LaterAlternativeAt(CEngine* e, int p) { return CurrentOf(e, p) != 0; }
inline bool ManyAlternativesAt(CEngine* e, int p) { return AltCount(e, p) > 2; }
inline bool FirmLikeAt(CEngine* e, int p) { return HasAt(e, p, 'n', 31, 'D') || HasAt(e, p, 'n', kPosSecondSemantic, 'b'); }
inline bool PercentNounAt(CEngine* e, int p) { return HasAt(e, p, 'n', 65, '%'); }
inline bool CodeUAfter(CEngine* e, int p) { return Exists(e, p + 1) && Code1IsUAt(e, I16(p + 1)) != 0; }
inline bool SeveralReadingsAt(CEngine* e, int p) { return ReadingCount(At(e, p)) >= 2; }
inline bool CapitalPairAt(CEngine* e, int p) { return CaseAt(e, p) == 'L' && CaseAt(e, p + 1) == 'L'; }
inline bool VerbReadingIn(CWord* w) {
  return AnyReading(w, [](const CHomonym* h) { return h->partOfSpeech == 'v'; });
}
inline bool ParticipleAheadAt(CEngine* e, int p) { return VerbReadingIn(FirstAlt(e, p + 1)) || VerbReadingIn(FirstAlt(e, p + 2)); }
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

// The rules of passes A and B, in their order, each with its guard (one
// function each, defined in phrase_pass_a_*.cpp and phrase_pass_b_*.cpp; the
// tables in phrase_helpers.cpp). A guard names only what the rule tests
// before its first change: a noun test at p needs an 'n' at 0, a head word
// of p (FirstAlt, LastHead) one in the alternatives at 0.
#define PHRASE_PASS_A_RULES(X)                                                                     \
  X(JoinAdverbBetweenCommas, Needs(Cur(-1, ","), Cur(0, "d"), Cur(1, ",")))                          \
  X(JoinEnclosedWord, Needs(Cur(-1, "(\"'"), Cur(1, ")\"'")))                                        \
  X(JoinSlashedAdjectives, Needs(Cur(0, "a"), Cur(1, "/"), Cur(2, "a")))                             \
  X(KeepNounOfLaterAlternative, Testing(&LaterAlternativeAt, Needs(Cur(0, "n"))))                                                 \
  X(TranslateOneOf, Testing(&ManyAlternativesAt, Needs(Cur(0, "n"))))                                                             \
  X(JoinNumeralAfterKindNoun, Needs(Cur(0, "n"), Cur(1, "n"), Alts(1, "h")))                         \
  X(TranslateNumeralMore, Needs(Cur(0, "n"), Cur(1, "p"), Cur(2, "d")))                              \
  X(JoinTitleWithName, Needs(Cur(0, "n"), Cur(1, "n")))                                             \
  X(JoinPersonWordBeforeTitle, Needs(Cur(-1, "n"), Cur(0, "n")))                                    \
  X(JoinTitleWithCapitalised, Needs(Cur(0, "n"), Cur(1, "n")))                                      \
  X(JoinCapitalisedAfterPerson, Testing(&NextStartsUpper, Needs(Cur(0, "n"))))                                                 \
  X(JoinGeographicAfterMeasure, Needs(Cur(0, "n"), Cur(1, "n")))                                    \
  X(JoinNounWithName, Needs(Alts(0, "n"), Alts(1, "n")))                                            \
  X(JoinNameBetweenCommas, Needs(Alts(0, "n"), Cur(1, ","), Cur(3, ",")))                            \
  X(TranslateAsMuchAs, Needs(Cur(0, "d"), Cur(1, "j")))                                             \
  X(JoinCapitalisedAfterFirm, Testing(&FirmLikeAt, Needs(Cur(0, "n"))))                                                   \
  X(JoinTwoNames, Needs(Cur(0, "n"), Cur(1, "n")))                                                  \
  X(JoinNameAfterFirm, Testing(&FirmLikeAt, Needs(Cur(0, "n"), Cur(1, "n"))))                                             \
  X(JoinPlaceBetweenCommas, Needs(Alts(0, "n"), Cur(1, ","), Cur(2, "n")))                           \
  X(JoinPlaceAfterMeasure, Needs(Cur(0, "n"), Cur(1, "n")))                                         \
  X(JoinEnclosedPlace, Testing(&CapitalPairAt, Needs(Cur(1, "n"))))                                                          \
  X(JoinMeasureDeName, Needs(Cur(0, "n"), Cur(1, "p")))                                             \
  X(JoinCapitalisedWords, Testing(&StartsUpperAt))                                                                  \
  X(JoinAppositionAfterComma, Needs(Cur(0, "n"), Cur(1, ","), Cur(2, "n")))                          \
  X(RunPrepositionalIdioms, Skipping(PhraseStep::kNextPosition, Needs(Cur(0, "np"))))

#define PHRASE_PASS_B_RULES(X)                                                                     \
  X(JoinDeterminerToNoun, Needs(Cur(0, "s"), Cur(1, "n")))                                          \
  X(TranslateAndSomething, Needs(Cur(0, "h"), Cur(1, "c"), Cur(2, "n")))                             \
  X(AllowSingularPercent, Testing(&PercentNounAt, Needs(Cur(0, "n"))))                                                       \
  X(JoinNegationToNoun, Needs(Cur(0, "k"), Cur(1, "n")))                                            \
  X(JoinAdverbAfterNi, Needs(Cur(0, "k"), Cur(1, "d"), Cur(2, "n")))                                 \
  X(JoinAdverbPrepositionAfterNi, Needs(Cur(0, "k"), Cur(1, "d"), Cur(2, "p")))                      \
  X(JoinPronounDeNoun, Needs(Cur(0, "m"), Cur(1, "p"), Cur(2, "n")))                                 \
  X(JoinTitleAndNames, Needs(Cur(0, "n"), Cur(1, "n")))                                             \
  X(JoinLastHeadTitleAndNames, Needs(Alts(0, "n"), Cur(1, "n")))                                    \
  X(JoinNameCommaTitle, Needs(Cur(0, "n"), Cur(1, ","), Alts(2, "n")))                               \
  X(JoinTitleCommaName, Needs(Cur(0, "n"), Cur(1, ","), Cur(2, "n")))                                \
  X(JoinTwoTitlesCommaName, Needs(Cur(0, "n"), Cur(1, ","), Cur(2, "n")))                            \
  X(JoinNounWithPersonWord, Needs(Cur(0, "n"), Cur(1, "n")))                                        \
  X(JoinBracketedGroup, Needs(Cur(0, "n"), Cur(1, "n")))                                            \
  X(JoinEnclosedNoun, Needs(Cur(0, "n"), Cur(1, "n")))                                              \
  X(JoinClosingMark, Testing(&ClosesPairAfter))                                                                       \
  X(JoinDashedNoun, Needs(Cur(0, "n"), Cur(1, "-"), Cur(2, "n")))                                    \
  X(JoinCommaDashedNoun, Needs(Cur(0, "n"), Cur(1, ","), Cur(2, "-")))                               \
  X(JoinKindNounToNoun, Needs(Cur(-1, "n"), Cur(0, "n")))                                           \
  X(JoinOrdinalAdjective, Needs(Cur(0, "n"), Cur(1, "a")))                                          \
  X(JoinDeChain, Needs(Cur(0, "n"), Cur(1, "p"), Cur(2, "n")))                                       \
  X(JoinTwoMeasureNouns, Needs(Cur(0, "n"), Cur(1, "n")))                                           \
  X(RunPrepositionIntoQuantity, Skipping(PhraseStep::kNextPosition, Needs(Cur(0, "p"), Cur(1, "n"))))

// Pass C after the "from ... to" range, C1 to C15 (phrase_pass_c_*.cpp).
#define PHRASE_PASS_C_RULES(X)                                                                     \
  X(CopyElidedVerb, Needs(Cur(-2, "c"), Cur(-1, "nm"), Cur(0, "k")))                                 \
  X(CopyEarlierGerund, Needs(Cur(-1, "/-,c|"), Cur(0, "v")))                                        \
  X(RepeatVerbForSecondSubject, Needs(Cur(-1, "n"), Cur(0, "v"), Cur(1, "p")))                       \
  X(JoinCapitalisedCode, Testing(&CodeUAfter, Needs(Cur(0, "n"))))                                                        \
  X(JoinNameNumber, Needs(Cur(0, "n"), Cur(1, "h")))                                                \
  X(JoinBracketedAddition, Needs(Cur(0, "n"), Cur(1, "("), Cur(2, "n")))                             \
  X(JoinAdverbParticiple, Needs(Cur(-1, "d"), Cur(0, "v")))                                         \
  X(MakeNumeralNoun, Needs(Cur(0, "h")))                                                            \
  X(TranslateInBetweenTimes, Needs(Cur(0, "nm"), Cur(1, "p")))                                      \
  X(MoveAdjectivesToNoun, Needs(Cur(0, "n"), Cur(1, "p"), Cur(2, "n")))                              \
  X(JoinDeComplement, Needs(Cur(0, "n"), Cur(1, "p")))                                              \
  X(JoinQuantifiedPronoun, Testing(&ManyAlternativesAt, Needs(Cur(0, "n"), Cur(1, "p"), Cur(2, "m"))))                             \
  X(JoinCommaDeComplement, Needs(Cur(0, "n"), Cur(1, ","), Cur(2, "p")))                             \
  X(DropFirstReadingOfKind, Testing(&SeveralReadingsAt, Needs(Cur(0, "n"))))

// Pass D, D1 to D15 with the general branch before D7, D16 to D21, the
// predicative "as" adjective and the links D22 to D34 (phrase_pass_d_*.cpp).
#define PHRASE_PASS_D_RULES(X)                                                                     \
  X(JoinSameKindNouns, Needs(Cur(0, "n"), Cur(1, "/-,c|"), Cur(2, "n")))                             \
  X(AttachModifierAfterSeparator, Needs(Cur(1, ",c")))                                              \
  X(JoinCoordinatedParticiple, Needs(Cur(0, "nm"), Cur(1, ","), Cur(2, "c")))                        \
  X(AttachParticipleWithAdverb, Needs(Cur(0, "n"), Cur(3, "p")))                                    \
  X(AttachParticipleAfterAdjective, Needs(Alts(0, "a"), Cur(0, "n"), Cur(1, "/-,c|")))               \
  X(EnterGeneralBranch, kAlwaysKeepingWords)                                                                    \
  X(AttachParticipleComplement, Needs(Cur(0, "nm"), Alts(1, "v"), Cur(2, "p")))                      \
  X(AttachStarGovernedNoun, Needs(Cur(0, "nm"), Alts(1, "v"), Cur(2, "n")))                          \
  X(JoinAdjectiveList, Needs(Cur(0, "n"), Cur(1, ","), Cur(2, "a")))                                 \
  X(JoinParticipleGoverningNoun, Testing(&ParticipleAheadAt, Needs(Cur(0, "n"))))                                                \
  X(JoinParticipleGoverningAdjective, Testing(&ParticipleAheadAt, Needs(Cur(0, "n"))))                                           \
  X(JoinInnerParticipleComplement, Needs(Cur(0, "n"), Cur(1, "p")))                                 \
  X(JoinAdjectiveComplement, Needs(Cur(0, "n"), Cur(1, "a"), Cur(2, "p")))                           \
  X(JoinTwoAdjectives, Needs(Cur(0, "a"), Cur(1, "/-,c|"), Cur(2, "a")))                             \
  X(JoinAdverbAdjectiveBetweenCommas, Needs(Cur(-2, "n"), Cur(-1, ","), Cur(0, "d")))                \
  X(InsertPrepositionBeforeGovernedNoun, Needs(Cur(0, "n"), Alts(1, "v"), Cur(2, "n")))              \
  X(DropRepeatedPreposition, Needs(Cur(1, "c")))                                                    \
  X(JoinTwoParticiples, Needs(Cur(0, "v"), Cur(1, "/-,c|"), Cur(2, "v")))                            \
  X(JoinNounsAfterComparison, Needs(Cur(0, "n"), Alts(0, "a"), Cur(1, "c")))                         \
  X(KeepEquativeAdjective, Needs(Alts(0, "a"), Cur(1, "c")))                                        \
  X(RunChainNouns, Needs(Cur(0, "n"), Cur(1, "cp"), Cur(2, "n")))                                  \
  X(RunTranslatePer, Needs(Cur(0, "n"), Cur(1, "p"), Cur(2, "n")))                                 \
  X(RunJoinBracketedWord, Needs(Cur(-1, "(\""), Cur(1, ")\"")))                                    \
  X(RunJoinCoordinatedVerbs, Needs(Cur(0, "v"), Cur(1, "c"), Cur(2, "v")))                         \
  X(RunThanBetweenComplements, Needs(Alts(0, "a"), Cur(2, "n"), Cur(3, "j")))                      \
  X(RunTheThe, Needs(Cur(0, "d"), Cur(1, "da"), Cur(2, "d")))                                      \
  X(RunNumeralConjunctionAdverb, Needs(Cur(0, "n"), Cur(1, "c"), Cur(2, "d")))                     \
  X(RunAdjectivesCommaBut, Needs(Cur(0, "a"), Cur(1, ","), Cur(2, "c")))                           \
  X(RunThanAdjective, Needs(Alts(0, "a"), Cur(1, "j"), Cur(2, "a")))                               \
  X(RunThanAfterNoun, Needs(Cur(0, "da"), Cur(1, "n"), Cur(2, "j")))                               \
  X(RunAsAfterDeterminer, Needs(Cur(0, "n"), Cur(1, "j"), Cur(2, "n")))                            \
  X(RunThanAfterComparative, Needs(Cur(0, "da"), Cur(1, "j"), Cur(2, "nm")))                       \
  X(RunAdverbAfterA, Skipping(PhraseStep::kNextPosition, Needs(Cur(-2, "p"), Cur(-1, "d"), Cur(0, "n"))))

// Pass E, E1 to E4 (phrase_pass_e.cpp).
#define PHRASE_PASS_E_RULES(X)                                                                     \
  X(TranslateProportionalThe, Needs(Cur(0, "d"), Cur(1, "da")))                                     \
  X(PrefixProportionalThe, Needs(Alts(0, "das")))                                                   \
  X(StopAtFiniteVerb, Needs(Cur(0, "v")))                                                           \
  X(TranslateLike, Skipping(PhraseStep::kNextPosition, Needs(Cur(-1, "n"), Cur(0, "pc"), Cur(1, "nm"))))

namespace phrase {
#define PHRASE_DECLARE_RULE(name, guard) PhraseStep name(CEngine* e, PhraseScanState& s, int16_t k);
PHRASE_PASS_A_RULES(PHRASE_DECLARE_RULE)
PHRASE_PASS_B_RULES(PHRASE_DECLARE_RULE)
PHRASE_PASS_C_RULES(PHRASE_DECLARE_RULE)
PHRASE_PASS_D_RULES(PHRASE_DECLARE_RULE)
PHRASE_PASS_E_RULES(PHRASE_DECLARE_RULE)
#undef PHRASE_DECLARE_RULE
}  // namespace phrase

namespace phrase {

// The class letters of the words around a scan's cursor, as the guards of a
// rule table ask for them. A position is read when a guard first asks for it
// and kept until Forget: the frame forgets at every step and after every
// rule it calls, since a rule may change any word. Over a word list every
// guard passes.
class CGuardView {
 public:
  explicit CGuardView(CEngine* e) : sentence_(e->wordList == nullptr ? e->sentence : nullptr) {}
  void Forget() { known_ = 0; }
  // The rules of the index that the current words around the cursor may let
  // through; an offset is read only when some rule left needs it.
  uint64_t Candidates(const PhraseRuleIndex& index, int cursor) {
    if (sentence_ == nullptr) return ~uint64_t{0};
    if ((known_ & kCandidatesKnown) == 0) {
      known_ |= kCandidatesKnown;
      candidates_ = ~uint64_t{0};
      for (int o : {0, 1, -1, 2}) {
        const int i = o - kIndexedFirstOffset;
        if ((candidates_ & ~index.always[i]) == 0) continue;
        uint64_t admitted = index.always[i];
        for (uint64_t m = Classes(cursor, o, false); m != 0; m &= m - 1) admitted |= index.byClass[i][std::countr_zero(m)];
        candidates_ &= admitted;
      }
    }
    return candidates_;
  }
  // The guard's terms the index does not answer for (all with `all`), then
  // its test.
  bool Passes(CEngine* e, const PhraseGuard& g, int cursor, bool all) {
    if (sentence_ == nullptr) return true;
    for (const PhraseGuardTerm& t : g.terms)
      if (t.classes != 0 && (all || !IndexedTerm(t)) && (Classes(cursor, t.offset, t.alternatives) & t.classes) == 0)
        return false;
    return g.test == nullptr || g.test(e, cursor);
  }

 private:
  static constexpr int kSpan = kGuardLastOffset - kGuardFirstOffset + 1;
  static constexpr uint32_t kCandidatesKnown = 1u << 31;
  static uint64_t ReadingBits(const CWord* w) {
    uint64_t bits = 0;
    if (w != nullptr)
      for (int i = 0; i < w->homonyms.Count(); ++i)
        bits |= kClassBitOf[static_cast<unsigned char>(w->homonyms.GetAt(i)->partOfSpeech)];
    return bits;
  }
  // Bit i of known_ for current_[i], bit kSpan + i for alternatives_[i].
  uint64_t Classes(int cursor, int offset, bool alternatives) {
    const int i = offset - kGuardFirstOffset;
    const int q = cursor + offset;
    CWordSlot* slot = q >= 0 && q < sentence_->Count() ? sentence_->GetAt(I16(q)) : nullptr;
    if (!alternatives) {
      if ((known_ & (1u << i)) == 0) {
        known_ |= 1u << i;
        current_[i] = slot != nullptr ? ReadingBits(slot->GetAt(slot->current)) : 0;
      }
      return current_[i];
    }
    if ((known_ & (1u << (kSpan + i))) == 0) {
      known_ |= 1u << (kSpan + i);
      alternatives_[i] = 0;
      for (int a = 0; slot != nullptr && a < slot->Count(); ++a) alternatives_[i] |= ReadingBits(slot->GetAt(a));
    }
    return alternatives_[i];
  }

  const CSentence* sentence_;
  uint32_t known_ = 0;
  uint64_t candidates_ = 0;
  // Read only where known_ has the offset's bit.
  uint64_t current_[kSpan];
  uint64_t alternatives_[kSpan];
};

// The rules of a table (phrase or coordination) at the cursor until one ends
// the step. A cursor that names no position ends it with the next position,
// a table that runs out with kNextRule; a rule the index leaves out answers
// kNextRule uncalled, one whose guard fails the guard's step.
template <class Table, class Scan>
PhraseStep RunGuardedRules(CEngine* e, Scan& s, int16_t k, const Table& table) {
  const CCursorTest exists(e);
  CGuardView view(e);
  for (size_t i = 0; i < table.count; ++i) {
    if (!exists(s.pos)) return PhraseStep::kNextPosition;
    if (table.index != nullptr) {
      const uint64_t later = view.Candidates(*table.index, s.pos) >> i;
      if (later == 0) return PhraseStep::kNextRule;
      i += static_cast<size_t>(std::countr_zero(later));
      if (i >= table.count) return PhraseStep::kNextRule;
    }
    const uint64_t rule = uint64_t{1} << i;
    PhraseStep step = PhraseStep::kNextRule;
    if (table.guards != nullptr && (table.index == nullptr || (table.index->tested & rule) != 0) &&
        !view.Passes(e, table.guards[i], s.pos, table.index == nullptr || (table.index->testsAll & rule) != 0)) {
      step = table.guards[i].skipped;
    } else {
      step = table.rules[i](e, s, k);
      if (table.guards == nullptr || !table.guards[i].keepsWords) view.Forget();
    }
    if (step != PhraseStep::kNextRule) return step;
  }
  return PhraseStep::kNextRule;
}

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

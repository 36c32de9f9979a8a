// PlaceAdverbsAndModals: the adverbs English places by its verb group
// ("already", "only", "still"/"yet", "always", "even", "usually", "ever")
// and the adverbs it puts at the end of the clause. An adverb is moved, made
// a word of the predicate's group, or written as fixed text into the
// predicate's translations (after an auxiliary, behind a "not") with its own
// position removed and its source span merged into the verb's.
#include <cstdint>
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/word_info_table.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/synthesis/adverb_placement.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"

namespace es_en {

namespace {

// Rearranges the adverbs of one clause level in seven scans, each run on the sentence as the scan
// before it left it. The scans share a Clause, which holds just the engine and the level and looks
// positions up in the engine's store. A scan recognises its word by grammar code or English text
// and then moves it, copies it into the predicate's group, or pairs InsertText with Absorb to turn
// it into fixed text. Positions kept in local variables go stale after such an edit, so P(), C()
// and End() are asked again.
inline int16_t I16(int v) { return static_cast<int16_t>(v); }

// These are offsets, not full codes: IsParadigm adds them to g_flexHeader[17]. With a base of
// 1000, "be" would be matched by code 1070.
constexpr int16_t kBe = 70;
constexpr int16_t kHave = 30;
constexpr int16_t kDo = 22;
constexpr int16_t kCan = 17;
constexpr int16_t kMay = 36;

// Null equals nothing, not even another null, so callers can pass the text of a missing
// translation without a check.
bool Same(const char* a, const char* b) { return a != nullptr && b != nullptr && std::strcmp(a, b) == 0; }
bool IsParadigm(const TranslationVariant* t, int16_t paradigm) {
  return t != nullptr && t->code == g_flexHeader[17] + paradigm;
}
const char* TextOf(const TranslationVariant* t) { return t != nullptr ? t->text : nullptr; }

// One clause level; every position is read afresh from the store.
struct Clause {
  CEngine* e;
  int16_t k;

  // The range is tested on the int before I16 narrows it. An unchecked 65537 would wrap to 1 and
  // pass for a real position.
  bool V(int p) const { return p >= 0 && p < 32767 && IsValidPosition(e, I16(p)) != 0; }
  bool In(int p) const { return V(p) && IsWordInClause(e, I16(p), k) != 0; }
  int16_t P() const { return e->predicate[k]; }
  bool HasP() const { return V(P()); }
  int16_t C() const { return e->candidateGroup[k].word; }
  int16_t Start() const { return e->clauseStart[k]; }
  int16_t End() const { return e->clauseEnd[k]; }

  CWordSlot* Slot(int p) const { return V(p) ? GetSlotAt(e, I16(p)) : nullptr; }
  int16_t Count(int p) const { return Slot(p) != nullptr ? I16(Slot(p)->Count()) : 0; }
  int16_t gF() const { return Slot(P()) != nullptr ? Slot(P())->second : 0; }
  int16_t gL() const { return Slot(P()) != nullptr ? Slot(P())->third : 0; }
  // An index outside the slot gives null, so callers may pass gL() - 1 or gF() + 1 without testing
  // it first.
  CWord* Alt(int16_t a) const {
    CWordSlot* s = Slot(P());
    return s != nullptr && a >= 0 && a < s->Count() ? s->GetAt(a) : nullptr;
  }
  CWord* Word(int p) const { return V(p) ? GetWordAt(e, I16(p)) : nullptr; }

  char Class(int p) const { return V(p) ? GetClassLetterAt(e, I16(p)) : 0; }
  bool Comma(int p) const { return Class(p) == ','; }
  bool Quote(int p) const { return Class(p) == '"'; }
  char Code(int p, char cls, int16_t pos) const {
    return V(p) ? static_cast<char>(GetCodeOfClassAt(e, I16(p), cls, pos)) : 0;
  }
  char Adverb3(int p) const { return Code(p, 'd', 3); }
  bool Noun(int p) const { return V(p) && IsNounAt(e, I16(p)) != 0; }
  bool Prep(int p) const { return V(p) && IsPrepositionAt(e, I16(p)) != 0; }
  bool Conj(int p) const { return V(p) && IsConjunctionAt(e, I16(p)) != 0; }
  bool FreeNoun(int p) const { return In(p) && Noun(p) && TestFreeNominal(e, I16(p)) != 0; }
  bool VerbIn(CWord* w, int16_t pos, const char* set) const {
    return w != nullptr && WordHasCodeIn(e, w, 'v', pos, set) != 0;
  }
  const char* FirstText(CWord* w) const { return TextOf(WordGetTranslation(e, w, 0, 0)); }

  // Reading 0 of alternative 0 (T0) and of the current alternative (Tc).
  CHomonym* T0() const { return HomonymOf(Alt(0), 0); }
  CHomonym* Tc() const { return HomonymOf(Word(P()), 0); }
  static int Size(const CHomonym* h) { return h != nullptr ? h->Count() : 0; }
  static TranslationVariant* Entry(CHomonym* h, int i) {
    return h != nullptr && i >= 0 && i < h->Count() ? h->GetAt(i) : nullptr;
  }

  // Being be-only also implies OneWord, so callers must ask this question first or "be" would be
  // treated like an ordinary verb.
  bool BeOnly() const { return Count(P()) == 1 && Size(Tc()) == 1 && IsParadigm(Entry(T0(), 0), kBe); }
  bool OneWord() const { return Count(P()) == 1 && Size(Tc()) == 1; }
  bool AuxiliaryStart() const {
    const TranslationVariant* t = Entry(T0(), 0);
    if (t == nullptr) return false;
    // These five are matched by paradigm code, the words in the next list by their exact text.
    for (int16_t p : {kBe, kDo, kHave, kCan, kMay})
      if (IsParadigm(t, p)) return true;
    for (const char* x : {"will", "am", "must", "would", "should", "could", "let's"})
      if (Same(t->text, x)) return true;
    return false;
  }
  // Gives the index where an adverb goes behind an auxiliary and its "not". For "will", "not",
  // "go" it is 2, making "will not only go"; for "will", "go" it is 1.
  static int16_t NotIndex(CHomonym* h) { return Size(h) > 1 && Same(TextOf(Entry(h, 1)), "not") ? 2 : 1; }
  // Holds when the predicate has several alternatives, gF and gL name the same one, and either the
  // current alternative has a single entry or alternative 0 ends in "not".
  bool SingleGroup() const {
    return Count(P()) > 1 && gL() == gF() && (Size(Tc()) == 1 || Same(TextOf(Entry(T0(), Size(T0()) - 1)), "not"));
  }

  // --- Edits ---------------------------------------------------------------------------
  // The word at w moves before position t; the position it ends at, or -1.
  int16_t MoveBefore(int w, int t) const {
    // Taking the word out shifts the words behind it left by one. A word moved from 3 to before 6
    // therefore ends at 5, while one moved from 6 to before 3 ends at 3.
    if (!V(w) || t < 0 || MovePosition(e, I16(w), I16(t)) == 0) return -1;
    return I16(t > w ? t - 1 : t);
  }
  int16_t Behind() const { return I16(P() + 1); }

  // Copy of the word at w as alternative j of the predicate; w's position goes.
  bool PutIntoGroup(int w, int j, bool absorb) const {
    CWord* word = Word(w);
    if (word == nullptr || !HasP()) return false;
    const int16_t slotCount = Count(P());
    // An index outside the group is clamped, so a request for 1 in an empty slot becomes 0 and a
    // negative one goes to the front.
    const int16_t at = I16(j < 0 ? 0 : (j > slotCount ? slotCount : j));
    if (InsertAlternative(e, P(), at, new CWord(*word)) == 0) return false;
    // The span has to be merged while the word still has its position, because MergeSpan finds the
    // word's id through it.
    if (absorb) MergeSpan(w);
    DeleteWordAt(e, I16(w));
    return true;
  }
  // The side matters: a word before the predicate is merged by MergeSpans with the word as source,
  // one behind it by InheritSpan with the predicate named first.
  void MergeSpan(int w) const {
    const int32_t source = GetWordIdAt(e, I16(w));
    const int32_t target = GetWordIdAt(e, P());
    if (w < P())
      e->wordInfo.MergeSpans(source, target);
    else
      e->wordInfo.InheritSpan(target, source);
  }
  // Removes the word but keeps its source span with the predicate. The English text must be
  // written separately with InsertText; a call on the predicate itself does nothing.
  void Absorb(int w) const {
    if (!V(w) || !HasP() || w == P()) return;
    MergeSpan(w);
    DeleteWordAt(e, I16(w));
  }
  // The index is clamped to the entries present, so 1 on an empty reading inserts at 0. A null
  // reading or a variant that could not be made leaves the translations as they were.
  static void InsertText(CHomonym* h, int j, const char* text) {
    if (h == nullptr) return;
    const int at = j < 0 ? 0 : (j > h->Count() ? h->Count() : j);
    if (TranslationVariant* t = NewTranslationVariant(text, kFixedTextCode, 0)) h->InsertTranslation(at, t);
  }
};

// --- Scan 1: "already", clause-final and 'G' adverbs -------------------------------------

int16_t TailBound(const Clause& L) {
  // The result is an exclusive bound: clause-final adverbs are moved to just before it. Without a
  // matching word behind the predicate it is one past the clause end.
  const int from = L.HasP() ? L.P() + 1 : L.Start();
  for (int p = from; p <= L.End(); ++p)
    if (L.V(p) && GetCodeAt(L.e, I16(p), 405) == 'S' && L.Code(p, 'j', 3) == 'e') return I16(p);
  return I16(L.End() + 1);
}

// The word must stand within two positions of the predicate, so with the predicate at 5 it may be
// at 3 to 7. A comma beside it inside the clause blocks the rule.
bool AlreadyApplies(const Clause& L, int c) {
  if (L.Adverb3(c) != 'z' || L.Count(c) != 1 || !L.HasP()) return false;
  const int p = L.P();
  if (c - p > 2 || p - c > 2) return false;
  if ((L.In(c + 1) && L.Comma(c + 1)) || (L.In(c - 1) && L.Comma(c - 1))) return false;
  return !(c == p + 2 && L.Code(p + 1, 'd', 2) == 'b');
}

// Rule 1.1: true when the word at c went into the predicate (c again).
bool PlaceAlready(const Clause& L, int c) {
  CEngine* e = L.e;
  // With gF above 0 the word goes in right before the alternative gF names, behind the ones that
  // lead the group.
  if (L.gF() > 0) return L.PutIntoGroup(c, L.gF(), false);
  CHomonym* t0 = L.T0();
  if (Clause::Size(t0) > 1 && IsParadigm(Clause::Entry(t0, 0), kBe)) {
    // Absorb may delete a position before the predicate and so shift it, hence T0 is looked up
    // again for the insertion. Entries "be", X become "be", "already", X.
    L.Absorb(c);
    Clause::InsertText(L.T0(), 1, "already");
    return true;
  }
  CWord* first = L.Alt(L.gF());
  if (L.gF() < L.gL() && L.VerbIn(first, 130, "psdhtq") && !IsParadigm(WordGetTranslation(e, first, 0, 0), kHave))
    return L.PutIntoGroup(c, L.gF() + 1, false);
  // Here "there" is entry 0 and "be" entry 1, so the text goes in at 2: "there is already ...".
  if (Clause::Size(t0) > 2 && Same(TextOf(Clause::Entry(t0, 0)), "there") && IsParadigm(Clause::Entry(t0, 1), kBe)) {
    L.Absorb(c);
    Clause::InsertText(L.T0(), 2, "already");
    return true;
  }
  // Without a subject the adverb follows the predicate, with one it goes before it. The
  // comparisons leave a word alone that already stands there.
  const bool subject = HasSubject(e, L.k, -1) != 0;
  if (!subject && c != L.P() + 1)
    L.MoveBefore(c, L.Behind());
  else if (subject && c + 1 != L.P())
    L.MoveBefore(c, L.P());
  // The word kept a position of its own, so the scan goes on with the next rules at c, whichever
  // word is there now.
  return false;
}

// kNone lets rule 1.3 try the word, kSkip passes on to the next word without it, kAgain looks at
// the same position once more, and kStop ends the whole first scan.
enum class Final { kNone, kSkip, kAgain, kStop };

// Rule 1.2 for the word at c.
Final PlaceClauseFinal(const Clause& L, int c, int16_t& tail) {
  CEngine* e = L.e;
  if (!L.HasP() || IsAdverbCode20nAt(e, I16(c)) == 0 || (L.In(c + 1) && L.Comma(c + 1))) return Final::kNone;
  if (L.In(c + 1) && L.Noun(c + 1) && L.In(c - 1) && IsSeparatorAt(e, I16(c - 1)) != 0) return Final::kSkip;
  // The bound steps left over a closing quote, then a bracket, then one separator or delimiter, so
  // the adverb lands before the closing punctuation and not behind it.
  int m = tail;
  if (L.Quote(m - 1)) --m;
  if (L.Class(m - 1) == ')') --m;
  tail = I16((L.V(m - 1) && (IsSeparatorAt(e, I16(m - 1)) != 0 || IsClauseDelimiterAt(e, I16(m - 1)) != 0)) ? m - 1 : m);
  if (c + 1 >= tail) return Final::kNone;
  if (tail > L.End() + 1) tail = I16(L.End() + 1);
  // An adverb is not carried across a quotation mark. One between it and the tail, right before
  // it, or between it and the predicate ends the scan.
  for (int q = c + 1; q < tail; ++q)
    if (L.Quote(q)) return Final::kStop;
  if (L.Quote(c - 1)) return Final::kStop;
  const int lo = c < L.P() ? c : L.P();
  const int hi = c < L.P() ? L.P() : c;
  for (int q = lo + 1; q < hi; ++q)
    if (L.Quote(q)) return Final::kStop;
  if (L.MoveBefore(c, tail) < 0) return Final::kNone;
  // The moved adverb now stands just before the old bound, so the bound steps over it. With a tail
  // of 8 the first adverb ends at 7 and the next at 6, in front of it.
  --tail;
  return Final::kAgain;
}

// Rule 1.3: a 'G' adverb right behind the candidate goes before it, with ",".
void PlaceCommaAdverb(const Clause& L, int c) {
  const int16_t cand = L.C();
  if (L.Adverb3(c) != 'G' || !L.V(cand) || c != cand + 1) return;
  // The comma is added before the move, because afterwards c holds a different word.
  AddTranslationAt(L.e, I16(c), ",", 1);
  L.MoveBefore(c, cand);
}

void ScanAlreadyAndFinal(const Clause& L) {
  int16_t tail = TailBound(L);
  // Some rules leave c where it is, so the guard bounds the loop. A clause of five words allows 48
  // rounds.
  int guard = 8 * (L.End() - L.Start() + 2);
  for (int c = L.Start(); c >= 0 && c <= L.End() && guard-- > 0;) {
    if (!L.V(c)) break;
    // The word's position is gone and its successor may have slid into c, so c is examined again
    // without a step.
    if (AlreadyApplies(L, c) && PlaceAlready(L, c)) continue;
    const Final f = PlaceClauseFinal(L, c, tail);
    if (f == Final::kStop) return;
    if (f == Final::kAgain) continue;
    if (f == Final::kNone) PlaceCommaAdverb(L, c);
    ++c;
  }
}

// --- Scan 2: "only" ------------------------------------------------------------------

bool PlainLeft(const Clause& L, int a) {
  // With no word to the left inside the clause there is nothing to object to.
  if (!L.In(a - 1)) return true;
  return L.Code(a - 1, 'k', 3) != 'x' && !L.VerbIn(L.Word(a - 1), 130, "32");
}

bool SingleWordGroupAt(const Clause& L, int p) {
  CWordSlot* s = L.Slot(p);
  return s != nullptr && s->third == s->second;
}

// The position to go on from after the rule that applied at a; -1 none.
int PlaceOnly(const Clause& L, int a) {
  CEngine* e = L.e;
  // The adverb, a preposition and a noun must make up the entire sentence clause. The adverb then
  // goes behind the noun, unless another preposition and noun follow. The next rule is the same
  // without the preposition.
  if (L.FreeNoun(a + 2) && L.Prep(a + 1) && e->sentenceClauseStart == a && e->sentenceClauseEnd == a + 2 &&
      SingleWordGroupAt(L, a + 2) && PlainLeft(L, a) && !(L.In(a + 4) && L.Prep(a + 3) && L.Noun(a + 4))) {
    L.MoveBefore(a, a + 3);
    return a + 4;
  }
  if (L.FreeNoun(a + 1) && e->sentenceClauseStart == a && e->sentenceClauseEnd == a + 1 && SingleWordGroupAt(L, a + 1) &&
      PlainLeft(L, a) && !(L.In(a + 3) && L.Prep(a + 2) && L.Noun(a + 3))) {
    L.MoveBefore(a, a + 2);
    return a + 3;
  }
  const int p = L.P();
  // The predicate must follow directly, or with just the candidate between, and then only if that
  // is a pronoun whose code 3 is 'Z'.
  const bool verbPosition =
      L.In(a + 1) && L.HasP() &&
      (p == a + 1 || (p == a + 2 && L.C() == a + 1 && L.Code(a + 1, 'm', 3) == 'Z'));
  if (!verbPosition) return -1;
  if (L.VerbIn(L.Word(p), 130, "32")) {
    // A candidate right behind the predicate is stepped over as well. With the adverb at 2,
    // predicate at 3 and candidate at 4, it moves before 5, ends at 4, and the scan goes on from
    // 5.
    const int16_t to = L.MoveBefore(a, L.C() == p + 1 ? p + 2 : p + 1);
    return to >= 0 ? to + 1 : a + 1;
  }
  if (VerbCode16IsPAt(e, I16(p)) != 0 && !L.VerbIn(L.Alt(0), 26, "n")) {
    const int16_t to = L.MoveBefore(a, p + 1);
    return to >= 0 ? to + 1 : a + 1;
  }
  if (HasVerbForm1Or16At(e, I16(p), 0) == 0) return -1;
  if (L.Count(p) > 1 && L.VerbIn(L.Alt(0), 18, "A")) {
    L.PutIntoGroup(a, 1, false);
  } else {
    CWord* first = L.Alt(0);
    // All readings of alternative 0 are visited, not just the first; those led by one of the four
    // modals get the text behind the modal and its "not".
    for (int16_t i = 0; first != nullptr && i < first->homonyms.Count(); ++i) {
      CHomonym* h = first->homonyms.GetAt(i);
      const char* lead = TextOf(Clause::Entry(h, 0));
      if (Same(lead, "will") || Same(lead, "would") || Same(lead, "shall") || Same(lead, "should"))
        Clause::InsertText(h, Clause::NotIndex(h), "only");
    }
    L.Absorb(a);
  }
  // The predicate may have shifted left when the adverb was removed, so its position is asked for
  // again.
  return L.P() + 1;
}

void ScanOnly(const Clause& L) {
  int guard = 8 * (L.End() - L.Start() + 2);
  for (int a = L.Start(); a >= 0 && a <= L.End() && guard-- > 0;) {
    if (L.Adverb3(a) != 'w') {
      ++a;
      continue;
    }
    const int next = PlaceOnly(L, a);
    // Guarantees progress: when no rule applied (-1) or the answer does not lie beyond a, the scan
    // steps one word on.
    a = next > a ? next : a + 1;
  }
}

// --- Scan 3: "still" and "yet" ---------------------------------------------------------

int FirstInClause(const Clause& L, bool (*test)(const Clause&, int)) {
  for (int p = L.Start(); p >= 0 && p <= L.End() && L.V(p); ++p)
    if (test(L, p)) return p;
  return -1;
}

void ScanStillYet(const Clause& L) {
  CEngine* e = L.e;
  if (!L.HasP()) return;
  const int i = FirstInClause(L, [](const Clause& c, int p) { return c.Adverb3(p) == 'V'; });
  if (i < 0) return;
  // A negation counts whether it is coded on the current alternative, on alternative 0, or on the
  // word that opens the clause.
  const bool negative = L.VerbIn(L.Word(L.P()), 26, "n") || L.VerbIn(L.Alt(0), 26, "n") ||
                        L.Code(L.Start(), 'k', 3) == 'x';
  const bool question = L.V(FindLeadingQuestionWord(e, L.k)) || IsQuestionClause(e, L.k) != 0;
  if (!negative && !question) {
    SetTranslationAt(e, I16(i), "still");
  } else if (Same(TextOf(GetTranslationAtAlt(e, I16(i), 0, 0, 0)), "yet")) {
    // "yet" goes behind the nouns and preposition-noun pairs that follow the predicate. With the
    // predicate at 2, a noun at 3, a preposition at 4 and a noun at 5, it moves before 6.
    int h = L.P() + 1;
    while (L.In(h)) {
      if (L.FreeNoun(h))
        h += 1;
      else if (L.Prep(h) && L.FreeNoun(h + 1))
        h += 2;
      else
        break;
    }
    L.MoveBefore(i, h);
    return;
  }
  CHomonym* t0 = L.T0();
  int j = -1;
  // Looks for "be" among the entries of the first alternative. Fixed words in front of it are
  // passed over, but another verb paradigm ends the search.
  for (int n = 0; n < Clause::Size(t0); ++n) {
    const TranslationVariant* t = Clause::Entry(t0, n);
    if (IsParadigm(t, kBe)) {
      j = n;
      break;
    }
    if (IsVerbParadigm(t->code) != 0) break;
  }
  if (j < 0) {
    // Without "be", a negated predicate gets the adverb in front of it, ahead of the auxiliary and
    // "not".
    if (negative) {
      L.MoveBefore(i, L.P());
    } else if (L.gF() < L.gL() && L.VerbIn(L.Alt(L.gF()), 130, "psdhtq")) {
      L.PutIntoGroup(i, L.gF() + 1, true);
    } else if (L.In(i + 2) && L.C() == i + 1 && L.P() == i + 2 && TestFreeNominal(e, I16(i + 1)) != 0) {
      L.MoveBefore(i, L.P());
      // If the predicate's translation already begins with "still", that copy is removed, or the
      // word would stand twice.
      if (Same(TextOf(Clause::Entry(L.T0(), 0)), "still")) WordRemoveFixedTranslation(e, L.Alt(0), "still", 0);
    }
    return;
  }
  const int last = Clause::Size(t0) - 1;
  // When "be" is the last entry, the adverb can follow it as a word: behind the predicate, or at
  // index 1 of a larger group. Otherwise entries follow "be" in the same translation, and the
  // adverb has to become text between them.
  if (L.Count(L.P()) == 1 && j == last) {
    L.MoveBefore(i, L.Behind());
  } else if (j == last) {
    L.PutIntoGroup(i, 1, true);
  } else {
    Clause::InsertText(t0, j + 1, "still");
    L.Absorb(i);
  }
}

// --- Scans 4 to 7 ---------------------------------------------------------------------

// The placement shared by "always" and "ever": behind a be-only predicate,
// before a one-word one, else into the group or the translations.
void PlaceByGroup(const Clause& L, int a, const char* text) {
  if (L.BeOnly()) {
    L.MoveBefore(a, L.Behind());
  } else if (L.OneWord()) {
    L.MoveBefore(a, L.P());
  } else if (L.SingleGroup()) {
    L.PutIntoGroup(a, 1, false);
  } else if (L.AuxiliaryStart()) {
    CHomonym* t0 = L.T0();
    // The text can point into the word at a, so it is used before Absorb deletes that word.
    Clause::InsertText(t0, Clause::NotIndex(t0), text);
    L.Absorb(a);
  } else {
    L.MoveBefore(a, L.P());
  }
}

// "never" and "ever" before the verb stand where English puts "always"
// ("nunca come": he never eats); behind it they belong to the negation, and
// an "ever" behind a verb group that "no" negates (24 'n') goes where
// "always" does too ("no come nunca?": does he not ever eat).
bool PlacedLikeAlways(const Clause& L, int j) {
  const char code = L.Adverb3(j);
  if (code != '9' && code != '6') return code == 'u';
  if (j < L.P()) return true;
  const bool negated = L.VerbIn(L.Word(L.P()), 24, "n") || L.VerbIn(L.Alt(0), 24, "n");
  return negated && Same(L.FirstText(L.Word(j)), "ever");
}

void ScanAlways(const Clause& L) {
  if (!L.HasP()) return;
  // Just the first word that passes the tests is placed. Words beside a conjunction, before an
  // inner comma, or behind a word with 'k' code 3 'x' are passed over.
  for (int j = L.Start(); j >= 0 && j <= L.End() && L.V(j); ++j) {
    if (!PlacedLikeAlways(L, j)) continue;
    if (L.V(j - 1) && L.Code(j - 1, 'k', 3) == 'x') continue;
    if (L.V(j + 1) && j + 1 < L.End() && L.Comma(j + 1)) continue;
    if (L.In(j + 2) && L.Conj(j + 1)) continue;
    if (L.In(j - 1) && L.Conj(j - 1)) continue;
    // "always" and the adverbs placed like it ("no longer").
    const char* text = L.FirstText(L.Word(j));
    PlaceByGroup(L, j, text != nullptr && text[0] != 0 ? text : "always");
    return;
  }
}

bool IsAdverbWith(const Clause& L, int p, const char* text) {
  return L.V(p) && IsAdverbAt(L.e, I16(p)) != 0 && L.Count(p) == 1 && Same(L.FirstText(L.Word(p)), text);
}

void ScanEven(const Clause& L) {
  CEngine* e = L.e;
  if (!L.HasP()) return;
  for (int a = L.Start(); a >= 0 && a <= L.End() && L.V(a); ++a) {
    if (!IsAdverbWith(L, a, "even")) continue;
    if (VerbCode16IsPAt(e, L.P()) != 0 && L.Count(L.P()) > 1 && IsParadigm(Clause::Entry(L.T0(), 0), kBe))
      L.PutIntoGroup(a, 1, false);
    else if (L.In(a - 1) && Same(L.FirstText(L.Word(a - 1)), "there") && L.VerbIn(L.Word(L.P()), 130, "1") &&
             a < L.P())
      L.MoveBefore(a, L.Behind());
    // The first "even" settles the scan, also when neither case applied and it stays where it was.
    return;
  }
}

void PlaceUsually(const Clause& L, int a) {
  CHomonym* t0 = L.T0();
  CHomonym* tc = L.Tc();
  // The second case covers a group led by fixed text whose current alternative is a lone "be"; the
  // adverb follows the predicate there too.
  if (L.BeOnly() ||
      (Clause::Size(tc) == 1 && Clause::Entry(t0, 0) != nullptr && Clause::Entry(t0, 0)->code == kFixedTextCode &&
       IsParadigm(Clause::Entry(tc, 0), kBe))) {
    L.MoveBefore(a, L.Behind());
    return;
  }
  if (L.Count(L.P()) > 1 || Clause::Size(tc) > 1) {
    if (L.SingleGroup()) {
      L.PutIntoGroup(a, 1, false);
      return;
    }
    if (L.AuxiliaryStart()) {
      Clause::InsertText(t0, Clause::NotIndex(t0), "usually");
      L.Absorb(a);
      return;
    }
    // For a longer group led by fixed text, "be" is looked for right before the alternative at gL.
    // With gL at 3 that is alternative 2, and the adverb becomes text behind it.
    CWord* beforeLast = L.Alt(I16(L.gL() - 1));
    const TranslationVariant* lead = WordGetTranslation(L.e, L.Alt(0), 0, 0);
    if (L.gL() > 2 && lead != nullptr && lead->code == kFixedTextCode &&
        IsParadigm(WordGetTranslation(L.e, beforeLast, 0, 0), kBe)) {
      CHomonym* h = HomonymOf(beforeLast, 0);
      Clause::InsertText(h, Clause::NotIndex(h), "usually");
      L.Absorb(a);
      return;
    }
  }
  L.MoveBefore(a, L.P());
}

// Every "usually" is placed: when one leaves its position, the word that
// took it is examined next.
void ScanUsually(const Clause& L) {
  int guard = 8 * (L.End() - L.Start() + 2);
  for (int a = L.Start(); L.HasP() && a >= 0 && a <= L.End() && L.V(a) && guard-- > 0;) {
    CWord* word = L.Word(a);
    if (IsAdverbWith(L, a, "usually")) PlaceUsually(L, a);
    // The word pointer, not the index, tells whether the position still holds the same word. If it
    // does, the scan moves on; if not, the newcomer is tested.
    if (L.Word(a) == word) ++a;
  }
}

void ScanEver(const Clause& L) {
  const int s = L.Start();
  // Just the first position of the clause is looked at, so an "ever" further in is not touched
  // here.
  if (L.HasP() && IsAdverbWith(L, s, "ever")) PlaceByGroup(L, s, "ever");
}

// Every scan starts at a word with an adverb reading: a clause without one
// has nothing to place.
bool HasAdverb(const Clause& L) {
  for (int p = L.Start(); p <= L.End() && L.V(p); ++p)
    if (IsAdverbAt(L.e, I16(p)) != 0) return true;
  return false;
}

}  // namespace

// The level must lie in 0 to CLAUSE_LEVELS - 1 and have a non-empty span with an adverb in it;
// otherwise the sentence stays unchanged. The Clause can serve all the scans because it stores no
// positions.
void PlaceAdverbsAndModals(CEngine* engine, int16_t k) {
  if (engine == nullptr || engine->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  const Clause L{engine, k};
  if (!L.V(L.Start()) || L.End() < L.Start() || !HasAdverb(L)) return;
  ScanAlreadyAndFinal(L);
  ScanOnly(L);
  ScanStillYet(L);
  ScanAlways(L);
  ScanEven(L);
  ScanUsually(L);
  ScanEver(L);
}

}  // namespace es_en

// ApplySubjectCandidateRules: the predicate's readings narrowed by their
// short-code marks to those that fit the clause's candidate, clitics,
// selected valency entries, complements and level flags. One pass; no rule
// ends it. Mode 'T' (sub-clause) and 'X' (insert) skip the rules so marked.
#include <cstring>

#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/saying_clauses.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/synthesis/subject_candidate_rules.h"
#include "engine/spanish_english/synthesis/verb_frames.h"
#include "engine/spanish_english/transfer/argument_placement_words.h"

namespace es_en {

using namespace clause_args;

namespace {

// The marks of the preposition classes.
constexpr char kGovernmentMarks[] = "\x1C^]\x07\x0B\x0C=}\xBC";
// The mark is stored as a one-character string with its closing NUL, so it can be handed straight
// to the short-code functions, which take text.
struct ClassMark {
  char letter;
  char mark[2];
};
constexpr ClassMark kClassMarks[] = {{'a', "^"},    {'c', "="},    {'d', "]"},    {'e', "\x07"}, {'o', "\x1C"},
                                     {'p', "\x0B"}, {'r', "\x0C"}, {'s', "}"},    {'x', "\xBC"}};
// The nine rows pair with the nine characters of kGovernmentMarks. A class added to one must be
// added to the other, and every letter of kMarkOrder needs a row here, because
// PrepositionalGovernment passes MarkOf's result on without a null test.
static_assert(sizeof(kClassMarks) / sizeof(kClassMarks[0]) == 9);
constexpr char kMarkOrder[] = "axcrdpos";

const char* MarkOf(char letter) {
  for (const ClassMark& m : kClassMarks)
    if (m.letter == letter) return m.mark;
  // A letter outside the table, such as 'b', gives null, and the caller has to choose what that
  // means.
  return nullptr;
}

// The paradigm numbers handed to the coded translations are this header entry plus a fixed offset,
// as with the + 1 for "exist" and the + 6 for "pass" in Run.
int16_t VerbParadigmStart() { return g_flexHeader[17]; }

// Binds the level to the short-code calls so that each rule needs one argument. DropAt works at
// the predicate position, DropAll on all its alternatives, and the On forms on one word, where a
// null word counts as nothing done.
struct Rules {
  Level L;
  CEngine* e() const { return L.e; }
  int16_t P() const { return L.P(); }
  CWord* G() const { return L.Alt(L.gF()); }
  void DropAt(const char* m) const { DropByShortCodeAt(e(), P(), m, 0); }
  void DropAll(const char* m) const { DropByShortCodeAtAllAlts(e(), P(), m); }
  void DropOn(CWord* w, const char* m) const {
    if (w != nullptr) WordDropByShortCode(e(), w, m, 0);
  }
  bool KeepOn(CWord* w, const char* m) const { return w != nullptr && WordKeepByShortCode(e(), w, m) != 0; }
  bool SomeReadingHas(CWord* w, const char* m) const {
    return w != nullptr && WordFindHomonymWithShortCodeChar(e(), w, m) > 0;
  }
};

// True only when the word's first reading has a frame and that frame is present; f is to be used
// only then.
bool FirstFrameOf(CWord* w, VerbPattern* f) { return FirstFrame(FirstHomonym(w), f) && IsFramePresent(*f); }

// Rule 2: a verb frame governs the clause (level flag 8).
void FrameReadings(const Rules& r) {
  const Level& L = r.L;
  CEngine* e = L.e;
  const VerbPattern pattern = LevelPattern(e, L.k);
  // When the level's pattern names its own predicate word, only that alternative is narrowed and
  // the predicate's other readings are left to the later rules.
  if (L.V(pattern.predicatePosition)) {
    r.KeepOn(GetWordAtAlt(e, pattern.predicatePosition, pattern.predicateVariant), "\x10");
    return;
  }
  // always is set for the current word, used as a fallback when the first alternative carries no
  // frames. It carries the narrowing through in a trial as well and drops the prepositional marks
  // whatever the frame's preposition is.
  const auto apply = [&](CWord* w, bool always) {
    VerbPattern f{};
    // The frame is looked up first, so a word without one keeps its readings. If no reading is
    // kept for mark 0x10, the clitic and the other marks stay untouched too.
    if (!FirstFrameOf(w, &f) || !r.KeepOn(w, "\x10")) return;
    if (L.HasP() && L.V(L.PClitic())) DeleteWordAt(e, L.PClitic());
    if (L.Trial() && !always) return;
    if (EnglishPrep(f) != 0) r.KeepOn(w, "%");
    if (EnglishPrep(f) == 0 || always)
      for (const char* m : {"\xD2", "\xD3", "%"}) r.DropOn(w, m);
    if (ComplementMark(f) != 0) {
      r.KeepOn(w, "\x06");
    } else {
      r.DropOn(w, "\x06");
      r.DropOn(w, "\xC2");
    }
  };
  CHomonym* g0 = FirstHomonym(r.G());
  if (g0 != nullptr && g0->verbFrames != nullptr) {
    apply(r.G(), false);
    return;
  }
  apply(L.CurWord(), true);
}

// Rule 8: the selected valency entries.
void SelectedEntries(const Rules& r) {
  const Level& L = r.L;
  CEngine* e = L.e;
  ValencySlot& a = e->selectedValencyA[L.k];
  ValencySlot& b = e->selectedValencyB[L.k];
  // When the predicate has no match for the entry in its valency list but does have a reading with
  // '2' at position 130, that reading is the one to stay.
  const auto copula = [&](const ValencySlot& entry) {
    if (FindValencyListMatchAt(e, r.P(), entry) == 0 && VerbInAt(e, r.P(), 130, "2"))
      KeepVerbReadingWithCodeAt(e, r.P(), 130, '2');
  };
  if (L.V(a.argumentPos)) {
    copula(a);
    if (a.kind != '*') KeepByShortCodeAt(e, r.P(), "\xB4");
    KeepByShortCodeAt(e, r.P(), "$");
    return;
  }
  if (!L.V(b.argumentPos)) return;
  copula(b);
  // A reading kept for mark 0xAF settles entry B, so the preposition before its argument is
  // neither looked for nor inserted.
  if (KeepByShortCodeAt(e, r.P(), "\xAF") != 0) return;
  KeepByShortCodeAt(e, r.P(), b.kind == '*' ? "$" : "\xB4");
  for (const char* m : {"%", "\xD2", "\xD3"}) r.DropAt(m);
  int16_t word = b.argumentPos;
  int16_t prep = I16(word - 1);
  // The word before the argument serves only if it is a preposition of the same clause. With the
  // argument at 5, word 4 is tested; if it fails, a copy of word 5 is inserted at 5 and prep
  // becomes 5.
  if (!(L.V(prep) && IsWordInClause(e, prep, L.k) != 0 && IsPrepositionAt(e, prep) != 0)) {
    CWord* first = GetWordAtAlt(e, word, 0);
    if (first == nullptr || InsertWordAt(e, word, first) == 0) return;
    prep = word;
    // The inserted word begins as a copy of the argument, so its grammar code and translation are
    // overwritten before it is translated as a preposition for the predicate.
    SetGrammarCodeAt(e, prep, "p000000000         ", 20);
    SetCodeAt(e, prep, 20, 'R');
    SetCodedTranslationAt(e, prep, kFixedTextCode, 0, "@");
  }
  TranslatePrepositionForGovernor(e, prep, r.P(), L.Cur(), EnglishCode(e->selectedValencyB[L.k]));
  KeepByShortCodeAt(e, r.P(), "$");
}

// Rule 9: the verb whose prepositional readings are chosen.
CWord* WorkingWord(const Rules& r) {
  const Level& L = r.L;
  CWord* w = r.G();
  // Another alternative is sought only if there are several and the first has one of these
  // letters. The scan leaves out both ends: with first 0 and last 3 it tries 1 and 2, and it falls
  // back to the first alternative.
  if (L.gF() >= L.gL() || !VerbIn(L.e, w, 130, "psdhtq")) return w;
  for (int16_t v = I16(L.gF() + 1); v < L.gL(); ++v) {
    CWord* alt = L.Alt(v);
    if (alt != nullptr && WordIsVerb(L.e, alt) != 0 && WordGetCodeOfClass(L.e, alt, 'v', 18) != 'A') return alt;
  }
  return w;
}

// Rule 10: the preposition W governs.
void PrepositionalGovernment(const Rules& r, CWord* w) {
  CEngine* e = r.e();
  const ValencySlot* first = FirstValency(w);
  if (r.L.Flag(1) || first == nullptr || first->kind == 0 || first->argumentPos < 0 || !r.SomeReadingHas(w, "%") ||
      w->homonyms.Count() < 2)
    return;
  const char kind = first->mark;
  // Kind 'x' has a row in the table but is treated like a letter without one: no single mark is
  // chosen, and the whole list of government marks is dropped.
  const char* mark = kind != 'x' ? MarkOf(kind) : nullptr;
  if (mark != nullptr) {
    // Readings with mark 0x10 are kept beside those of the governed class, so that narrowing by
    // preposition does not remove the verb-frame readings.
    if (r.SomeReadingHas(w, mark)) WordKeepByEitherShortCodeChars(e, w, mark, "\x10");
  } else {
    r.DropOn(w, kGovernmentMarks);
  }
  // For kind 'c' the '=' readings are passed over, and readings that join '%' with the mark of a,
  // x, r, d, p, o or s are dropped. Class 'e' has no turn in this order.
  for (const char* c = kMarkOrder; *c != 0; ++c)
    if (*c != kind) WordDropByBothShortCodeChars(e, w, MarkOf(*c), "%");
}

// Rule 12: the pronominal valency of the current word.
void PronominalValency(const Rules& r) {
  CWord* w = r.L.CurWord();
  ValencySlot* first = FirstValency(w);
  if (first == nullptr || first->argumentPos < 0) return;
  if (ReflexiveUse(*first) == 0) {
    r.KeepOn(w, "%");
    return;
  }
  // A reading with both marks is preferred; '+' alone is asked for only when no reading has both.
  if (WordKeepByBothShortCodeChars(r.e(), w, "%", "+") == 0) r.KeepOn(w, "+");
}

// Rule 14: level flags 2 (subject) and 4 (none).
void SubjectFlags(const Rules& r) {
  const Level& L = r.L;
  CEngine* e = L.e;
  if (L.mode == 'T') return;
  // Flag 2 is tested before flag 4, so it wins if both are set. The two branches mirror each
  // other: this one drops verb code '0' at position 5 and keeps ")", the other drops ")" and keeps
  // "|" or, failing that, code '0'.
  if (L.Flag(2)) {
    DropVerbReadingWithCodeAt(e, r.P(), 5, '0');
    if (L.mode != 'X') {
      CWord* g = r.G();
      CWord* last = L.Alt(L.gL());
      const bool gPassive = VerbIn(e, g, 16, "P");
      // Here the subject belongs to a later alternative than the first and the first is not
      // passive, so "|" is asked for on the first alternative only.
      if (L.HasSubj() && L.gF() < L.SubjVariant() && L.PInfinitive() && !gPassive) {
        r.KeepOn(g, "|");
      } else if ((!gPassive && HasDirectObjectClitic(e, L.k, L.gF()) == 0 && HasDirectObjectClitic(e, L.k, L.gL()) != 0) ||
                 (!L.HasSubj() && !gPassive && VerbIn(e, last, 16, "P"))) {
        r.DropOn(last, "|");
        if (L.Slot() != nullptr) SlotKeepByShortCode(e, L.Slot(), "|");
      }
      r.DropAll("|");
    }
    KeepByShortCodeAt(e, r.P(), ")");
    return;
  }
  if (!L.Flag(4)) return;
  if (L.mode != 'X') r.DropAll(")");
  if (KeepByShortCodeAt(e, r.P(), "|") == 0) KeepVerbReadingWithCodeAt(e, r.P(), 5, '0');
}

// The reading has a government frame of the complement's kind, with the
// flags test given; frame lists end at the kind letter NUL.
template <class FlagTest>
bool FrameFor(const CHomonym* h, const GroupSlot& c, FlagTest flags, bool feature) {
  for (int f = 0; f < kGovernmentFrames && h->governments[f].govCode != 0; ++f) {
    const GovernmentFrame& g = h->governments[f];
    if (g.govCode == c.govCode && flags(g.govFlags) && (!feature || g.featureLetter == c.featureLetter)) return true;
  }
  return false;
}

// Removes, while more than one stays, the readings that fail keep.
template <class Keep>
void RemoveReadings(CWord* w, Keep keep) {
  // Running from the end keeps the unvisited indexes valid after a removal. The count test spares
  // the last reading even if it fails: of three failing readings, 2 and 1 go and 0 stays.
  for (int i = w->homonyms.Count() - 1; i >= 0 && w->homonyms.Count() > 1; --i)
    if (!keep(w->homonyms.GetAt(i))) w->homonyms.RemoveAt(i);
}

// Rule 15: the readings whose government frames fit the complements.
void ComplementFrames(const Rules& r) {
  const Level& L = r.L;
  CEngine* e = L.e;
  // A selected entry A has already decided the readings, so the complements are consulted only
  // without one, and only when the first complement slot is filled.
  if (!L.V(e->complements[L.k][0].word) || L.V(e->selectedValencyA[L.k].argumentPos)) return;
  CWord* w = L.CurWord();
  if (w == nullptr) return;
  // The flags are matched in two strengths. With level flags 2, a frame with flags 6 passes
  // shares, since 6 & 2 is 2, but not equal.
  const uint16_t flags = e->levelFlags[L.k];
  const auto equal = [flags](uint16_t f) { return f == flags; };
  const auto shares = [flags](uint16_t f) { return (f & flags) != 0; };
  bool noted = false;
  for (const GroupSlot& c : e->complements[L.k]) {
    if (!L.V(c.word)) continue;
    // Only readings that carry a government mark can be removed here; a reading without one stays
    // even if no frame of it fits the complement.
    for (int i = w->homonyms.Count() - 1; i >= 0 && w->homonyms.Count() > 1; --i) {
      CHomonym* h = w->homonyms.GetAt(i);
      if (FrameFor(h, c, equal, false))
        noted = true;
      else if (h->CodeHasAnyOf(kGovernmentMarks) != 0)
        w->homonyms.RemoveAt(i);
    }
    if (c.mark != 0) {
      const char text[2] = {c.mark, 0};
      KeepByShortCodeAt(e, r.P(), text);
    }
  }
  const auto anyComplement = [&](const CHomonym* h, auto test, bool feature) {
    for (const GroupSlot& c : e->complements[L.k])
      if (L.V(c.word) && FrameFor(h, c, test, feature)) return true;
    return false;
  };
  const auto someReading = [&](auto test, bool feature) {
    for (int i = 0; i < w->homonyms.Count(); ++i)
      if (anyComplement(w->homonyms.GetAt(i), test, feature)) return true;
    return false;
  };
  // The fit is tested again because the pass for a later complement, or the keep by its mark, may
  // have removed the reading that set noted. The filter itself then uses the looser flag test.
  if (noted && w->homonyms.Count() > 0 && someReading(equal, false))
    RemoveReadings(w, [&](const CHomonym* h) { return anyComplement(h, shares, false); });
  for (const GroupSlot& c : e->complements[L.k]) {
    if (!L.V(c.word)) continue;
    const int16_t code = GetNounCode32At(e, c.word);
    // The complement noun's code at position 32 is itself the letter looked for at position 425 of
    // the verb; a noun without a code leaves the verb alone.
    if (code > 0) WordKeepClassReadingWithCode(e, w, 'v', 425, static_cast<char>(code));
    if (IsPronounAt(e, c.word) != 0 && PronounIn(e, c.word, 7, "ax")) WordKeepClassReadingWithCodeIn(e, w, 'v', 425, "ao");
  }
  bool none = false;
  // Despite its name, none turns true as soon as one reading fails. The filter below therefore
  // runs only on a mixture of fitting and failing readings.
  for (int i = 0; i < w->homonyms.Count(); ++i) none = none || !anyComplement(w->homonyms.GetAt(i), equal, true);
  if (someReading(equal, true) && none) RemoveReadings(w, [&](const CHomonym* h) { return anyComplement(h, equal, true); });
}

// Rule 22: the subject word's own marks.
void SubjectMarks(const Rules& r) {
  const Level& L = r.L;
  CEngine* e = L.e;
  if (!L.HasSubj()) return;
  const int16_t s = L.SubjWord();
  if (IsPronounAt(e, s) != 0) {
    // A subject pronoun after the preposition 'a' in the same clause is made animate. Other
    // subject pronouns become inanimate unless position 4 holds b, e or i.
    if (IsWordInClause(e, I16(s - 1), L.k) != 0 && PrepositionWith(e, I16(s - 1), 'a')) {
      DropByShortCodeAt(e, s, "\xF0", 0);
      SetPronounAnimacyAt(e, s, 'a');
    } else if (!PronounIn(e, s, 4, "bei")) {
      KeepByShortCodeAt(e, s, "\xF0");
      SetPronounAnimacyAt(e, s, 'i');
    }
  }
  // The predicate's personal mark 0x16 is judged by the subject only when neither valency entry
  // was selected; the pronoun's own marks above are set in either case.
  if (L.V(e->selectedValencyA[L.k].argumentPos) || L.V(e->selectedValencyB[L.k].argumentPos)) return;
  const bool personal = (IsPronounAt(e, s) != 0 && !PronounIn(e, s, 7, "i") && VerbInAt(e, r.P(), 148, "a")) ||
                        NounIn(e, s, 8, "apnxy") || PronounIn(e, s, 7, "a");
  if (personal)
    KeepByShortCodeAt(e, r.P(), "\x16");
  else
    r.DropAt("\x16");
}

// A clitic of the level that can only be an indirect object: "le", "les",
// or a first- or second-person clitic ("me", "nos"); "se" and a clitic the
// level holds as its reflexive are no dative.
bool IsDativeClitic(const Level& L, int16_t x) {
  CEngine* e = L.e;
  if (x == L.P() || !L.V(x) || L.HeldByR(x) || !PronounIn(e, x, 5, "o")) return false;
  return PronounIn(e, x, 4, "b") || (PronounIn(e, x, 4, "e") && PronounIn(e, x, 3, "mbcd"));
}

// The sense of a verb with an indirect object (mark 0xDC: "decir", "contar"
// tell, not say or count) stays with a dative clitic in the clause and goes
// without one.
void DativeReadings(const Rules& r) {
  const Level& L = r.L;
  bool dative = false;
  // The whole clause is scanned, both ends included, so a clitic counts on either side of the
  // verb; the scan stops at the first one found.
  for (int16_t x = L.e->clauseStart[L.k]; !dative && x <= L.e->clauseEnd[L.k]; ++x) dative = IsDativeClitic(L, x);
  if (dative)
    KeepByShortCodeAt(L.e, r.P(), "\xDC");
  else
    r.DropAll("\xDC");
}

// The sense of a verb whose subject is a thing said by a pronoun (mark 0xDD:
// "pasar" happen, not pass) stays when the clause's subject, or without one
// its candidate, is an inanimate pronoun ("lo que", "algo", "eso") and the
// verb has no object; it goes otherwise ("paso la sal": passed).
// A relative "que" has masculine and feminine rows, "lo que" only neuter ones.
bool NeuterPronoun(CEngine* e, int16_t s) {
  const auto gender = [&](int16_t g) { return HasPronounFeatureRowAt(e, s, kFeatureGender, g, -1, 0, -1, 0) != 0; };
  return IsPronounAt(e, s) != 0 && PronounIn(e, s, kPosAnimacy, "i") && gender(4) && !gender(1) && !gender(2);
}

void ThingPronounReadings(const Rules& r) {
  const Level& L = r.L;
  CEngine* e = L.e;
  // The candidate is consulted only when there is no subject. A subject that is no neuter pronoun
  // thus rules the sense out even if the candidate is one.
  const int16_t s = L.HasSubj() ? L.SubjWord() : L.C();
  const bool thing = L.V(s) && NeuterPronoun(e, s) && !L.HasObj();
  if (thing)
    KeepByShortCodeAt(e, r.P(), "\xDD");
  else
    r.DropAll("\xDD");
}

void Run(const Rules& r) {
  const Level& L = r.L;
  CEngine* e = L.e;
  // The candidate is unified with the first alternative on person before any reading is dropped,
  // as a pronoun or as a noun according to its word class.
  if (L.HasC())
    UnifyFeatures(e, GetWordAt(e, L.C()), IsPronounAt(e, L.C()) != 0 ? 'm' : 'n', L.Alt(0), 'v', '&', kFeaturePerson,
                  -1, -1, -1);
  if (L.Flag(8)) FrameReadings(r);
  if (L.mode != 'T' && L.Slot() != nullptr) SlotDropByShortCode(e, L.Slot(), "\x10", 0);
  if (!L.Flag(1)) r.DropAll("+");
  if ((L.PVerbIn(13, "oz") || L.PVerbIn(131, "oz")) && IsGerundAt(e, r.P()) == 0 && IsReportingClause(e, L.k) != 0) {
    KeepByShortCodeAt(e, r.P(), "\x06");
    r.DropAt("\xC2");
  }
  if (L.mode != 'T' && L.Slot() != nullptr) SlotDropByShortCode(e, L.Slot(), "\x06", 0);
  // A passive predicate keeps its "_" readings here even without the clitic. The later drop of "_"
  // no longer asks about the passive, but is skipped in mode 'T'.
  if (!L.HasP() && VerbCode16IsPAt(e, r.P()) == 0) r.DropAll("_");
  SelectedEntries(r);
  // The steps above can delete the clitic or insert a preposition, so the predicate position is
  // tested again before the remaining rules use it.
  if (!L.V(r.P())) return;
  PrepositionalGovernment(r, WorkingWord(r));
  if (L.gF() < L.gL() && L.AltInfinitive(L.gL())) r.KeepOn(r.G(), "%");
  PronominalValency(r);
  for (const char* m : {"%", "\xD2", "\xD3"}) r.DropAt(m);
  SubjectFlags(r);
  ComplementFrames(r);
  CWord* g = r.G();
  if (g != nullptr && g->HasHomonymCodeWithBoth("+", kGovernmentMarks) == 0)
    DropByShortCodeWithoutAt(e, r.P(), kGovernmentMarks, "%");
  if (L.mode != 'T') {
    if (!L.HasP()) r.DropAll("_");
    if (!L.HasR()) r.DropAll("+");
  }
  ValencySlot& a = e->selectedValencyA[L.k];
  ValencySlot& b = e->selectedValencyB[L.k];
  // An entry without an argument takes its marks with it. With neither entry selected, 0xAF, "$"
  // and 0xB4 are all dropped.
  if (!L.V(b.argumentPos)) {
    DropValencyListMatchAt(e, r.P(), b);
    r.DropAll("\xAF");
    r.DropAll("\xB4");
  }
  if (!L.V(a.argumentPos)) {
    DropValencyListMatchAt(e, r.P(), a);
    r.DropAll("$");
    r.DropAll("\xB4");
  }
  // The position is held in a local from here on, so a step that inserts or deletes words must not
  // be added below without reading P again.
  const int16_t p = r.P();
  // With the predicate at 3, word 4 must be the preposition 'd' and word 5 a noun for the '2'
  // reading to win over 'I'.
  if (VerbInAt(e, p, 130, "2") && VerbInAt(e, p, 130, "I") && L.V(I16(p + 2)) && PrepositionWith(e, I16(p + 1), 'd') &&
      IsNounAt(e, I16(p + 2)) != 0)
    KeepVerbReadingWithCodeAt(e, p, 130, '2');
  const bool which = (L.HasC() && PronounIn(e, L.C(), 3, "q")) || (L.HasSubj() && PronounIn(e, L.SubjWord(), 3, "q"));
  if (L.k == 1 && VerbInAt(e, p, 130, "1") && which && L.CurWord() != nullptr)
    WordSetCodedTranslation(e, L.CurWord(), I16(VerbParadigmStart() + 1), 1, "exist");
  if (L.HasObj())
    KeepByShortCodeAt(e, p, "\xC3");
  else
    r.DropAt("\xC3");
  // Before the subject's own marks, which make every subject pronoun inanimate.
  ThingPronounReadings(r);
  SubjectMarks(r);
  if (L.HasP()) KeepByShortCodeAt(e, p, "_");
  if (L.HasC() && NounIn(e, L.C(), 32, "q") && VerbInAt(e, p, 130, "J"))
    SetCodedTranslationAt(e, p, I16(VerbParadigmStart() + 6), 1, "pass");
  // Without a candidate the slot's 0xCD readings are neither kept nor dropped.
  if (L.HasC() && L.Slot() != nullptr) {
    if (NounIn(e, L.C(), 8, "apnxy") || PronounIn(e, L.C(), 7, "a") || NounIn(e, L.C(), 32, "ao"))
      SlotKeepByShortCode(e, L.Slot(), "\xCD");
    else
      SlotDropByShortCode(e, L.Slot(), "\xCD", 0);
  }
  DativeReadings(r);
}

}  // namespace

// Returns without any change when the engine is null, the level is out of range or the level has
// no valid predicate; Run relies on these checks and does not repeat the first two.
void ApplySubjectCandidateRules(CEngine* e, int16_t k, char mode) {
  if (e == nullptr || !ValidLevel(k) || !Valid(e, e->predicate[k])) return;
  Run(Rules{Level{e, k, mode}});
}

}  // namespace es_en

// FindClauseSubject: the three searches in a fixed order, then the repair
// rules; the result is the `word` of candidateGroup[k].
#include "engine/spanish_english/clause/subject_search.h"

#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/clause/subject_search_terms.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/slot_records.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using namespace subject_terms;

namespace {

struct CLevel {
  CEngine* e;
  int k, start, pred, end;
  int16_t& cand;
  bool Has(int p) const { return Valid(e, p); }
};

int SlotCount(CEngine* e, int p) {
  CWordSlot* slot = GetSlotAt(e, I16(p));
  return slot != nullptr ? slot->Count() : 0;
}

// Steps 2 to 4: predicates that get no candidate.
bool PredicateExcluded(const CLevel& l) {
  CEngine* e = l.e;
  const bool infinitive = IsInfinitiveWord(e, FirstAlt(e, l.pred));
  if (l.k == 0 && infinitive) return true;
  if (infinitive && l.start < l.pred && GetPrepositionCode3At(e, I16(l.pred - 1)) == 'p') return true;
  if (SlotCount(e, l.pred) == 1 && VerbCode130Is1At(e, I16(l.pred)) != 0)
    return WordVerbCode18IsA(e, FirstAlt(e, l.pred)) == 0;
  return false;
}

// Steps 8 and 11: the word the predicate governs as kind 'n' after it is no
// subject, unless it is a relative subject group.
void ApplyValencyCheck(const CLevel& l) {
  CEngine* e = l.e;
  const int v = e->selectedValencyB[l.k].argumentPos;
  if (!l.Has(l.cand) || l.cand != v || l.cand <= l.pred) return;
  if (Role(e, l.cand) == 'S' && PronounCode3(e, l.cand, '9')) return;
  if (l.k == 1 && PronounCode3(e, e->clauseStart[1], 'Q')) return;
  l.cand = -1;
}

// Step 10: a class-A predicate takes the nearest accepted, agreeing word on
// its left outside a comma insertion.
void SearchClassALeft(const CLevel& l) {
  CEngine* e = l.e;
  bool parity = false;
  for (int p = l.pred - 1; p >= l.start && p >= 0; --p) {
    if (IsConjunctionAt(e, I16(p)) != 0 && !parity) return;
    if (WordGetClassLetter(e, FirstAlt(e, p)) == ',' && IsAdverbAt(e, I16(p)) == 0) {
      if (parity || SlotCount(e, p) == 1) parity = !parity;
      if (parity) continue;
    } else if (parity) {
      continue;
    }
    // A relative naming a thing right before a verb that ends the level and
    // takes an object is that object: "el libro que lee" is the book that he
    // reads.
    if (p == l.start && p + 1 == l.pred && l.pred == l.end && PronounCode3(e, p, 'q') &&
        PronounAnimacyIn(e, p, "i") && GroupTakesObject(e, l.pred))
      continue;
    if (Accepted(e, p, l.start, l.k) && !PronounCode4In(e, p, "bei") && Agrees(e, p, l.pred)) {
      l.cand = I16(p);
      return;
    }
  }
}

// Step 13: an infinitive that is the verb of the preceding sub-clause.
void TakePrecedingInfinitive(const CLevel& l) {
  CEngine* e = l.e;
  if (IsClauseOpenerAt(e, e->clauseStart[0]) != 0 || e->subClauseCur <= 0 || e->subClauseCur > SUB_CLAUSE_MAX) return;
  const int w = e->subClauses[e->subClauseCur - 1].verb;
  if (!l.Has(w) || !IsInfinitiveWord(e, FirstAlt(e, w))) return;
  if (l.Has(w - 1) && IsPrepositionAt(e, I16(w - 1)) != 0) return;
  if (!Agrees(e, w, l.pred)) return;
  l.cand = I16(w);
  e->clauseStart[0] = I16(w);
}

bool NoPrepositionBelow(CEngine* e, int p, int o) {
  for (int a = 0; a < o; ++a)
    if (IsPrepositionAtAlt(e, I16(p), I16(a)) != 0) return false;
  return true;
}

// Step 14: a role-'S' group headed by an infinitive left of the predicate.
void TakeInfinitiveGroup(const CLevel& l) {
  CEngine* e = l.e;
  for (int p = l.pred - 1; p >= l.start && p >= 0; --p) {
    if (Role(e, p) == 'S') {
      const int o = FindNextVerbAlternative(e, I16(p), -1);
      CWord* inf = o >= 0 ? GetWordAtAlt(e, I16(p), I16(o)) : nullptr;
      const bool freeBefore = !l.Has(p - 1) || IsWordInClause(e, I16(p - 1), I16(l.k)) == 0 ||
                              IsPrepositionAt(e, I16(p - 1)) == 0 ||
                              HasPrepositionCode2InAt(e, I16(p - 1), "e1") != 0 || Role(e, p - 1) == 'S';
      if (inf != nullptr && NoPrepositionBelow(e, p, o) && IsInfinitiveWord(e, inf) && freeBefore &&
          RunCanBeSubjectOfVerb(e, inf, FirstAlt(e, l.pred)) != 0) {
        l.cand = I16(p);
        return;
      }
    }
    if (Cls(e, p) == ',') return;
  }
}

constexpr int16_t kVerbMarkColumn = 10;  // 1 the written form, 2 read with an accent added

// The verb's rows narrowed to one verb mark, on a detached copy.
bool AgreesWithMark(CEngine* e, int p, CWord* verb, int16_t mark) {
  if (verb == nullptr) return false;
  CWord copy(*verb);
  if (ApplyVerbFeatureOp(e, &copy, '&', kVerbMarkColumn, mark, -1, 0, -1, 0, -1, 0) == 0) return false;
  return RunCanBeSubjectOfVerbAt(e, I16(p), &copy) != 0;
}

// A word after the predicate that agrees only with a form read with an added
// accent ("llamo" as "llam\xA2") is no subject when the clitic right before
// the predicate agrees with the form as written ("me llamo Ana").
void DropAccentOnlyCandidate(const CLevel& l) {
  CEngine* e = l.e;
  if (!l.Has(l.cand) || l.cand <= l.pred || l.pred - 1 < l.start || !l.Has(l.pred - 1)) return;
  CWord* verb = FirstAlt(e, l.pred);
  const int clitic = l.pred - 1;
  if (!PronounCode5(e, clitic, 'o') || AgreesWithMark(e, l.cand, verb, 1) || !AgreesWithMark(e, l.cand, verb, 2))
    return;
  if (AgreesWithMark(e, clitic, verb, 1)) l.cand = -1;
}

// The text begins with a capital letter, the code page 850 ones of Spanish
// included.
bool StartsWithCapital(const char* text) {
  constexpr char kCapitals[] = "\x80\x90\xA5\xB5\xD6\xE0\xE9\x9A";
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  return (lead >= 'A' && lead <= 'Z') || (lead >= 0x80 && std::strchr(kCapitals, lead) != nullptr);
}

// A verb of two objects (code 14 'd') with a dative clitic right before it
// ("me da", "le dice"; case letter 4 'b' or 'e').
bool DativeBeforeVerbOfTwoObjects(const CLevel& l) {
  CEngine* e = l.e;
  return l.pred - 1 >= l.start && l.Has(l.pred - 1) && PronounCode4In(e, l.pred - 1, "be") &&
         WordGetCodeOfClass(e, GetWordAt(e, I16(l.pred)), 'v', 14) == 'd';
}

// A predicate ending in an infinitive or a gerund ("empieza a leer", "sigue
// comiendo", "para aprobar") and a thing after it: the thing is what the
// non-finite verb takes, when it takes one ("empieza a leer el libro", not
// "empieza a funcionar la m\xA0quina"); a person there may still be the
// inverted subject ("quiere comer el ni\xA4o").
bool ThingAfterNonFinite(const CLevel& l) {
  CEngine* e = l.e;
  CWordSlot* slot = GetSlotAt(e, I16(l.pred));
  if (slot == nullptr) return false;
  CWord* last = GetWordAtAlt(e, I16(l.pred), slot->third);
  if (last == nullptr || (WordIsInfinitive(e, last) == 0 && WordIsGerund(e, last) == 0)) return false;
  // The non-finite verb itself takes an object ("funcionar" does not).
  const int16_t objects = WordGetCodeOfClass(e, last, 'v', 14);
  if (objects == 0 || std::strchr("bpvdc", objects) == nullptr) return false;
  CWord* noun = GetWordAt(e, I16(l.cand));
  return noun != nullptr && WordHasNounSemClassIn(e, noun, "apnxy") == 0 && !StartsWithCapital(noun->text);
}

// A noun group after a verb that takes an object, opened by the indefinite
// article or by the lower-case noun itself, is that object when the clause
// has no direct-object clitic: "tiene un perro", "sigue comiendo pan". An
// inverted subject of such a verb carries the definite article or is a name
// ("lo compra el hombre", "llama Juan"), except after a dative clitic of a
// verb of two objects, whose direct object it then is ("me da el libro").
// A capitalised word the dictionary does not know (noun letter 1 'U') is no
// such name: after a verb without a clitic it is the object too ("usa
// Windows 10": it uses Windows 10).
void DropObjectAfterVerb(const CLevel& l) {
  CEngine* e = l.e;
  if (!l.Has(l.cand) || l.cand <= l.pred || HasDirectObjectClitic(e, I16(l.k), -1) != 0) return;
  if (IsNounAt(e, I16(l.cand)) == 0 || !GroupTakesObject(e, l.pred)) return;
  CWord* first = FirstAlt(e, l.cand);
  if (first == nullptr) return;
  const bool indefinite = WordGetCodeOfClass(e, first, 't', 3) == 'b';
  const bool bare = first == GetWordAt(e, I16(l.cand)) && !StartsWithCapital(first->text);
  const bool clitic = l.pred - 1 >= l.start && l.Has(l.pred - 1) && WordHasCode(e, GetWordAt(e, I16(l.pred - 1)), 'm', 5, 'o') != 0;
  const bool unknownName = first == GetWordAt(e, I16(l.cand)) && !clitic && WordGetCodeOfClass(e, first, 'n', 1) == 'U';
  if (indefinite || bare || unknownName || DativeBeforeVerbOfTwoObjects(l) || ThingAfterNonFinite(l)) l.cand = -1;
}

// A part of the body or a garment after a verb with "se" before it is the
// object the clitic owns, no inverted subject: "Se pone el sombrero." is
// "He puts on his hat.", not "The hat is put.".
void DropOwnedPartOfReflexive(const CLevel& l) {
  CEngine* e = l.e;
  const int clitic = l.pred - 1;
  if (!l.Has(l.cand) || l.cand <= l.pred || IsOwnedPartAt(e, I16(l.cand)) == 0 || clitic < l.start) return;
  if (!l.Has(clitic) || !PronounCode3(e, clitic, 'x') || !PronounCode5(e, clitic, 'o')) return;
  if (WordHasCodeIn(e, GetWordAt(e, I16(l.pred)), 'v', 14, "bd") != 0) l.cand = -1;
}

// A verb phrase with its fixed preposition ("casarse con", "pensar en")
// governs the group after it, which is no inverted subject: "Se cas\xA2 con
// su vecina." is "He married his neighbour.", "Piensa en Juan." "He thinks
// about Juan.". A pronominal phrase governs any group after it, another one
// the group right after it.
void DropObjectOfPhrasePreposition(const CLevel& l) {
  if (!l.Has(l.cand) || l.cand <= l.pred) return;
  CWord* verb = GetWordAt(l.e, I16(l.pred));
  if (verb == nullptr || subject_terms::PhraseFinalPreposition(verb->text) == nullptr) return;
  if (WordGetCodeOfClass(l.e, verb, 'v', 14) != 'r' && l.cand != l.pred + 1) return;
  l.cand = -1;
}

// An interrogative opening the level, with only clitics between it and a
// verb other than a copula, "gustar" or "hay", is that verb's subject when it
// names a person ("\xA8Qui\x82n vino?": who came), or a thing before a verb
// that takes no object ("\xA8Qu\x82 pas\xA2?": what happened; "\xA8Qu\x82
// come?" keeps "what" as the object).
void TakeInterrogativeSubject(const CLevel& l) {
  CEngine* e = l.e;
  const int q = l.start;
  if (q >= l.pred || !PronounCode5(e, q, 't') || !Agrees(e, q, l.pred)) return;
  for (int p = q + 1; p < l.pred; ++p)
    if (!PronounCode5(e, p, 'o')) return;
  if (WordHasCodeIn(e, GetWordAt(e, I16(l.pred)), 'v', kPosVerbFamily, "2xh") != 0) return;
  const bool person = PronounAnimacyIn(e, q, "a");
  const bool thing = PronounAnimacyIn(e, q, "ix") && !GroupTakesObject(e, l.pred);
  if (person || thing) l.cand = I16(q);
}

}  // namespace

void FindClauseSubject(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || !IsClauseLevel(k)) return;
  CLevel l{e, k, e->clauseStart[k], e->predicate[k], e->clauseEnd[k], e->candidateGroup[k].word};
  if (l.Has(l.cand) || !l.Has(l.pred) || PredicateExcluded(l)) return;
  int16_t fallback = -1;
  const bool code130Is2 = VerbCode130Is2At(e, I16(l.pred)) != 0;
  if (!code130Is2) l.cand = SearchSubjectNearPredicate(e, k, I16(l.start), I16(l.pred), I16(l.end));
  CExpectedSubject expected;
  if (!l.Has(l.cand)) l.cand = SearchSubjectBeforePredicate(e, k, I16(l.start), I16(l.pred), &fallback, &expected);
  if (!l.Has(l.cand) && (!code130Is2 || l.start < l.pred || Cls(e, l.end + 1) == '?'))
    l.cand = SearchSubjectCandidate(e, k, I16(l.start), I16(l.pred), I16(l.end), &fallback, &expected);
  ApplyValencyCheck(l);
  if (l.Has(l.cand) && l.cand < l.pred && l.pred < l.end && PronounCode4In(e, l.pred + 1, "a")) l.cand = I16(l.pred + 1);
  if (!l.Has(l.cand) && !code130Is2 && VerbClassA(e, GetWordAt(e, I16(l.pred)))) SearchClassALeft(l);
  ApplyValencyCheck(l);
  if (!l.Has(l.cand) && l.Has(fallback) && IsNounAt(e, fallback) != 0 && fallback < l.pred) l.cand = fallback;
  if (!l.Has(l.cand) && k == 0) TakePrecedingInfinitive(l);
  if (!l.Has(l.cand)) TakeInfinitiveGroup(l);
  if (!l.Has(l.cand)) TakeInterrogativeSubject(l);
  DropAccentOnlyCandidate(l);
  DropObjectAfterVerb(l);
  DropOwnedPartOfReflexive(l);
  DropObjectOfPhrasePreposition(l);
  if (!l.Has(l.cand)) l.cand = -1;
}

}  // namespace es_en

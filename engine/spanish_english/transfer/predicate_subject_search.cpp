// MatchPredicateSubject: the frame key, the subject template, the early exits
// and the collection of candidates before and after the predicate.
#include <cstring>

#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/transfer/predicate_arguments.h"
#include "engine/spanish_english/transfer/predicate_subject_steps.h"
#include "engine/spanish_english/valency/government_search.h"

namespace es_en {

namespace predicate_args {
namespace {

// Finds the subject of a clause's predicate by gathering candidate words into the subject slots of
// level k and handing them to ChooseSubject. MatchPredicateSubject first needs a reason to search:
// a subject template, a frame key or a compound verb group that passes its own tests. The
// collecting steps then run in a fixed order, and each copies the template into the next free slot
// through Record. They share the count n, so an early step can use up the slots and the later ones
// are skipped. The clitic rules can end the search on their own.
constexpr char kGerundTypes[] = "aIQSPCATE56Dve43F";
constexpr char kParticipleTypes[] = "aISPCvHe123F";

// The first verb frame of the word's verb readings that wants a subject; for
// a plural verb only an object-subject frame gives the key.
bool FindSubjectFrame(CWord* w, bool singular, GovernmentFrame* key) {
  if (w == nullptr) return false;
  for (int j = 0; j < w->homonyms.Count(); ++j) {
    const CHomonym* h = w->homonyms.GetAt(j);
    if (h == nullptr || h->partOfSpeech != 'v') continue;
    for (int i = 0; i < kVerbFrameEntries; ++i) {
      VerbFrameEntry f{};
      if (!ReadVerbFrame(h, I16(i), &f) || FrameSubjectByte(f) == 0) continue;
      // For a plural verb the first frame with a subject byte decides. If it is not an
      // object-subject frame, neither the later frames nor the later readings are tried.
      if (!singular && !IsObjectSubjectFrame(f)) return false;
      *key = GovernmentFrame{};
      key->word = -1;
      key->govCode = '*';
      key->subCode = FrameSubjectByte(f);
      key->govValue = static_cast<uint8_t>(f.prepLetter);  // the sub-byte after the subject byte
      return true;
    }
  }
  return false;
}

void MakeFrameKey(SubjectSearch& s) {
  CWord* firstAlt = s.Alt(s.P, 0);
  // No key is made when the level already has a subject.
  if (HasSubject(s.e, s.k, -1) != 0) return;
  if (WordHasVerbFeatureRow(s.e, firstAlt, kFeaturePerson, 4, -1, 0, -1, 0) == 0) return;
  const bool singular = WordHasVerbFeatureRow(s.e, firstAlt, kFeaturePerson, 4, kFeatureNumber, 1, -1, 0) != 0;
  s.keyFound = FindSubjectFrame(s.FirstW(), singular, &s.key);
  // The group's last word is a second choice, tried when the first gave no key and the group spans
  // more than one alternative.
  if (!s.keyFound && s.last > s.first) s.keyFound = FindSubjectFrame(s.LastW(), singular, &s.key);
}

bool FirstEntrySubjectFlag(const CHomonym* h) {
  if (h == nullptr || h->valencyFrame == nullptr) return false;
  ValencySlot entry = h->valencyFrame[0];
  return SubjectFlag(entry) != 0;
}

// The words between the group's first and last word forbid a subject: a
// noun without a preposition, a person after 'a', an object pronoun.
bool GroupInsideForbidsSubject(SubjectSearch& s) {
  CWord* prep = nullptr;
  for (int a = s.first + 1; a < s.last; ++a) {
    CWord* w = s.Alt(s.P, a);
    if (w == nullptr) continue;
    if (WordIsPreposition(s.e, w) != 0) prep = w;
    if (WordIsNoun(s.e, w) != 0) {
      if (prep == nullptr) return true;
      if (s.NounClass(w, kSemanticPersons) && s.CodeOf(prep, 'p', 3) == 'a') return true;
      // A preposition covers one noun only. In the order preposition, noun, noun, the first noun
      // uses it up and the second makes the function return true.
      prep = nullptr;
    }
    if (s.Has(w, 'm', 4, kObjectCases)) return true;
  }
  return false;
}

// True when the search goes on without template or frame key.
bool CompoundGroupGoesOn(SubjectSearch& s) {
  if (!s.Compound()) return false;
  CWord* firstW = s.FirstW();
  CWord* lastW = s.LastW();
  const int type = s.CodeOf(firstW, 'v', kPosVerbFamily);
  if (LevelWords::InSet(type, kAuxiliaryTypes)) return false;
  if (WordHasVerbFormOf(s.e, lastW, kGerundForm) != 0 && LevelWords::InSet(type, kGerundTypes)) return false;
  if (WordHasVerbFormOf(s.e, lastW, kParticipleForm) != 0 && LevelWords::InSet(type, kParticipleTypes))
    return false;
  const bool subjectFlag = FirstEntrySubjectFlag(s.FirstReading());
  // An infinitive as last word passes only if the first valency entry of the group's first word
  // carries the subject flag.
  if (WordHasVerbFormOf(s.e, lastW, kInfinitiveForm) != 0 && !subjectFlag) return false;
  GroupSlot t{};
  GetVerbPrepGovernment(s.e, &t, firstW, '*', 2, -1);
  if (t.govCode == 0) return false;
  if (subjectFlag && GroupInsideForbidsSubject(s)) return false;
  // The template is replaced only after every test has passed. It now carries the government and
  // the alternative of the group's first word, and Record copies it for all later candidates.
  s.tmpl = t;
  s.tmpl.word = -1;
  s.tmpl.predicatePos = s.P;
  s.tmpl.predicateVariant = s.first;
  s.tmplFound = true;
  return true;
}

// The record filter of the after-predicate search and of the two words
// before it: places always, people only for verbCond, object pronouns only
// when animate.
bool KeptOut(SubjectSearch& s, int x, bool verbCond, bool animatePronounCounts) {
  // Both the word itself and the alternative of its slot's first word may supply the place class.
  const bool noPlace = !s.NounClass(x, kSemanticPlaces) && !s.NounClass(s.FirstWordAlt(x), kSemanticPlaces);
  const bool noPerson = !s.NounClass(x, kSemanticPersons) && !(animatePronounCounts && s.Pron(x, 7, "a"));
  // An object-form pronoun gets through when no single reading is both object form and animate. An
  // animate one gets through only as a person, which takes both verbCond and animatePronounCounts.
  const bool noObjectForm = !s.Pron(x, 4, kObjectCases) || s.PronounWith(x, 4, kObjectCases, 7, "a");
  return noPlace && (!verbCond || noPerson) && noObjectForm;
}

bool Fits(SubjectSearch& s, int x) { return TestNominalSubjectFit(s.e, I16(x), s.k) == 0; }
bool Agrees(SubjectSearch& s, int x, int v) { return TestSubjectVerbAgreement(s.e, I16(x), I16(v)) != 0; }
bool Opener(SubjectSearch& s, int x) { return IsClauseOpenerAt(s.e, I16(x)) != 0; }
bool InLevelOne(SubjectSearch& s, int x) { return s.k == 0 && IsWordInClause(s.e, I16(x), 1) != 0; }
// A conjunction that joins two adverbs does not end a clause part, so the searches step past it
// instead of stopping there.
bool AdverbsAround(SubjectSearch& s, int x) {
  return s.Conj(x) && s.In(x - 1) && s.In(x + 1) && s.Adverb(x - 1) && s.Adverb(x + 1);
}
// A 'q' relative: a pronominal adjective with letter 5 'q' in the first
// alternative, or after a preposition in the second.
bool RelativeAdjectiveAt(SubjectSearch& s, int x, int alt) { return s.Has(s.Alt(x, alt), 's', 5, "q"); }

// A part of the body or a garment after a transitive verb with a reflexive
// clitic is the object the clitic owns, no subject ("se pone el sombrero":
// he puts on his hat, not "the hat is put").
bool OwnedByReflexive(SubjectSearch& s, int x) {
  return IsOwnedPartAt(s.e, I16(x)) != 0 && HasReflexiveClitic(s.e, s.k, -1) != 0 && s.Has(s.W(s.P), 'v', 14, "bd");
}

void SearchAfterPredicate(SubjectSearch& s) {
  int commas = 0;
  bool inside = false, override = false;
  int td1 = -1;  // the predicate is a verb of type td1; asked once it matters
  const auto isTd1 = [&] {
    if (td1 < 0) td1 = WordIsVerbOfTypeTd1(s.e, s.W(s.P)) != 0 ? 1 : 0;
    return td1 == 1;
  };
  for (int x = s.P + 1; x <= s.End() && s.Valid(x) && !s.Full(); ++x) {
    if (InLevelOne(s, x)) continue;
    // Moves on to the second adverb, so the conjunction never reaches the break below. The test
    // has already shown that x + 1 lies in the clause.
    if (AdverbsAround(s, x)) ++x;
    if (s.ClassOf(s.Alt(x, 0)) == '(' && x == s.End() && s.Comma(x - 1)) break;
    if (s.Comma(x)) {
      ++commas;
      // Commas open and close an insertion by turns. In "P , x , y" the word x is skipped and y is
      // considered; from the third comma on, words are considered whether inside or not.
      inside = !inside;
      // Steps over a conjunction of this kind after a comma, which would otherwise stop the loop
      // on the next turn.
      if (s.Conj(x + 1) && s.CodeOf(x + 1, 'c', 3) == '6') ++x;
    } else {
      if (s.Code(x, 1) == '(' || s.Conj(x)) break;
      const char role = s.Role(x);
      // Role 'S' lifts only the clause opener test; the comma state and letter 19 still apply.
      const bool considered = (!inside || override || commas > 2) && s.PronCode(x, 19) != 'I' &&
                              (role == 'S' || !Opener(s, x));
      if (considered) {
        // A word with role 'S' is still passed by if its first alternative is a preposition, or if
        // it has 'L' at letter 19 and the noun right after the predicate agrees with the verb
        // while the word itself does not.
        const bool passed = role == 'S' && (WordIsPreposition(s.e, s.Alt(x, 0)) != 0 ||
                                            (s.Code(x, 19) == 'L' && s.P + 1 < x && s.Noun(s.P + 1) &&
                                             Agrees(s, s.P + 1, s.P) && !Agrees(s, x, s.P)));
        // A noun the verb's person or number refuses is no subject ("le doy
        // el libro": "doy" is first person), whatever its class. The tests
        // only read; the cheaper fit test goes first.
        const auto refused = [&] { return s.Noun(x) && !s.Pronoun(x) && !Agrees(s, x, s.P); };
        if (!passed && Fits(s, x) && !refused() && !OwnedByReflexive(s, x) && !KeptOut(s, x, isTd1(), true))
          s.Record(x);
      }
    }
    // Set after the word was handled, so it takes effect from the next word and then holds to the
    // end of the clause.
    if (s.Code(x, 404) == ',' || s.Code(x, 405) == 'A') override = true;
  }
}

void PrepositionAAfter(SubjectSearch& s) {
  if (s.VerbCode(s.P, 16) == 'P') return;
  int commas = 0;
  bool inside = false;
  for (int x = s.P + 1; x <= s.End() && s.Valid(x) && !s.Full(); ++x) {
    if (s.Conj(x) && !inside) break;
    if (s.Code(x, 1) == '(') break;
    if (s.Comma(x)) {
      inside = !inside;
      ++commas;
      continue;
    }
    if (inside && commas <= 2) continue;
    if (!s.IsObj(x) && s.FollowsA(x) && IsNominalAtEx(s.e, I16(x), s.k) != 0) {
      // The kind 'a' replaces the template's govCode in this slot, and the first match ends the
      // step.
      s.Record(x, 'a');
      return;
    }
  }
}

void PrepositionABefore(SubjectSearch& s) {
  bool inside = false;
  // Stops one word after the clause start, because a match needs the preposition before it inside
  // the same clause.
  for (int x = s.P - 1; x >= s.Start() + 1 && s.Valid(x) && !s.Full(); --x) {
    if (s.Conj(x) && !inside) break;
    if (s.Code(x, 1) == '(') break;
    if (s.Comma(x)) {
      inside = !inside;
      continue;
    }
    if (!inside && !s.IsObj(x) && s.FollowsA(x) && IsNominalAtEx(s.e, I16(x), s.k) != 0) {
      s.Record(x);
      return;
    }
  }
}

void TwoWordsBefore(SubjectSearch& s) {
  const int cs = s.Start();
  const int g = s.Group();
  const bool relativeLevel =
      s.k == 1 && ((Opener(s, cs) && s.P >= cs + 2) || RelativeAdjectiveAt(s, cs, 0));
  // At any other level the step runs only if the candidate group stands after the predicate.
  if (!relativeLevel && !(s.Valid(g) && g > s.P)) return;
  const bool type1 = s.VerbCode(s.P, 130) == '1';
  bool inside = false;
  int visited = 0;
  for (int x = s.P - 1; visited < 2 && x >= cs && s.Valid(x) && !s.Full(); --x) {
    if (InLevelOne(s, x)) continue;
    // Commas use up the count of two as well. In "noun , P" the comma is the first visit and opens
    // an insertion, the noun is the second and is skipped, and nothing is recorded.
    ++visited;
    if (AdverbsAround(s, x)) --x;
    if (s.Conj(x) && !inside) break;
    if (s.Code(x, 1) == ')' || s.Code(x, 1) == '(') break;
    if (s.Comma(x)) {
      inside = !inside;
      continue;
    }
    if (inside || x == g) continue;
    // A group before the predicate is a left border, and only words between it and the predicate
    // count.
    if (s.Valid(g) && !(g < x || g > s.P)) continue;
    if (s.PronCode(x, 19) == 'I' || !Fits(s, x) || s.Has(x, 'n', kPosSecondSemantic, "q")) continue;
    if (!KeptOut(s, x, type1, false)) s.Record(x);
  }
}

void RelativeBefore(SubjectSearch& s) {
  bool inside = false;
  const bool type1 = s.VerbCode(s.P, 130) == '1';
  for (int x = s.P - 1; x >= s.Start() && s.Valid(x) && !s.Full(); --x) {
    if (s.Conj(x) && !inside) break;
    if (s.Code(x, 1) == '(') return;
    if (s.Comma(x)) {
      inside = !inside;
      continue;
    }
    if (inside || !Fits(s, x)) continue;
    const bool qualifies =
        RelativeAdjectiveAt(s, x, 0) ||
        (s.AltCount(x) == 1 && s.Pron(x, 5, "t") && s.In(s.P + 1) &&
         IsAnimateNominal(s.e, s.W(s.P + 1)) != 0 && Agrees(s, s.P + 1, s.P)) ||
        (WordIsPreposition(s.e, s.Alt(x, 0)) != 0 && s.AltCount(x) >= 2 && RelativeAdjectiveAt(s, x, 1));
    if (!qualifies) continue;
    // Object form and animacy may come from different readings here. A pronoun with one
    // object-form reading and another animate reading is therefore not recorded, although KeptOut
    // would let it through.
    const bool record = s.NounClass(x, kSemanticPlaces) || s.NounClass(s.FirstWordAlt(x), kSemanticPlaces) ||
                        (type1 && s.NounClass(x, kSemanticPersons)) ||
                        (s.Pron(x, 4, kObjectCases) && !s.Pron(x, 7, "a"));
    if (record) {
      s.Record(x);
      return;
    }
  }
}

void QuotationBefore(SubjectSearch& s) {
  if (!s.Has(s.P, 'v', 13, "oz") && !s.Has(s.P, 'v', 131, "oz")) return;
  bool inside = false;
  for (int x = s.P - 1; x >= s.Start() && s.Valid(x) && !s.Full(); --x) {
    if ((s.Conj(x) && !inside) || s.Code(x, 1) == '(') return;
    // The comma state only keeps a conjunction from ending the walk; words inside an insertion are
    // still tested.
    if (s.Comma(x)) inside = !inside;
    const int alts = s.AltCount(x);
    // The word must be followed by a comma and have a quotation mark as the last alternative of
    // its slot. For an empty slot the index is -1, Alt gives null and the test fails.
    if (Fits(s, x) && s.Comma(x + 1) && s.ClassOf(s.Alt(x, alts - 1)) == '"') {
      s.Record(x);
      return;
    }
  }
}

bool QuoteSubject(SubjectSearch& s, int x) {
  return s.Role(x) == 'S' && !s.FollowsPrep(x) && s.ClassOf(s.Alt(x, 0)) == '"';
}

void AfterCliticContext(SubjectSearch& s) {
  const int cs = s.Start();
  const int P = s.P;
  if (IsCliticOfRole(s.e, s.k, 'P', I16(P - 1)) != 0 && s.In(P - 2) && s.Pron(P - 2, 4, "bei") &&
      !(s.In(P - 3) && s.Prep(P - 3)))
    s.Record(P - 2);
  if (s.PrepA(cs) && s.PronounWith(cs + 1, 3, "q9", 7, "a")) s.Record(cs + 1);
  if (s.PronounWith(cs, 3, "q", 7, "ix")) s.Record(cs);
  // Record does not look for duplicates, so a word that meets both this test and the one two lines
  // up takes two slots.
  if (s.PrepA(cs) && s.PronounWith(cs + 1, 3, "q", 7, "ax")) s.Record(cs + 1);
  for (int x = P - 1; x >= cs && s.Valid(x); --x)
    if (QuoteSubject(s, x)) s.Record(x);
}

void SecondPassAfter(SubjectSearch& s) {
  const int P = s.P;
  // Quoted subjects are looked for up to the clause end, while the next loop stops at the first
  // conjunction.
  for (int x = P + 1; x <= s.End() && s.Valid(x); ++x)
    if (QuoteSubject(s, x)) s.Record(x);
  const bool coordinated = s.CodeOf(s.Start(), 'c', 3) == '2';
  for (int x = P + 1; x <= s.End() && s.Valid(x) && !s.Conj(x); ++x) {
    if (CanStandAsSubject(s.e, I16(x), s.k) != 0 ||
        (s.Role(x) == 'S' && !s.FollowsPrep(x) && s.Comma(x - 1) && (s.Noun(x) || s.Pronoun(x)) && coordinated))
      s.Record(x);
  }
  // A fallback for when no step at all, before or after the predicate, has found a candidate. It
  // takes the first noun for a person or animal that does not follow a preposition.
  if (s.n == 0 && WordIsVerbOfTypeTd1(s.e, s.W(P)) != 0) {
    for (int x = P + 1; x <= s.End() && s.Valid(x); ++x) {
      if (!s.FollowsPrep(x) && s.NounClass(x, kSemanticPersons)) {
        s.Record(x);
        break;
      }
    }
  }
  // The last resort is the pronoun right before the predicate.
  if (s.n == 0 && s.In(P - 1) && s.Pron(P - 1, 3, "u")) s.Record(P - 1);
}

}  // namespace
}  // namespace predicate_args

GroupSlot* MatchPredicateSubject(CEngine* e, GroupSlot* out, int16_t k, int16_t noCliticRules) {
  using namespace predicate_args;
  if (out == nullptr) return out;
  *out = GroupSlot{};
  // Set before the checks, so each early return hands back a slot that names no word.
  out->word = out->predicateVariant = -1;
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return out;
  SubjectSearch s{};
  s.e = e;
  s.k = k;
  s.P = e->predicate[k];
  CWordSlot* slot = s.Slot(s.P);
  if (slot == nullptr) return out;
  s.cur = slot->current;
  s.first = slot->second;
  s.last = slot->third;

  // Must come before EmptyAll, because it asks whether the level has a subject and EmptyAll sets
  // the word of every subject slot to -1.
  MakeFrameKey(s);
  s.EmptyAll();
  GetVerbPrepGovernmentAt(e, &s.tmpl, s.P, '*', 2, -1);
  s.tmplFound = s.tmpl.govCode != 0;
  s.tmpl.word = -1;
  s.tmpl.predicatePos = s.P;
  s.tmpl.predicateVariant = s.cur;
  s.S(0) = s.tmpl;
  // The compound test runs only when both template and key are missing, and it fills the template
  // itself on success. On failure the caller gets the template with word -1.
  if (!s.tmplFound && !s.keyFound && !CompoundGroupGoesOn(s)) {
    *out = s.S(0);
    return out;
  }

  SearchAfterPredicate(s);
  if (!s.Full()) PrepositionAAfter(s);
  if (!s.Full()) PrepositionABefore(s);
  if (!s.Full()) TwoWordsBefore(s);
  if (!s.Full()) RelativeBefore(s);
  if (!s.Full()) QuotationBefore(s);
  CliticOutcome clitics = CliticOutcome::kGoOnWithStep11;
  if (noCliticRules == 0 && !s.Full()) clitics = ApplyCliticContext(s);
  // Rule D has settled the subject, so the later steps and ChooseSubject must not touch slot 0.
  if (clitics == CliticOutcome::kReturned) {
    *out = s.S(0);
    return out;
  }
  if (clitics == CliticOutcome::kGoOnWithStep11 && !s.Full()) AfterCliticContext(s);
  if (!s.Full()) SecondPassAfter(s);
  return ChooseSubject(s, out);
}

}  // namespace es_en

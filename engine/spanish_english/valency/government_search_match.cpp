// Choosing the government entry of a verb reading: the marked form, the
// subject and use tests and the match of preposition, complement and object.
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/subject_fit.h"
#include "engine/spanish_english/valency/government_search.h"
#include "engine/spanish_english/valency/government_search_internal.h"
#include "engine/spanish_english/valency/subject_agreement.h"

namespace es_en {

using namespace government_search;

// Selects the government entry of a verb word by filtering the entries of its readings. The inputs
// are bundled once with the stage and the marked-form answer, and a few queries are refused before
// any entry is read. Each entry then passes the subject, object-need and use tests, and the match
// of preposition and governed word comes last because it writes the governed position. The empty
// entry built here is the answer when nothing survives.
GovernmentEntry EmptyGovernmentEntry() {
  GovernmentEntry g{};
  g.position = -1;
  g.predicatePosition = -1;
  g.predicateVariant = -1;
  return g;
}

int16_t HasAgreeingReflexiveBefore(CEngine* e, int16_t v, int16_t p) {
  // Scans leftward: with v = 5 and p = 3 it tries 4, 2, 1 and so on, until a word is neither
  // accepted nor skipped.
  for (int q = v - 1; Valid(e, q); --q) {
    if (q == p) continue;
    if (HasAt(e, q, 'm', 3, 'x') && CanBeSubjectOfVerbPos(e, I16(q), v) != 0) return 1;
    // An 'x' pronoun that failed the subject test above can still be stepped over here if its
    // letters qualify.
    if (FirstOf(e, WordAt(e, q), 'm', 19) == 'I' || HasInAt(e, q, 'm', 4, "edb")) continue;
    return 0;
  }
  return 0;
}

namespace {

// The inputs of one MatchGovernmentEntry call.
struct Match {
  CEngine* e;
  int b;
  CWord* w;
  int v, pred, obj, subj, k;
  bool sentence;
  bool marked;
};

bool MarkedForm(const Match& m) {
  CEngine* e = m.e;
  if (Has(e, m.w, 'v', 16, 'P')) return true;
  // The sentence stage decides here; the leftward reflexive scan serves the word list only.
  if (m.sentence) return HasDirectObjectClitic(e, I16(m.k), -1) != 0 || IsParticipleWordOf(e, m.w);
  return HasIn(e, m.w, 'v', 14, "bpvdc0") && HasAgreeingReflexiveBefore(e, I16(m.b), I16(m.subj)) != 0;
}

bool CandidateFreeOrObject(const Match& m) {
  // Passes when the level has no valid candidate word, or when that word is the object being
  // matched.
  const int c = CandidateWord(m.e, m.k);
  return !Valid(m.e, c) || c == m.obj;
}

// Step 1: a query that cannot match at all.
bool RefusedAtOnce(const Match& m) {
  CEngine* e = m.e;
  if (Valid(e, m.obj) && HasAt(e, m.obj, 'm', 3, 'K')) return true;
  if (!m.sentence || !Valid(e, m.subj) || !HasAt(e, m.subj, 'm', 3, 'q')) return false;
  CWordSlot* s = SlotAt(e, m.subj);
  CHomonym* first = FirstHomonym(WordAt(e, m.subj));
  // All conditions must hold together: one alternative, a blank at index 19 of its first reading,
  // and an object that is the level's candidate.
  return s != nullptr && s->Count() == 1 && first != nullptr && first->grammarCode[19] == ' ' &&
         Valid(e, m.obj) && m.obj == CandidateWord(e, m.k);
}

// Step 2.1: the subject test; true when the entry may go on.
bool SubjectPasses(const Match& m, GovernmentEntry& g) {
  CEngine* e = m.e;
  const bool link = SubjectLink(g) != 0;
  const bool subjValid = Valid(e, m.subj);
  // Only a mismatch goes on: a linked entry without a subject, or an unlinked one with a
  // single-class subject. The first kind meets none of the exceptions below and is refused.
  if (!((!subjValid && link) || (subjValid && SingleClass(e, m.subj) && !link))) return true;
  // Word list: a subject right of both others is tolerated; subj 6, obj 4, pred -1 passes.
  if (!m.sentence && subjValid && m.subj > m.pred && m.subj > m.obj) return true;
  if (m.sentence && m.marked && !link && m.subj != 0 && CandidateFreeOrObject(m)) return true;
  if (!link && subjValid && ReflexiveUse(g) != 0) {
    if (m.sentence && IsCliticOfRole(e, I16(m.k), 'R', I16(m.subj)) != 0) return true;
    if (!m.sentence && HasInAt(e, m.subj, 'm', 3, "mxdcb") && CanBeSubjectAt(e, I16(m.subj), m.w) != 0)
      return true;
  }
  return m.sentence && subjValid && !link && m.subj < m.b &&
         CanBeSubjectOfVerbAt(e, I16(m.subj), FirstAlt(e, m.b)) != 0 &&
         CheckSubjectCandidateAfter(e, I16(m.subj), I16(LevelStart(e, m.k)), I16(m.k)) != 0 &&
         CandidateFreeOrObject(m);
}

// "lo", "la", "los", "las" among the clitics right before the verb: the
// detectors record only the 'x' clitics, yet this one holds the object too.
bool DirectCliticBefore(const Match& m) {
  CEngine* e = m.e;
  // Stops at the first word that is no such clitic; without a level the bound is -1 and the
  // validity test ends the walk.
  for (int q = m.b - 1; q >= LevelStart(e, m.k) && Valid(e, q) && HasInAt(e, q, 'm', 4, "edb"); --q)
    if (HasAt(e, q, 'm', 4, 'd') && !HasAt(e, q, 'm', 3, 'x')) return true;
  return false;
}

// The use test in the sentence, for a single-word predicate slot.
bool CliticsRefuse(const Match& m, GovernmentEntry& g) {
  CEngine* e = m.e;
  const int16_t k = I16(m.k);
  if (HasDirectObjectClitic(e, k, -1) != 0 || DirectCliticBefore(m)) return true;
  // A reflexive clitic alone does not refuse plain use; the second query must answer yes as well.
  if (HasReflexiveClitic(e, k, -1) == 0 || HasOtherCliticOfRole(e, k, 'R', I16(m.subj)) == 0) return false;
  const int16_t object = GetObjectWord(e, k, -1);
  // An entry that needs an object survives when the level's object word is itself the 'R' clitic.
  if (NeedsObject(g) != 0 && Valid(e, object) && IsCliticOfRole(e, k, 'R', object) != 0) return false;
  const bool excepted = Valid(e, m.obj) && m.obj == CandidateWord(e, m.k) && HasSubject(e, k, -1) != 0 &&
                        HasVerbGovernment(e, ThirdAlt(e, m.b), '*', 1, -1) == 0;
  return !excepted;
}

// Step 2.3: the use test; true when the entry may go on to the match.
bool UsePasses(const Match& m, GovernmentEntry& g) {
  CEngine* e = m.e;
  // The uses are tried in turn, so an entry failing as marked or reflexive can still pass as
  // plain.
  if (MarkedUse(g) != 0 && m.marked) return true;
  if (ReflexiveUse(g) != 0) {
    if (!m.sentence && FindPronounBeforeVerb(e, I16(m.b)).Found()) return true;
    if (m.sentence && HasReflexiveClitic(e, I16(m.k), -1) != 0) return true;
  }
  if (PlainUse(g) == 0) return false;
  // With the verb at 2, an 'x' pronoun at 1 refuses plain use, since 0 is no valid word-list
  // position; with the verb at 4, an 'o' word at 2 lifts the refusal.
  if (!m.sentence && HasAt(e, m.b - 1, 'm', 3, 'x') && (!Valid(e, m.b - 2) || !HasAt(e, m.b - 2, 'm', 5, 'o')))
    return false;
  // Such a form is also marked, so it can pass only through the marked or reflexive use above.
  if (Has(e, m.w, 'v', 16, 'P')) return false;
  CWordSlot* s = SlotAt(e, m.b);
  if (m.sentence && s != nullptr && s->second == s->current && CliticsRefuse(m, g)) return false;
  return true;
}

bool PrepositionFits(const Match& m, char kind) {
  // Without a preposition only '*' entries fit. The cast below keeps letters above 127 from
  // comparing as negative where char is signed.
  if (!Valid(m.e, m.v)) return kind == '*';
  return PrepClassAt(m.e, m.v) == static_cast<uint8_t>(kind);
}

// A subject tied to a noun object must suit it by animacy.
bool SubjectSuitsObject(const Match& m) {
  CEngine* e = m.e;
  CWord* subject = WordAt(e, m.subj);
  if (IsNounOrPronoun(e, m.subj)) {
    // Asked before the inanimate test, so an 'x' pronoun, which fits both, goes with any object.
    if (AnimateWord(e, subject, true)) return true;
    if (InanimateWord(e, subject)) return InanimateWord(e, WordAt(e, m.obj));
    return true;
  }
  return !(m.sentence && RoleAt(e, m.subj) == 'S' && m.obj < m.subj && m.obj == CandidateWord(e, m.k));
}

// Step 2.4: true when the entry matches; the governed position is set.
bool EntryMatches(const Match& m, GovernmentEntry& g) {
  CEngine* e = m.e;
  // Once the entry is predicative and a predicative is present, the answer falls here; a failure
  // does not fall back to the object.
  if (Predicative(g) != 0 && Valid(e, m.pred)) {
    if (SubjectLink(g) != 0 && Is(e, m.subj, 'n')) {
      // Adjective and participle agreement are separate tests, so a word that is both must pass
      // both.
      if (Is(e, m.pred, 'a') && AgreesAt(e, m.subj, 'n', m.pred, 'a', 0) == 0) return false;
      if (ParticipleAt(e, m.pred) && AgreesAt(e, m.subj, 'n', m.pred, 'e', 0) == 0) return false;
    }
    if (!PrepositionFits(m, g.kindLetter)) return false;
    GovernedPos(g) = I16(m.pred);
    return true;
  }
  if (Nominal(g) == 0 || !Valid(e, m.obj)) return false;
  if (HasAt(e, m.obj, 'n', kPosSecondSemantic, 'q') && !Has(e, m.w, 'v', kPosVerbFamily, '2')) return false;
  // Only noun objects are checked against the subject; a pronoun object skips this.
  if (SubjectLink(g) != 0 && Valid(e, m.subj) && Is(e, m.obj, 'n') && !SubjectSuitsObject(m)) return false;
  if (!PrepositionFits(m, g.kindLetter)) return false;
  if (AnimateObject(g) != 0 && !AnimateWord(e, WordAt(e, m.obj), true)) return false;
  GovernedPos(g) = I16(m.obj);
  return true;
}

}  // namespace

GovernmentEntry MatchGovernmentEntry(CEngine* e, int16_t b, CWord* w, int16_t v, int16_t pred, int16_t obj,
                                     int16_t subj, int16_t k) {
  GovernmentEntry result = EmptyGovernmentEntry();
  if (w == nullptr) return result;
  Match m{e, b, w, v, pred, obj, subj, k, Sentence(e), false};
  // Must precede the marked-form and refusal tests, which read the level. The word list keeps -1,
  // which the level accessors accept.
  if (m.sentence && m.k < 0) m.k = 0;
  m.marked = MarkedForm(m);
  if (RefusedAtOnce(m)) return result;
  for (int j = 0; j < w->homonyms.Count(); ++j) {
    CHomonym* h = w->homonyms.GetAt(j);
    const int16_t n = GovernmentListLength(h);
    for (int16_t i = 0; i < n; ++i) {
      GovernmentEntry g;
      // A zero letter ends this reading's list even when its length counts further entries.
      if (!ReadGovernmentEntry(h, i, &g) || g.kindLetter == 0) break;
      if (!SubjectPasses(m, g)) continue;
      if (m.sentence && NeedsObject(g) != 0 && HasObject(e, I16(m.k), -1) == 0) continue;
      if (!UsePasses(m, g) || !EntryMatches(m, g)) continue;
      result = g;
      // Leaves only the inner loop, so a match in a later reading still replaces this one. For a
      // 'd' word a non-reflexive match does not stop the scan: if entry 0 is plain and entry 2
      // reflexive, entry 2 wins, while for other words entry 0 would.
      if (!Has(e, w, 'v', 14, 'd') || ReflexiveUse(result) != 0) break;
    }
  }
  return result;
}

}  // namespace es_en

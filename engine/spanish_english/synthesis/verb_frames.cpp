// MatchVerbFrame: the frames of one reading tried against a clause level.
#include "engine/spanish_english/synthesis/verb_frames.h"

#include <cstring>

#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/verb_alternatives.h"
#include "engine/spanish_english/transfer/argument_placement_words.h"
#include "engine/spanish_english/valency/government_search.h"

namespace es_en {

using namespace clause_args;

// The record is copied byte for byte into a value, so a change to the result reaches the level
// only through StoreLevelPattern. k is not checked here; the caller must pass a valid level.
VerbPattern LevelPattern(CEngine* e, int16_t k) {
  VerbPattern f{};
  std::memcpy(&f, &e->verbPattern[k], sizeof f);
  return f;
}

void StoreLevelPattern(CEngine* e, int16_t k, const VerbPattern& frame) {
  std::memcpy(&e->verbPattern[k], &frame, sizeof frame);
}

// A null reading answers false before out is written, so callers hand in a zeroed record.
bool FirstFrame(const CHomonym* h, VerbPattern* out) {
  return h != nullptr && ReadFrameRecords(h->verbFrames, out, 1);
}

namespace {

// Frames of a block are read up to the first one that is not present.
int PresentCount(CVerbPatterns& list) {
  // A gap ends the count: with frames 0, 1 and 3 present and 2 absent, the answer is 2.
  int n = 0;
  while (n < kVerbFrameEntries && IsFramePresent(list[n])) ++n;
  return n;
}

// The chosen frame to index 0 of its block, the other four cleared.
void MoveToHead(CVerbPatterns& list, int i) {
  // The frame is copied by value first, because Clear wipes the entry it comes from.
  const VerbPattern chosen = list[i];
  list.Clear();
  list[0] = chosen;
}

// One attempt: alternative a of position p, read as h, against level L. p need not be the level's
// own predicate, since TestVerbFrameConstruction also passes the positions of the selected valency
// entries; tests that need the predicate compare p with L.P().
struct Match {
  Level L;
  int16_t p;
  int16_t a;
  CHomonym* h;

  CEngine* e() const { return L.e; }
  int16_t k() const { return L.k; }
  CWordSlot* SlotP() const { return L.V(p) ? GetSlotAt(e(), p) : nullptr; }
  // An index outside the slot gives null, so callers may pass neighbours such as first + 1 or last
  // - 1 without a bounds check.
  CWord* AltP(int16_t v) const {
    CWordSlot* s = SlotP();
    return s != nullptr && v >= 0 && v < s->Count() ? s->GetAt(v) : nullptr;
  }
  bool AltPInfinitive(int16_t v) const { return AltP(v) != nullptr && WordIsInfinitive(e(), AltP(v)) != 0; }
  // The cast makes a letter above 127 compare as a positive number where char is signed.
  bool AltPPrepCode(int16_t v, char c) const {
    CWord* w = AltP(v);
    return w != nullptr && WordIsPreposition(e(), w) != 0 && WordGetPrepositionCode3(e(), w) == static_cast<unsigned char>(c);
  }
  bool InClause(int16_t pos) const { return L.V(pos) && IsWordInClause(e(), pos, k()) != 0; }
  bool ObjectFlagSet() const {
    const ValencySlot* s = h->valencyFrame != nullptr ? &h->valencyFrame[0] : nullptr;
    return s != nullptr && L.V(s->argumentPos) && ObjectFlag(const_cast<ValencySlot&>(*s)) != 0;
  }
  void SubjectCodes(VerbPattern& f) const {
    if (L.HasSubj() && SubjectSubCode(f) != 0) {
      SetSubjectSubCode(e(), k(), SubjectSubCode(f), -1);
      SetSubjectFlags(e(), k(), static_cast<char>(SubjectSlotFlags(f)), -1);
    }
  }
  // f is taken by value, so the position fields are stamped on the level's copy and not on the
  // reading's own block.
  void Store(VerbPattern f) const {
    f.position = p;
    f.predicatePosition = p;
    f.predicateVariant = a;
    StoreLevelPattern(e(), k(), f);
  }
};

// Step 1: a frame chosen before is taken again.
bool TakeChosen(const Match& m, CVerbPatterns& list) {
  const Level& L = m.L;
  const int n = PresentCount(list);
  int i = 0;
  while (i < n && list[i].inUse == 0) ++i;
  // No frame is marked as in use, so nothing has been changed and the caller goes on with the full
  // search.
  if (i >= n) return false;
  // Outside the trial modes the frame moves to index 0, and i must follow it there; the old entry
  // has been cleared.
  if (!L.Trial()) {
    MoveToHead(list, i);
    i = 0;
  }
  VerbPattern f = list[i];
  const char oc = ObjectCode(f);
  if (L.HasObj() && (oc == '<' || oc == '>')) {
    // A single object in front of the predicate gets the code with -1 in place of a variant. With
    // the object at 3, the predicate at 5 and no second object, all is true; an object at 6 gets
    // the code for alternative m.a alone.
    const bool all = !L.V(L.e->objects[L.k][1].word) && L.ObjWord() < L.P();
    SetObjectSubCode(L.e, L.k, oc, all ? -1 : m.a);
  }
  if (L.HasObj() && oc != 0 && !m.ObjectFlagSet()) L.e->objects[L.k][0].predicateVariant = L.gF();
  m.Store(f);
  m.SubjectCodes(f);
  return true;
}

// Step 2: a predicate coordinated with the verb before the conjunction takes
// that verb's agreement and no frame.
bool CoordinatedPredicate(const Match& m) {
  const Level& L = m.L;
  CEngine* e = L.e;
  // The pattern is earlier verb, conjunction, clause start: with s = 4 the conjunction must stand
  // at 3 and the verb at 2.
  const int16_t s = e->clauseStart[L.k];
  if (L.Trial() || L.HasC() || !L.V(I16(s - 2)) || !L.V(I16(s - 1)) || IsConjunctionAt(e, I16(s - 1)) == 0)
    return false;
  // The predicate must open the clause, with at most one word before it, and that word must be one
  // the level holds itself.
  const bool startsAtP = s == L.P() || (s == L.P() - 1 && (L.HeldByR(s) || L.HeldByP(s)));
  const int16_t before = I16(s - 2);
  const bool subjectLike = GetRoleAt(e, before) == 'S' || GetCodeAt(e, before, 405) == 'A';
  if (!startsAtP || !subjectLike || FindPersonCompatibleVerbAlternative(e, before, L.P()) == 0) return false;
  CheckVerbAgreement(e, before, L.P());
  return true;
}

// Step 3: a frame made for a predicative adjective.
bool PredicativeAdjective(const Match& m) {
  const Level& L = m.L;
  CEngine* e = L.e;
  const int16_t p = m.p;
  if (p != e->selectedValencyA[L.k].argumentPos || L.HasC() || !L.PVerbIn(130, "2") || m.SlotP() == nullptr ||
      m.SlotP()->Count() != 1 || HasAdjectiveCode31At(e, p, 'q') != 0)
    return false;
  CWord* w = GetWordAt(e, p);
  // Gender and number have to agree before a frame is made, and the position must hold this word
  // alone.
  if (ApplyFeatureOp(e, w, 'a', '?', kFeatureGender, 1, kFeatureNumber, 1, -1, 0, -1, 0) == 0) return false;
  bool made = false;
  // The reading's first frame is tested only for presence. The stored record is built from zero
  // and so asks for no object, subject or preposition; several matching readings store the same
  // record again.
  for (int r = 0; r < w->homonyms.Count(); ++r) {
    VerbPattern first{};
    if (!FirstFrame(w->homonyms.GetAt(r), &first) || !IsFramePresent(first)) continue;
    VerbPattern f{};
    f.position = p;
    f.predicatePosition = p;
    f.predicateVariant = m.SlotP()->current;
    f.inUse = 1;
    DummySubject(f) = 'I';
    StoreLevelPattern(e, L.k, f);
    made = true;
  }
  return made;
}

bool Candidate(const Match& m, VerbPattern& f) {
  const Level& L = m.L;
  const CHomonym* h = m.h;
  // Readings other than verbs pass. A verb with '0' at 42 needs 'v' or 'e' at 14.
  const bool verbOk = h->partOfSpeech != 'v' || h->grammarCode[42] != '0' || h->grammarCode[14] == 'v' ||
                      h->grammarCode[14] == 'e';
  // A missing object is accepted if the frame takes an infinitive and the reading's first valency
  // entry carries the object flag.
  const bool objectOk = ObjectCode(f) == 0 || L.HasObj() || (InfinitivePrep(f) != 0 && m.ObjectFlagSet());
  return verbOk && objectOk && (f.withoutObject == 0 || !L.HasObj()) && (SubjectSubCode(f) == 0 || L.HasSubj());
}

// kNext leaves the question to the following test, while kFail refuses the frame at once, even if
// a later test would have passed it.
enum class Test { kPass, kFail, kNext };

Test Decide(bool pass) { return pass ? Test::kPass : Test::kFail; }

// 5.1: the alternatives of position p.
Test InfinitiveInGroup(const Match& m, char c) {
  CWordSlot* s = m.SlotP();
  if (s == nullptr) return Test::kNext;
  const int16_t first = s->second;
  // An infinitive directly behind the slot's second index, and behind a, satisfies a frame that
  // wants no preposition.
  if (m.AltPInfinitive(I16(first + 1)) && m.a < first + 1 && c == '*') return Test::kPass;
  // A preposition and an infinitive need two alternatives behind first: Count 4 with first 1
  // leaves 4 - 1 - 1 = 2, just enough.
  if (s->Count() - 1 - first < 2) return Test::kNext;
  int16_t j = I16(first + 1);
  while (j < s->Count() && (WordIsPreposition(m.e(), m.AltP(j)) != 0 ||
                            WordHasCode(m.e(), m.AltP(j), 'm', 5, 'o') != 0))
    ++j;
  // The letter may belong to the first or the last of the skipped words. With first = 0, a
  // preposition at 1, an 'o' word at 2 and the infinitive at 3, j stops at 3 and the preposition
  // at 1 is found.
  if (j < s->Count() && m.AltPInfinitive(j) && (m.AltPPrepCode(I16(first + 1), c) || m.AltPPrepCode(I16(j - 1), c)))
    return Test::kPass;
  const int16_t last = I16(s->Count() - 1);
  if (m.AltPInfinitive(last) && m.AltPPrepCode(I16(last - 1), c)) return Test::kPass;
  return Test::kNext;
}

// 5.2: the verb of the next sub-clause.
Test InfinitiveInNextClause(const Match& m, char c) {
  CEngine* e = m.e();
  const int16_t cur = e->subClauseCur;
  // The entry at cur + 1 is read next, so it must lie within both the filled part and the array.
  if (cur < 0 || cur >= e->subClauseLast || cur + 1 >= SUB_CLAUSE_MAX) return Test::kNext;
  const int16_t v = e->subClauses[cur + 1].verb;
  // A verb at a role-'S' position is left to InfinitiveAtPosition. From here on the answer is
  // final, pass or fail.
  if (!m.L.V(v) || IsInfinitiveAtAlt(e, v, 0) == 0 || m.p != m.L.P() || GetRoleAt(e, v) == 'S') return Test::kNext;
  // Steps back over 'o' words to the possible preposition. With the predicate at 2, a preposition
  // at 3, an 'o' word at 4 and the infinitive at 5, w ends at 3.
  int16_t w = I16(v - 1);
  while (w > m.L.P() && m.L.V(w) && WordHasCode(e, GetWordAt(e, w), 'm', 5, 'o') != 0) --w;
  const bool prep = m.L.V(w) && IsPrepositionAt(e, w) != 0;
  if (c == '*' && !prep) return Test::kPass;
  return Decide(prep && GetPrepositionCode3At(e, w) == static_cast<unsigned char>(c));
}

// Reads the alternatives of a role-'S' position from 0 for an infinitive.
Test InfinitiveAtPosition(const Match& m, int16_t pos, char c, bool stopAtMarked) {
  CEngine* e = m.e();
  CWordSlot* s = GetSlotAt(e, pos);
  for (int i = 0; s != nullptr && i < s->Count(); ++i) {
    CWord* w = s->GetAt(i);
    const bool inf = WordIsInfinitive(e, w) != 0;
    const bool marked = stopAtMarked && WordIsVerb(e, w) != 0 && WordHasCode(e, w, 'v', 21, 'I') != 0;
    if (!inf && !marked) {
      // A verb that is neither an infinitive nor marked comes first and settles the matter.
      if (WordIsVerb(e, w) != 0) return Test::kFail;
      continue;
    }
    if (!stopAtMarked) {
      CWord* before = i > 0 ? s->GetAt(i - 1) : nullptr;
      // In this mode only the alternative directly in front counts, and an infinitive without a
      // preposition passes whatever letter c holds.
      return Decide(before == nullptr || WordIsPreposition(e, before) == 0 ||
                    WordGetPrepositionCode3(e, before) == static_cast<unsigned char>(c));
    }
    // In this mode the nearest preposition decides, however far in front it stands. One with 'R'
    // at 20 counts as no preposition, so it suits '*' alone.
    for (int b = i - 1; b >= 0; --b) {
      CWord* prep = s->GetAt(b);
      if (WordIsPreposition(e, prep) == 0) continue;
      if (WordHasCode(e, prep, 'p', 20, 'R') != 0) return Decide(c == '*');
      return Decide(WordGetPrepositionCode3(e, prep) == static_cast<unsigned char>(c));
    }
    return Decide(c == '*');
  }
  return Test::kFail;
}

bool InfinitivePasses(const Match& m, char c) {
  CEngine* e = m.e();
  // A frame without an infinitive is refused when one stands behind a at the slot's third index.
  if (c == 0) {
    CWordSlot* s = m.SlotP();
    return s == nullptr || !(m.a < s->third && m.AltPInfinitive(s->third));
  }
  for (Test t : {InfinitiveInGroup(m, c), InfinitiveInNextClause(m, c)})
    if (t != Test::kNext) return t == Test::kPass;
  const int16_t end1 = e->clauseEnd[1];
  if (m.k() == 0 && m.L.V(end1) && GetRoleAt(e, end1) == 'S') return InfinitiveAtPosition(m, end1, c, false) == Test::kPass;
  int16_t last = e->clauseEnd[m.k()];
  // A final position of class '"' is stepped over once; last is a local copy, so the clause end
  // itself stays as it is.
  if (m.L.V(last) && GetRoleAt(e, last) != 'S' && GetClassLetterAt(e, last) == '"') --last;
  if (m.L.V(last) && GetRoleAt(e, last) == 'S') return InfinitiveAtPosition(m, last, c, true) == Test::kPass;
  return false;
}

// Check 6.3: a complement introduced by complementPrep after p.
bool FindComplement(const Match& m, VerbPattern& f) {
  CEngine* e = m.e();
  const char cp = ComplementPrep(f);
  for (int16_t u = I16(m.p + 1); m.InClause(u); ++u) {
    if (cp == '*') {
      if ((IsNounAt(e, u) != 0 || PronounIn(e, u, 4, "beij")) && GetRoleAt(e, u) != 'S') return true;
      continue;
    }
    // The preposition needs a fitting word right behind it inside the clause; if that word does
    // not fit, the scan goes on to later prepositions.
    const int16_t x = I16(u + 1);
    if (!PrepositionWith(e, u, cp) || !m.InClause(x)) continue;
    if (f.openerMark != 0 ? GetRoleAt(e, x) == 'S' && IsSubordinatorAt(e, x) != 0 && GetSubordinatorCode3At(e, x) == 'e'
                          : IsNounAt(e, x) != 0 || PronounIn(e, x, 4, "fhij"))
      return true;
  }
  return false;
}

// Checks 6.4 and 6.7: the clitic pronoun before the verb (-1 none).
int16_t FindNeededClitic(const Match& m) {
  CEngine* e = m.e();
  // The nearest clitic to the left wins. An enclitic one counts only when a is the current
  // alternative; otherwise the scan passes over it.
  for (int16_t q = I16(m.p - 1); m.InClause(q); --q)
    if (PronounIn(e, q, 3, "x") && (m.a == m.L.Cur() || !IsEnclitic(e, q))) return q;
  return -1;
}

// kEnd stops the whole search, so the frames behind this one are neither tried nor cleared;
// kNextFrame gives up this frame alone.
enum class Later { kChosen, kEnd, kNextFrame };

// Step 6: the checks after the infinitive test.
Later LaterChecks(const Match& m, VerbPattern& f) {
  const Level& L = m.L;
  CEngine* e = L.e;
  const int16_t k = L.k;
  if (HasObjectWithSubCode(e, k, '<', -1) != 0) {
    // The '<' object may belong to the group's first verb while another object belongs to its
    // last; then a frame without an object code is still allowed.
    const bool split = L.gF() < L.gL() && HasObjectWithSubCode(e, k, '<', L.gF()) != 0 && L.HasObj(L.gL());
    if (!split && ObjectCode(f) == 0) return Later::kEnd;
  }
  if (L.HasObj() && ObjectCode(f) != 0) e->objects[k][0].predicateVariant = L.gF();
  if (ComplementPrep(f) != 0) {
    if (!m.InClause(I16(m.p + 1))) return Later::kEnd;
    if (!FindComplement(m, f)) return Later::kNextFrame;
  }
  // The clitic is looked for before the steps below release C or change the objects; the clitic
  // itself is released at the end.
  if (NeedsClitic(f) != 0 && FindNeededClitic(m) < 0) return Later::kEnd;
  if (f.openerMark != 0 && InfinitivePrep(f) == 0) {
    const int16_t o = e->openerFrame[k].word;
    const bool ok = L.V(o) && GetRoleAt(e, o) == 'S' && !PronounIn(e, o, 3, "q") && o > L.P() &&
                    (m.p != L.P() || m.a == L.gL());
    if (!ok) return Later::kEnd;
    if (o == L.C()) L.SetC(-1);
  }
  // A word still held as C must find a use or be set apart by a comma, or the search ends. The
  // order matters: a use the frame itself offers comes before turning C into the first object.
  if (L.HasC()) {
    const int16_t c = L.C();
    if ((ComplementPrep(f) == '*' && !L.HasSubj()) || (SubjectSubCode(f) != 0 && L.IsSubj(c)) ||
        (ObjectCode(f) != 0 && L.IsObj(c))) {
      L.SetC(-1);
    } else if (m.h->CodeHasAnyOf("\xB7") != 0 && !L.HasObj()) {
      e->objects[k][0].word = c;
      e->objects[k][0].subCode = '\xE9';
      L.SetC(-1);
    } else if (HasCommaBetween(e, c, L.P()) != 0) {
      L.SetC(-1);
    } else {
      return Later::kEnd;
    }
  }
  if (NeedsClitic(f) != 0) {
    const int16_t q = FindNeededClitic(m);
    if (q < 0) return Later::kEnd;
    // The clitic belongs to the construction now, so it must not also fill an object or subject
    // slot.
    if (L.IsObj(q)) L.EmptyObjects();
    if (L.IsSubj(q)) L.DropSubject();
  }
  return Later::kChosen;
}

// Step 7: a predicate that repeats the previous clause's verb keeps that
// verb's rows and gives up its frames.
bool SharesPreviousVerb(const Match& m) {
  const Level& L = m.L;
  CEngine* e = L.e;
  if (L.Trial() || m.h->partOfSpeech == 'a' || L.HasC() || L.k != 0) return false;
  const bool open = (!L.HasP() && VerbCode16IsPAt(e, L.P()) == 0) || Valid(e, e->candidateGroup[2].word);
  const int16_t cur = e->subClauseCur;
  // cur may equal SUB_CLAUSE_MAX because the entry read is cur - 1; at cur = 0 there is no
  // previous clause.
  if (!open || cur <= 0 || cur > SUB_CLAUSE_MAX) return false;
  const int16_t v = e->subClauses[cur - 1].verb;
  if (!L.V(v)) return false;
  CWord* first = GetWordAtAlt(e, v, 0);
  CWord* pFirst = L.Alt(0);
  if (KeepNumberCompatibleRows(e, first, pFirst) == 0) return false;
  if (L.PVerbIn(130, "1") && L.HasSubj()) return false;
  VerbPattern vf{};
  // If the earlier verb has its own first frame in use, this predicate keeps its frames.
  if (FirstFrame(FirstHomonym(first), &vf) && vf.inUse != 0) return false;
  const int16_t s = e->clauseStart[L.k];
  const int16_t before = I16(L.P() - 1);
  const bool starts = s == L.P() || (s == before && (L.HeldByR(before) || L.HeldByP(before) || GetRoleAt(e, before) == 'S'));
  if (!starts) return false;
  // Reached only after every refusal above, so the rows are not narrowed for a predicate that
  // keeps its frames.
  KeepCommonRows(e, first, pFirst);
  return true;
}

}  // namespace

int16_t MatchVerbFrame(CEngine* e, int16_t k, int16_t p, int16_t a, CHomonym* h, char mode) {
  if (e == nullptr || h == nullptr || !ValidLevel(k)) return 0;
  const Match m{Level{e, k, mode}, p, a, h};
  CVerbPatterns list(h->verbFrames);
  // While C is held, a frame chosen earlier is not simply taken again; it goes through the full
  // search, where LaterChecks settles C.
  if (!m.L.HasC() && list.Exists() && TakeChosen(m, list)) {
    list.Commit();
    return 1;
  }
  // Nothing in list has been edited up to here, so these early returns need no Commit.
  if (CoordinatedPredicate(m)) return 0;
  const bool made = PredicativeAdjective(m);
  if (!list.Exists()) return made ? 1 : 0;
  int chosen = -1;
  for (int i = 0; i < kVerbFrameEntries && IsFramePresent(list[i]);) {
    VerbPattern& f = list[i];
    Later later = Later::kNextFrame;
    if (Candidate(m, f) && InfinitivePasses(m, InfinitivePrep(f))) later = LaterChecks(m, f);
    if (later == Later::kEnd) break;
    if (later == Later::kChosen) {
      chosen = i;
      break;
    }
    // A frame that does not fit is cleared outside the trial modes, so the
    // block's later frames are not read again.
    if (!m.L.Trial()) list.ClearRecord(i);
    ++i;
  }
  if (chosen < 0) {
    list.Commit();
    return made ? 1 : 0;
  }
  // Copied before MoveToHead clears the block; the copy is also what the level receives at the
  // end.
  VerbPattern picked = list[chosen];
  picked.inUse = 1;
  if (m.L.Trial()) {
    list[chosen].inUse = 1;
  } else {
    MoveToHead(list, chosen);
    list[0].inUse = 1;
    if (m.L.HasObj() && ObjectCode(picked) == '<') SetObjectSubCode(e, k, '<', -1);
    m.SubjectCodes(picked);
  }
  list.Commit();
  // This runs after Commit because it opens the reading's block afresh to clear it, and before
  // Store, so the picked frame never becomes the level's pattern.
  if (SharesPreviousVerb(m)) {
    CVerbPatterns cleared(h->verbFrames);
    cleared.Clear();
    cleared.Commit();
    return 0;
  }
  // In the trial modes the chosen frame itself (not the block's first) is
  // the level's pattern, so a trial sees the construction it chose.
  m.Store(picked);
  const char oc = ObjectCode(picked);
  // An object already coded '<' takes whatever non-zero code the frame has; otherwise only '<' or
  // '>' is written, and another code leaves the object's own code alone.
  if (m.L.HasObj() && oc != 0 && (GetObjectSubCode(e, k, -1) == '<' || oc == '<' || oc == '>'))
    SetObjectSubCode(e, k, oc, -1);
  return 1;
}

}  // namespace es_en

// Object slot filling: the direct objects of a level's predicate, found by
// the accusative government probes of the predicate, by the frame key of
// its verb frames and by the personal 'a', into objects[k][0..2].
#include <cstring>

#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/government_frame_objects.h"
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/valency/object_slots.h"
#include "engine/spanish_english/valency/valency_frames_internal.h"

namespace es_en {

using namespace valency_frames;

namespace {

// Finds the direct objects of a level's predicate and stores them, with their government, in the
// level's object slots. FillObjectSlots passes one CObjects through a run of steps that look at
// different places around the predicate, and several of them stand aside once an object exists.
// The steps share the predicate position, its slot, the next slot to write and a frame key.
// FindFrameKey sets that key, so it has to run before the steps that read it.
// FillObjectSlotsSimple is a shorter path that uses one collected government and slot 0 alone.
constexpr char kAuxiliaryTypes[] = "psdhtq";

// n is the index of the next write, not a count of objects: Write can fill slot n without moving
// it, so HasObj may be true while n is 0. P and slot are copies taken by Prepare and go stale when
// words are deleted.
struct CObjects {
  CEngine* e;
  int k;
  char mode;
  int P = -1;
  CWordSlot* slot = nullptr;
  int n = 0;
  bool keyFound = false;
  GroupSlot key{};

  int Start() const { return e->clauseStart[k]; }
  int End() const { return e->clauseEnd[k]; }
  int First() const { return slot->second; }
  int Last() const { return slot->third; }
  int CurrentAlt() const { return slot->current; }
  bool Inside(int p) const { return Valid(e, p) && IsWordInClause(e, I16(p), I16(k)) != 0; }
  bool HasObj() const { return HasObject(e, I16(k), -1) != 0; }
  bool HasSubj() const { return HasSubject(e, I16(k), -1) != 0; }
  bool SubjectWordAt(int p) const { return IsSubjectWord(e, I16(k), I16(p), -1) != 0; }
  // Null for an index out of range lets Write refuse a full level instead of running past the
  // array.
  GroupSlot* Slot(int i) { return i >= 0 && i < kObjectSlots ? &e->objects[k][i] : nullptr; }
  // The preposition 'a' at p.
  bool PrepA(int p) const { return IsPrepositionAt(e, I16(p)) != 0 && PrepClassAt(e, p) == 'a'; }
  bool PronounCode4(int p, const char* set) const { return HasInAt(e, p, 'm', 4, set); }
  bool Animate(int p) const { return HasInAt(e, p, 'm', kPosAnimacy, "ax"); }
  bool Nominal(int p) const { return IsNominalAt(e, I16(p), I16(k)) != 0; }
  bool NounOrPersonal(int p) const { return IsNounAt(e, I16(p)) != 0 || PronounCode4(p, "fhij"); }
};

// Letter k of the first reading at p, any class.
bool FirstCodeIs(CEngine* e, int p, int k, char ch) {
  return Valid(e, p) && GetCodeAt(e, I16(p), I16(k)) == static_cast<uint8_t>(ch);
}

// Both fields start at -1 because 0 is a real alternative index and could not stand for "none".
GroupSlot Packed(const GovernmentFrame& f) {
  GroupSlot g{};
  g.word = -1;
  g.predicateVariant = -1;
  PackGovernment(&g, f);
  return g;
}
bool Found(const GroupSlot& g) { return g.govCode == 'A'; }

// Writes g into slot i with word, kind (0 keeps g's) and variant; false
// when i is past the last slot.
bool Write(CObjects& o, int i, GroupSlot g, int word, char kind = 0, int variant = -2, char mark = 0) {
  GroupSlot* s = o.Slot(i);
  if (s == nullptr) return false;
  *s = g;
  s->word = I16(word);
  if (kind != 0) s->govCode = kind;
  // The default is -2, not -1, because -1 is itself a value a slot can hold, meaning no
  // alternative chosen. A kind or mark of 0 likewise keeps what g brought.
  if (variant != -2) s->predicateVariant = I16(variant);
  if (mark != 0) s->mark = mark;
  return true;
}
// n moves only after a successful write, so it stops at kObjectSlots when the level is full.
void WriteNext(CObjects& o, GroupSlot g, int word, char kind, int variant = -2, char mark = 0) {
  if (Write(o, o.n, g, word, kind, variant, mark)) ++o.n;
}

// The slot is zeroed first, so a lookup that writes nothing reads as not found.
GroupSlot Probe(CObjects& o, int16_t flags) {
  GroupSlot g{};
  GetVerbPrepGovernmentAt(o.e, &g, I16(o.P), 'A', flags, -1);
  return g;
}

// Step 1: the clitic doubling a personal-'a' noun before the predicate goes.
void DropDoubledClitic(CObjects& o) {
  CEngine* e = o.e;
  const int P = o.P;
  // With the predicate at 6 the pattern is 'a' at 3, an animate noun at 4 and the clitic at 5. The
  // noun and the clitic must also agree.
  if (!o.Inside(P - 3) || !o.PrepA(P - 3) || !HasInAt(e, P - 2, 'n', kPosSemanticClass, kAnimateClasses)) return;
  if (!HasAt(e, P - 1, 'm', 5, 'o') || HasAt(e, P - 1, 'm', 3, 'x')) return;
  if (AgreesAt(e, P - 2, 'n', P - 1, 'm', 0) == 0) return;
  DeleteWordAt(e, I16(P - 1));
  // The deletion changes positions, so P is read again from the level. slot is not refreshed here,
  // which is why the caller runs Prepare once more.
  o.P = e->predicate[o.k];
}

// Step 2: the accusative frame key of the group's first word; a plural verb
// only takes it from an object-subject frame.
void FindFrameKey(CObjects& o) {
  CWord* firstAlt = o.slot->GetAt(0);
  if (o.HasObj() || WordHasVerbFeatureRow(o.e, firstAlt, kFeaturePerson, 4, -1, 0, -1, 0) == 0) return;
  const bool singular = IsThirdSingular(o.e, firstAlt);
  CWord* first = AltAt(o.e, o.P, o.First());
  for (int j = 0; first != nullptr && j < first->homonyms.Count(); ++j) {
    const CHomonym* h = first->homonyms.GetAt(j);
    if (h->partOfSpeech != 'v') continue;
    VerbFrameEntry f;
    for (int16_t i = 0; ReadVerbFrame(h, i, &f) && IsPresentFrame(f); ++i) {
      if (FrameObjectByte(f) == 0) continue;
      // This returns rather than continues: for a verb that is not third singular, the first frame
      // with an object byte decides, and later frames are not looked at.
      if (!singular && !IsObjectSubjectFrame(f)) return;
      GovernmentFrame frame{};
      frame.word = -1;
      frame.predicatePos = I16(o.P);
      frame.predicateVariant = I16(o.First());
      frame.govCode = 'A';
      frame.subCode = FrameObjectByte(f);
      frame.govValue = static_cast<uint8_t>(FrameObjectSubByte(f));
      o.key = Packed(frame);
      o.keyFound = true;
      return;
    }
  }
}

// A negative alt uses the lookup that takes no alternative; otherwise the search is tied to the
// given alternative of the predicate.
GroupSlot ObjectFrame(CObjects& o, int alt, int object) {
  GovernmentFrame f{};
  if (alt < 0)
    FindObjectFrameAt(o.e, &f, I16(o.P), I16(object), I16(o.k));
  else
    FindObjectFrame(o.e, &f, I16(o.P), I16(alt), I16(object), I16(o.k));
  return Packed(f);
}

// Step 4: the object before a compound verb group.
void CompoundGroupObject(CObjects& o) {
  CEngine* e = o.e;
  const int P = o.P;
  // The step is for groups of more than one alternative. It also stands aside when the first is a
  // preposition or has an auxiliary type, or when no word of the clause precedes the predicate.
  CWord* first = AltAt(e, P, o.First());
  if (o.First() == o.Last() || WordIsPreposition(e, first) != 0 || P <= o.Start() ||
      HasIn(e, first, 'v', kPosVerbFamily, kAuxiliaryTypes))
    return;
  GroupSlot g = ObjectFrame(o, o.First(), P - 1);
  if (g.govCode == 'A') {
    // The frame is looked up for P - 1, but a personal 'a' two words before that shifts the
    // object. With the predicate at 6, 'a' at 3 and a nominal at 4, slot 0 stores 4 instead of 5.
    const bool personal = o.Inside(P - 3) && o.PrepA(P - 3) && o.Nominal(P - 2) && o.NounOrPersonal(P - 2);
    Write(o, 0, g, personal ? P - 2 : P - 1, 0, o.First());
    o.n = 1;
    return;
  }
  // Slot 0 gets the frame with word -1 for now. The test below supplies the word and advances n
  // only when the frame is accusative.
  if (FirstCodeIs(e, P - 1, 19, 'I') && o.Inside(P - 2)) Write(o, 0, ObjectFrame(o, o.First(), P - 2), -1);
  GroupSlot* s = o.Slot(o.n);
  if (s != nullptr && s->govCode == 'A') {
    s->word = I16(P - 2);
    s->predicateVariant = I16(o.First());
    ++o.n;
  }
}

// Step 5: a personal-'a' object after the predicate.
void ObjectAfterPredicate(CObjects& o) {
  CEngine* e = o.e;
  for (int x = o.P + 1; x <= o.End() && Valid(e, x); ++x) {
    // A comma followed by a conjunction ends the search, so an object beyond it is not taken for
    // this predicate.
    if (ClassAt(e, x) == ',' && o.Inside(x + 1) && IsConjunctionAt(e, I16(x + 1)) != 0) return;
    if (FirstCodeIs(e, x, 1, '(')) return;
    // The first nominal after 'a' decides: the loop returns once it has been handled, whether or
    // not a slot was written.
    if (!o.PrepA(x - 1) || !o.Nominal(x) || !o.NounOrPersonal(x)) continue;
    GroupSlot g = Probe(o, 4);
    // Flags 5 are tried only when flags 4 found nothing and the level has a reflexive clitic.
    if (!Found(g) && HasReflexiveClitic(e, I16(o.k), -1) != 0) g = Probe(o, 5);
    if (Found(g) && !o.SubjectWordAt(x)) {
      const bool reflexiveSubject = HasSubjectForVariant(e, I16(o.k), I16(o.CurrentAlt())) != 0 &&
                                    FindReflexiveCliticSlot(e, I16(o.k), -1).word != GetSubjectWord(e, I16(o.k), -1);
      if (!reflexiveSubject) WriteNext(o, g, x, 'a', o.CurrentAlt());
    }
    // This is a second, independent probe, not an alternative to the first, so the same x can end
    // up in two slots.
    g = Probe(o, 2);
    if (Found(g) && ((!o.SubjectWordAt(x) && o.HasSubj()) ||
                     (!o.HasSubj() && HasDirectObjectClitic(e, I16(o.k), -1) != 0)))
      WriteNext(o, g, x, 'a', o.CurrentAlt());
    // The frame key is the last resort here. Write leaves n where it is, so a later write at n
    // replaces this one. Slots filled from the key carry the mark 'B', here and in the later
    // steps.
    if (!o.HasObj() && o.keyFound) Write(o, o.n, o.key, x, 0, -2, 'B');
    return;
  }
}

// Step 6: a personal 'a' opening the clause.
void PersonalAAtStart(CObjects& o) {
  CEngine* e = o.e;
  const int cs = o.Start();
  if (o.HasObj() || !o.PrepA(cs) || !HasAt(e, cs + 1, 'm', 3, 'C')) return;
  GroupSlot g = ObjectFrame(o, -1, cs + 1);
  if (!o.SubjectWordAt(cs + 1) && g.subCode != 0)
    Write(o, o.n, g, cs + 1, 'a');
  else if (o.keyFound)
    Write(o, o.n, o.key, cs + 1, 'a', -2, 'B');
}

// Step 7: a personal-'a' object before the predicate.
void ObjectBeforePredicate(CObjects& o) {
  CEngine* e = o.e;
  // The loop stops above the clause start because x - 1 has to hold the preposition.
  for (int x = o.P - 1; x > o.Start(); --x) {
    if (!o.PrepA(x - 1) || !o.Inside(x - 1)) continue;
    if (!o.Nominal(x) && !(o.PronounCode4(x, "fhij") && o.Animate(x))) continue;
    const bool inanimate = HasAt(e, x, 'm', kPosAnimacy, 'i');
    // The probes with flags 4 and 2 exclude each other, as one needs a level without a subject and
    // the other a level with one. The probe with flags 1 depends on a reflexive clitic instead and
    // can add the same x again.
    GroupSlot g = Probe(o, 4);
    if (o.n < 3 && Found(g) && !o.HasSubj()) WriteNext(o, g, x, 'a');
    g = Probe(o, 2);
    // An inanimate pronoun counts as the object only if the predicate has no 'a' government under
    // the same flags; otherwise the 'a' may belong to that government.
    if (o.n < 3 && Found(g) && o.HasSubj() && (!inanimate || HasVerbGovernmentAt(e, I16(o.P), 'a', 2, -1) == 0))
      WriteNext(o, g, x, 'a');
    g = Probe(o, 1);
    if (o.n < 3 && Found(g) && HasReflexiveClitic(e, I16(o.k), -1) != 0 &&
        (!inanimate || HasVerbGovernmentAt(e, I16(o.P), 'a', 1, -1) == 0))
      WriteNext(o, g, x, 'a');
    // A valid candidate group blocks the key here, except in modes 'X' and 'T'.
    if (o.keyFound && o.n < 3 && (!Valid(e, e->candidateGroup[o.k].word) || o.mode == 'X' || o.mode == 'T'))
      WriteNext(o, o.key, x, 'a', -2, 'B');
    return;
  }
}

// The key comes from an object-subject frame: its object is the English
// subject, so the third-person dative "le", "les" takes it as "me" does.
bool ObjectSubjectKey(const CObjects& o) { return o.keyFound && o.key.subCode == kObjectSubjectByte; }

// Step 8: the object right before the predicate.
void ObjectNextToPredicate(CObjects& o) {
  CEngine* e = o.e;
  const int P = o.P;
  if (HasObjectForVariant(e, I16(o.k), I16(o.Last())) != 0 || P <= o.Start()) return;
  const bool firstHasObject = HasObjectForVariant(e, I16(o.k), I16(o.First())) != 0;
  GroupSlot g = firstHasObject ? ObjectFrame(o, o.Last(), P - 1) : ObjectFrame(o, -1, P - 1);
  // When the first alternative already has an object, the lookup is made for the last one. A
  // result that still names the first is cancelled, so that alternative does not gain a second
  // object.
  if (firstHasObject && g.predicateVariant == o.First()) g.govCode = 0;
  if (g.govCode == 'A') {
    if (firstHasObject) g.predicateVariant = I16(o.Last());
    CWord* before = WordAt(e, P - 1);
    // When the neighbour is linked to the predicate and the frame names no alternative, the link
    // supplies it.
    if (before != nullptr && before->linkPos == P && g.predicateVariant == -1) g.predicateVariant = before->linkAlt;
    WriteNext(o, g, P - 1, 0);
  } else if (o.keyFound && (o.PronounCode4(P - 1, "ed") || (ObjectSubjectKey(o) && o.PronounCode4(P - 1, "b")))) {
    WriteNext(o, o.key, P - 1, 0, -2, 'B');
  }
}

// Step 9: the object two before the predicate, a subject between.
void ObjectTwoBefore(CObjects& o) {
  CEngine* e = o.e;
  const int P = o.P;
  // The candidate group's own word must not become the object: with that word at 4 and the
  // predicate at 6, P - 2 would be exactly it.
  if (o.HasObj() || P - 2 < o.Start() || P == e->candidateGroup[o.k].word + 2 || !o.HasSubj()) return;
  GroupSlot g = ObjectFrame(o, -1, P - 2);
  if (o.SubjectWordAt(P - 1) && g.subCode != 0)
    Write(o, o.n, g, P - 2);
  else if (o.keyFound && o.PronounCode4(P - 2, "ed"))
    Write(o, o.n, o.key, P - 2, 0, -2, 'B');
}

// Step 11: a clitic object of an infinitive group governed by its finite word.
void InfinitiveGroupObject(CObjects& o) {
  CEngine* e = o.e;
  const int P = o.P;
  CWord* first = AltAt(e, P, o.First());
  CHomonym* h = FirstHomonym(first);
  // The step extends or re-tags what earlier steps found, so it needs an existing object. It also
  // needs an infinitive in a group of several alternatives whose first one carries an object flag
  // in its frame.
  if (!o.HasObj() || IsInfinitiveAt(e, I16(P)) == 0 || o.First() == o.Last() || h == nullptr ||
      h->valencyFrame == nullptr || ObjectFlag(h->valencyFrame[0]) == 0)
    return;
  GroupSlot g{};
  // The government is asked of the group's first alternative, not of the whole position, so the
  // object is tied to that word.
  GetVerbPrepGovernment(e, &g, first, 'A', 4, -1);
  if (g.govCode != 'A') return;
  const auto filled = [&](int i) { return o.Slot(i) != nullptr && Valid(e, o.Slot(i)->word); };
  int at = -1;
  int word = -1;
  char kind = '*';
  if (o.Inside(P - 2) && IsObjectWord(e, I16(o.k), I16(P - 1), -1) != 0 && FirstCodeIs(e, P - 1, 19, 'I') &&
      o.PronounCode4(P - 2, "ed")) {
    word = P - 2;
    // Slot n may already be filled, since Write does not advance it. With n = 1 and slot 1 taken,
    // the clitic goes to slot 2.
    at = filled(o.n) ? o.n + 1 : o.n;
  } else if (o.Inside(P - 1) && !FirstCodeIs(e, P - 1, 19, 'I') && o.PronounCode4(P - 1, "ed")) {
    // The clitic already an object is re-tagged in its own slot (writing a
    // further slot would hold it twice); otherwise it takes the next slot.
    word = P - 1;
    at = o.n;
    for (int i = 0; i < kObjectSlots; ++i)
      if (e->objects[o.k][i].word == P - 1) at = i;
  } else {
    GroupSlot* s = o.Slot(o.n);
    // With no clitic to take, slot n itself is re-tagged, but only if its word is valid and stands
    // before the predicate.
    if (s == nullptr || s->word >= P || s->word < 0) return;
    word = s->word;
    kind = s->govCode;
    at = o.n;
  }
  // Slot(at) is dereferenced only after Write succeeded, which proves the index is in range.
  if (Write(o, at, g, word, kind, o.First())) o.Slot(at)->predicatePos = I16(P);
}

// Step 12: a noun object governed by the adjective before it is no object.
void DropAdjectiveComplement(CObjects& o) {
  CEngine* e = o.e;
  const int obj = e->objects[o.k][0].word;
  // With the object at 7 the adjective is looked for at 5, and position 6 is handed to the
  // government lookup. Only the object in slot 0 is examined.
  if (!Valid(e, obj) || IsNounAt(e, I16(obj)) == 0 || obj >= o.P || !o.Inside(obj - 2)) return;
  CWord* adjective = LastAlt(e, obj - 2);
  if (WordIsAdjective(e, adjective) == 0) return;
  GovernmentFrame f{};
  GetGovernment(e, &f, adjective, 'a', I16(obj - 1), 0);
  if (f.subCode != 0) ClearObject(e, I16(o.k), -1);
}

// Can be run again at any point: it reloads P and slot from the engine and leaves n and the key
// alone.
bool Prepare(CObjects& o) {
  if (o.e == nullptr || WordListStage(o.e) || !LevelValid(o.k)) return false;
  o.P = o.e->predicate[o.k];
  o.slot = SlotAt(o.e, o.P);
  return o.slot != nullptr && o.slot->Count() > 0;
}

}  // namespace

void FillObjectSlots(CEngine* engine, int16_t k, char mode) {
  CObjects o{engine, k, mode};
  if (!Prepare(o)) return;
  if (mode != 'X') {
    DropDoubledClitic(o);
    // The first step may have deleted a word, so the predicate and its slot are fetched afresh
    // before later steps use them.
    if (!Prepare(o)) return;
  }
  FindFrameKey(o);
  // Slot 0 gets the predicate position and an open alternative before the search, so these hold
  // even when no object is found.
  engine->objects[k][0].predicateVariant = -1;
  engine->objects[k][0].predicatePos = I16(o.P);
  CompoundGroupObject(o);
  ObjectAfterPredicate(o);
  PersonalAAtStart(o);
  ObjectBeforePredicate(o);
  ObjectNextToPredicate(o);
  ObjectTwoBefore(o);
  // Serves objects stored by Write without advancing n: if no alternative was named, the current
  // one is filled in before the infinitive step rewrites slots.
  if (o.HasObj() && o.Slot(o.n) != nullptr && o.Slot(o.n)->predicateVariant == -1)
    o.Slot(o.n)->predicateVariant = I16(o.CurrentAlt());
  InfinitiveGroupObject(o);
  // Runs last because it can clear an object that the steps above have stored.
  DropAdjectiveComplement(o);
}

void FillObjectSlotsSimple(CEngine* engine, int16_t k) {
  CObjects o{engine, k, 0};
  if (!Prepare(o)) return;
  CEngine* e = engine;
  GovernmentFrame frames[kCollectedGovernments];
  if (CollectGovernmentsAt(e, 'A', I16(o.P), frames) == 0 || frames[0].govCode == 0) return;
  // One frame serves all the places tried below, in order: after the predicate, at the clause
  // start, before the predicate, then right next to it. The first write ends the search, since
  // later tries require the level to be without an object.
  const GroupSlot g = Packed(frames[0]);
  for (int x = o.P + 1; x <= o.End() && Valid(e, x) && !o.HasObj(); ++x)
    if (o.PrepA(x - 1) && (o.Nominal(x) || o.PronounCode4(x, "fhij"))) Write(o, 0, g, x);
  const int cs = o.Start();
  if (!o.HasObj() && o.PrepA(cs) && !o.SubjectWordAt(cs + 1) && HasAt(e, cs + 1, 'm', 3, 'C')) Write(o, 0, g, cs + 1);
  for (int x = o.P - 1; x > cs && !Valid(e, e->objects[k][0].word); --x)
    if (o.PrepA(x - 1) && o.PronounCode4(x, "fhij")) Write(o, 0, g, x);
  if (o.HasObj()) return;
  const int P = o.P;
  // Keeps the candidate group's word from being taken as the object: P equal to cg + 1 puts that
  // word at P - 1, and cg + 2 puts it at P - 2.
  const int cg = e->candidateGroup[k].word;
  if (o.Inside(P - 1) && P != cg + 1 && o.PronounCode4(P - 1, "ed") && !o.SubjectWordAt(P - 1))
    Write(o, 0, g, P - 1);
  else if (P - 2 >= cs && P != cg + 2 && o.HasSubj() && o.SubjectWordAt(P - 1))
    Write(o, 0, g, P - 2);
}

}  // namespace es_en

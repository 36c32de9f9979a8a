// The slot matcher: which valency entries of a predicate reading an argument
// fills, filtered by the preposition, the argument's verb form and the
// clause state (subject, objects, clitics, reflexive use).
#include <cstring>

#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/valency_frames.h"
#include "engine/spanish_english/valency/object_slots.h"
#include "engine/spanish_english/valency/valency_frames_internal.h"
#include "engine/spanish_english/valency/valency_frames_slots.h"

namespace es_en {

using namespace valency_frames;

// Fills a frame with those valency entries of one predicate word that the given argument can
// satisfy. MatchValencySlots takes the word from a sentence slot and passes it to
// MatchValencySlotsForWord, which packs the inputs into a CMatch and branches on the class letter
// c. The branches copy entries through TakeEntries under their own filters; at level 1 the
// adjective, adverb and verb branches can fall back on verb frames when no entry is left. The
// filters read subject, objects and clitics from the engine's clause store, so these must be in
// place before the call. A kind of 0 ends a frame, which is why it is cleared first.
void ClearValencyFrame(ValencySlot* frame) {
  if (frame == nullptr) return;
  for (int i = 0; i < kSlots; ++i) {
    std::memset(static_cast<void*>(&frame[i]), 0, sizeof frame[i]);
    frame[i].argumentPos = -1;
  }
}

namespace {

// Inputs of one match: predicate word W at position a, argument word X, its preposition P or null,
// and clause level k. fill writes straight into the caller's frame, so code that sets a slot
// without Append must keep fill.count in step.
struct CMatch {
  CEngine* e;
  CFrameFill fill;
  CWord* W;
  int a;
  char c;
  CWord* P;
  CWord* X;
  int k;
  char code;  // P's class letter; 0 without P
  bool sentence;

  ValencySlot* frame() { return fill.frame; }
  bool LevelK() const { return LevelValid(k); }
  CWord* FirstAtA() const { return FirstAlt(e, a); }
  bool ParticipleAtA() const { return sentence && IsParticipleWord(e, FirstAtA()); }
  int Subject(int level) const { return GetSubjectWord(e, I16(level), -1); }
  bool SubjectIsPronounComplement(int level) const {
    // The subject is looked at only once HasSubject has confirmed that there is one.
    return HasSubject(e, I16(level), -1) != 0 && IsPronounComplement(e, I16(Subject(level)), I16(level)) != 0;
  }
  // Level 0's reflexive clitic is not a pronoun with 'x' at 3.
  bool ForeignReflexiveAtLevel0() const {
    if (HasReflexiveClitic(e, 0, -1) == 0) return false;
    return !HasAt(e, FindReflexiveCliticSlot(e, 0, -1).word, 'm', 3, 'x');
  }
};

// Entries of W's readings of class cls whose kind passes.
template <class Pass>
void TakeEntries(CMatch& m, char cls, Pass pass) {
  // Readings are taken in their stored order and entries beyond the frame's capacity are dropped.
  // The slots are copies, so later changes to the frame leave the reading's own entries alone.
  for (int j = 0; j < m.W->homonyms.Count() && !m.fill.Full(); ++j) {
    CHomonym* h = m.W->homonyms.GetAt(j);
    ValencySlot* entries = h->partOfSpeech == cls ? EntriesOf(h) : nullptr;
    for (int i = 0; entries != nullptr && i < kSlots && !m.fill.Full(); ++i) {
      // The first entry of kind 0 ends the reading's list.
      if (ValencyKind(entries[i]) == 0) break;
      if (pass(entries[i])) m.fill.Append(entries[i]);
    }
  }
}

// The slot a verb frame gives (mark 'B').
ValencySlot SlotFromVerbFrame(const VerbFrameEntry& f, char predicateClass, bool withValue) {
  // Zeroed first, so whatever the verb frame does not supply stays 0. The frame's infinitive mark
  // becomes the slot's kind, and with it the sign that the slot is filled.
  ValencySlot s{};
  s.argumentPos = -1;
  ValencyKind(s) = FrameInfinitiveMark(f);
  EnglishForm(s) = FrameEnglishForm(f);
  EnglishCode(s) = FrameEnglishCode(f);
  SubjectFlag(s) = static_cast<uint8_t>(FrameSubjectByte(f));
  ObjectFlag(s) = static_cast<uint8_t>(FrameObjectByte(f));
  if (withValue) SetFrameValue(s, FrameValueOf(f));
  EntryMark(s) = 'B';
  PredicateClass(s) = predicateClass;
  return s;
}

bool MarkFits(const CMatch& m, const VerbFrameEntry& f) {
  // '*' stands for no preposition, the same letter that bare entries carry as their kind.
  return FrameInfinitiveMark(f) == (m.P != nullptr ? m.code : '*');
}

template <class Visit>
void ForEachVerbFrame(CMatch& m, char cls, Visit visit) {
  for (int j = 0; j < m.W->homonyms.Count(); ++j) {
    const CHomonym* h = m.W->homonyms.GetAt(j);
    if (h->partOfSpeech != cls) continue;
    VerbFrameEntry f;
    // The list ends at the first frame that cannot be read or is not present; later ones are not
    // visited.
    for (int16_t i = 0; ReadVerbFrame(h, i, &f) && IsPresentFrame(f); ++i) visit(f);
  }
}

// Level 0 of a third-person-singular predicate: its subject is searched.
bool Level0NeedsSubject(const CMatch& m) {
  return m.k == 1 && m.sentence && Valid(m.e, m.e->predicate[0]) &&
         IsThirdSingular(m.e, FirstAlt(m.e, m.e->predicate[0]));
}

// Step 2: adjective and adverb predicates.
void MatchAdjectiveOrAdverb(CMatch& m) {
  // Entries come first; the verb frames below are consulted only when none of them fits.
  TakeEntries(m, m.c, [&](ValencySlot& s) { return ValencyKind(s) == (m.P != nullptr ? m.code : '*'); });
  if (m.fill.count > 0 || !Level0NeedsSubject(m)) return;
  FindClauseSubject(m.e, 0);
  const int g = m.e->candidateGroup[0].word;
  // A subject candidate at level 0 rules the fallback out, unless its 'j' reading has 'e' at
  // position 3.
  if (Valid(m.e, g) && FirstOf(m.e, WordAt(m.e, g), 'j', 3) != 'e') return;
  ForEachVerbFrame(m, 'a', [&](const VerbFrameEntry& f) {
    if (!MarkFits(m, f)) return;
    // Each fitting frame overwrites slot 0, so the last one stands and the count never passes 1.
    m.frame()[0] = SlotFromVerbFrame(f, 'a', false);
    if (m.fill.count == 0) m.fill.count = 1;
  });
}

// --- Class 'v' without a preposition ---------------------------------------------------

// A clitic of an object or dative case ("me", "le", "nos").
bool IsObjectClitic(const CWord* w) {
  if (w == nullptr) return false;
  for (int h = 0; h < w->homonyms.Count(); ++h) {
    const CHomonym* r = w->homonyms.GetAt(h);
    if (r->partOfSpeech == 'm' && std::strchr("beij", r->grammarCode[4]) != nullptr) return true;
  }
  return false;
}

// A clitic before the governor or among the words joined to it.
bool CliticAtGovernor(const CMatch& m) {
  CEngine* e = m.e;
  if (Valid(e, m.a - 1) && IsObjectClitic(FirstAlt(e, m.a - 1))) return true;
  CWordSlot* slot = Valid(e, m.a) ? GetSlotAt(e, I16(m.a)) : nullptr;
  for (int i = 0; slot != nullptr && i < slot->Count(); ++i)
    if (slot->GetAt(i) != m.W && IsObjectClitic(slot->GetAt(i))) return true;
  return false;
}

// An entry of an infinitive in and the -ing form out ("permitir comer":
// allow eating; not the gerund in of "seguir comiendo") is English without
// an object only: with a clitic or an "a" group beside the verb, the verb
// takes that object and "to" ("le permite comer": allows him to eat), as a
// verb without the entry does. Before the sentence is built the entry waits.
bool IngEntryWithObject(const CMatch& m, ValencySlot& s) {
  if (ArgumentForm(s) == kGerundValue || EnglishForm(s) != kGerundValue || EnglishCode(s) != '0') return false;
  if (!m.sentence) return true;
  CEngine* e = m.e;
  if (CliticAtGovernor(m)) return true;
  // With the verb at 2, "permite a ella comer" has "a" at 3 and the pronoun at 4. An infinitive at
  // that place would be a complement and not the object, so it does not count.
  const int q = m.a + 2;
  return Valid(e, q) && IsPrepositionAt(e, I16(m.a + 1)) != 0 && PrepClassAt(e, m.a + 1) == 'a' &&
         IsInfinitiveAt(e, I16(q)) == 0 && (IsNounAt(e, I16(q)) != 0 || IsPronounAt(e, I16(q)) != 0);
}

// Rules 1-6 of the bare-infinitive entries; true when the entry is dropped.
bool DropBareEntry(CMatch& m, ValencySlot& s) {
  CEngine* e = m.e;
  const int k = m.k;
  // The rules run in order and the first that applies settles the entry. Some of them also keep it
  // at once, so moving a rule changes the outcome.
  if (IngEntryWithObject(m, s)) return true;
  if (m.sentence && m.LevelK() && PlainUse(s) != 0 && (k == 0 || k == 1) && m.a == e->predicate[0] &&
      (e->levelFlags[0] & kLevelFlagBit1) != 0)
    return true;
  // Level 0's reflexive clitic bars entries without reflexive use at level 1. W is spared when it
  // is its slot's second alternative and the current one is an infinitive.
  if (k == 1 && m.ForeignReflexiveAtLevel0() && ReflexiveUse(s) == 0) {
    CWordSlot* slot = SlotAt(e, m.a);
    const bool kept = slot != nullptr && AltAt(e, m.a, slot->second) == m.W &&
                      IsInfinitiveWord(e, AltAt(e, m.a, slot->current));
    if (!kept) return true;
  }
  if (!m.sentence) {
    // No clitics are stored at this stage, so a pronoun before the verb stands in for them:
    // reflexive entries need it and plain ones refuse it.
    const bool pronoun = FindPronounBeforeVerb(e, I16(m.a)).Found();
    if ((ReflexiveUse(s) != 0 && !pronoun) || (PlainUse(s) != 0 && pronoun)) return true;
  }
  if (m.sentence && m.LevelK() && ReflexiveUse(s) != 0 && HasReflexiveClitic(e, I16(k), -1) == 0) return true;
  // An entry that asks for no subject meets a level that has one. It survives if the subject is a
  // pronoun with 'q' at 3, a personal-'a' object, an object word, or a nominal while the level has
  // no object.
  if (m.sentence && m.LevelK() && HasSubject(e, I16(k), -1) != 0 && SubjectFlag(s) == 0 &&
      !HasAt(e, m.Subject(k), 'm', 3, 'q')) {
    const int subject = m.Subject(k);
    // A personal-'a' object taken for the subject goes straight on to rule 6.
    const bool personalA = HasObject(e, I16(k), -1) == 0 && IsPrepositionAt(e, I16(subject - 1)) != 0 &&
                           PrepClassAt(e, subject - 1) == 'a' && ObjectFlag(s) != 0;
    if (!personalA && (HasObject(e, I16(k), -1) != 0 || IsNominalAt(e, I16(subject), I16(k)) == 0) &&
        IsObjectWord(e, I16(k), I16(subject), -1) == 0)
      return true;
  }
  // The rules left need a clause level; without one the entry is kept.
  if (!m.LevelK()) return false;
  // A direct-object clitic is accepted in place of the missing subject.
  if (SubjectFlag(s) != 0 && HasSubject(e, I16(k), -1) == 0 && HasDirectObjectClitic(e, I16(k), -1) == 0) return true;
  if (ObjectFlag(s) == 0) return false;
  auto hasObjectSide = [&](int level) {
    return HasObject(e, I16(level), -1) != 0 || HasDirectObjectClitic(e, I16(level), -1) != 0 ||
           m.SubjectIsPronounComplement(level);
  };
  // An entry that asks for an object finds it at its own level when k is 0. At level 1 the object
  // must be level 0's and the governor level 0's predicate; from level 2 on the entry is dropped.
  if (k == 0) return !hasObjectSide(0);
  if (k >= 2) return true;
  return !(m.a == e->predicate[0] && hasObjectSide(0));
}

void MatchBareVerb(CMatch& m) {
  TakeEntries(m, 'v', [&](ValencySlot& s) {
    // The kind and verb-form tests come first, so the clause is consulted only for entries that
    // fit the argument's form.
    return ValencyKind(s) == '*' && HasVerbForm(m.e, m.X, ArgumentForm(s)) && !DropBareEntry(m, s);
  });
  if (m.k != 0 || !m.sentence || HasSubject(m.e, 0, -1) == 0) return;
  for (int i = 1; i < m.fill.count; ++i)
    if (SubjectFlag(m.frame()[i]) != 0) {
      // GetGoverningValencySlotAt hands out the first slot alone, so an entry that asks for a
      // subject is copied there when level 0 has one. With flags 0, 0, 1 slot 2 overwrites slot 0
      // and also keeps its own place.
      m.frame()[0] = m.frame()[i];
      return;
    }
}

// --- Class 'v' with a preposition ------------------------------------------------------

// Rules 1-8 of the entries after a preposition; true when dropped.
bool DropPrepositionEntry(CMatch& m, ValencySlot& s) {
  CEngine* e = m.e;
  const int k = m.k;
  const bool levelK = m.LevelK();
  if (m.sentence && levelK && PlainUse(s) != 0 && (e->levelFlags[k] & kLevelFlagBit1) != 0 &&
      (HasDirectObjectClitic(e, I16(k), -1) == 0 ||
       (HasSubject(e, I16(k), -1) == 0 && !Valid(e, e->candidateGroup[k].word)))) {
    // A plain entry is dropped only if the reflexive clitic belongs to this very alternative: its
    // predicateVariant must lead to W in the predicate's slot. A clitic tied to another
    // alternative leaves the entry alone.
    const CliticSlot& clitic = FindReflexiveCliticSlot(e, I16(k), -1);
    if (clitic.word >= 0 && clitic.predicateVariant >= 0 &&
        AltAt(e, e->predicate[k], clitic.predicateVariant) == m.W)
      return true;
  }
  if (m.sentence && k == 0 && ReflexiveUse(s) != 0 && HasReflexiveClitic(e, 0, -1) == 0) return true;
  // Unlike the rule for bare entries, this one spares a participle in the sentence.
  if (k == 1 && m.ForeignReflexiveAtLevel0() && ReflexiveUse(s) == 0 && (!m.sentence || !m.ParticipleAtA()))
    return true;
  if (!m.sentence) {
    const bool pronoun = FindPronounBeforeVerb(e, I16(m.a)).Found();
    if ((ReflexiveUse(s) != 0 && !pronoun) || (PlainUse(s) != 0 && pronoun)) return true;
  }
  if (levelK && HasSubject(e, I16(k), -1) != 0 && SubjectFlag(s) == 0) {
    const int subject = m.Subject(k);
    // A subject that is itself the clitic of role 'R' does not count against a reflexive entry.
    const bool reflexiveSubject = ReflexiveUse(s) != 0 && IsCliticOfRole(e, I16(k), 'R', I16(subject)) != 0;
    if (!reflexiveSubject && !HasAt(e, subject, 'm', 3, 'q')) return true;
  }
  // A participle takes only entries that ask for a subject, except at level 1 when it is the
  // argument already selected for level 0.
  if (m.sentence && SubjectFlag(s) == 0 && m.ParticipleAtA() && !(k == 1 && m.a == e->selectedValencyA[0].argumentPos))
    return true;
  // A missing subject is excused by a direct-object clitic, by 'P' at 16 or by a participle. The
  // last rule withdraws that excuse from reflexive entries.
  if (SubjectFlag(s) != 0 && levelK && HasSubject(e, I16(k), -1) == 0 && HasDirectObjectClitic(e, I16(k), -1) == 0 &&
      !Has(e, m.W, 'v', 16, 'P') && !m.ParticipleAtA())
    return true;
  return SubjectFlag(s) != 0 && ReflexiveUse(s) != 0 && levelK && HasSubject(e, I16(k), -1) == 0;
}

void MatchPrepositionVerb(CMatch& m) {
  TakeEntries(m, 'v', [&](ValencySlot& s) {
    if (ValencyKind(s) != m.code || !HasVerbForm(m.e, m.X, ArgumentForm(s)) || DropPrepositionEntry(m, s)) return false;
    return true;
  });
  if (!m.ParticipleAtA()) return;
  // Set here because the caller's default fills in only classes that are still 0; a participle's
  // entries would otherwise not be turned into 'a'.
  for (int i = 0; i < m.fill.count; ++i) PredicateClass(m.frame()[i]) = 'a';
}

// Step 5: a match withdrawn before a separator at level 1, and the verb
// frames of a predicate whose level-0 clause has no subject candidate.
void MatchVerbFrames(CMatch& m) {
  CEngine* e = m.e;
  VerbFrameEntry pattern;
  // Copied into a VerbFrameEntry so that the frame accessors can read the stored pattern.
  std::memcpy(&pattern, &e->verbPattern[0], sizeof pattern);
  // Zeroing the kind of slot 0 is enough to withdraw the match, since readers stop at the first 0.
  // It also opens the way to the verb frames below.
  if (m.k == 1 && m.sentence && Valid(e, e->predicate[0]) && Valid(e, pattern.position) &&
      FrameInfinitiveMark(pattern) != 0 && IsSeparatorAt(e, I16(m.a + 1)) != 0)
    ValencyKind(m.frame()[0]) = 0;
  if (ValencyKind(m.frame()[0]) != 0 || !Level0NeedsSubject(m)) return;
  // The subject search and then the object slots must come before the tests that read them. If a
  // subject candidate turns up, no verb frame is used and the frame stays empty.
  FindClauseSubject(e, 0);
  if (HasObject(e, 0, -1) == 0) FillObjectSlots(e, 0, 'X');
  if (Valid(e, e->candidateGroup[0].word)) return;
  // Starts again at slot 0, because withdrawn entries may still be counted and Append would write
  // behind them.
  m.fill.count = 0;
  const bool object0 = HasObject(e, 0, -1) != 0;
  const bool subject0 = HasSubject(e, 0, -1) != 0;
  // A frame that asks for an object or subject level 0 lacks is skipped, and so is one that asks
  // for no object when level 0 has an object marked 'B'.
  ForEachVerbFrame(m, 'v', [&](const VerbFrameEntry& f) {
    if (!MarkFits(m, f) || (FrameObjectByte(f) != 0 && !object0)) return;
    if (FrameObjectByte(f) == 0 && HasObjectWithMark(e, 0, 'B', -1) != 0) return;
    if (FrameSubjectByte(f) != 0 && !subject0) return;
    if (FrameSubjectByte(f) == 0 && subject0 && HasSubjectWithMark(e, I16(m.k), 'B', -1) != 0) return;
    m.fill.Append(SlotFromVerbFrame(f, 'v', true));
  });
}

}  // namespace

// Answers the kind of the first slot, 0 when nothing matched.
char MatchValencySlotsForWord(CEngine* engine, ValencySlot* frame, CWord* predicate, int16_t a, char c,
                              CWord* preposition, CWord* argument, int16_t k) {
  ClearValencyFrame(frame);
  if (engine == nullptr || frame == nullptr || predicate == nullptr) return 0;
  CMatch m{engine, CFrameFill{frame}, predicate, a, c, preposition, argument, k,
           preposition != nullptr ? PrepCode(engine, preposition) : '\0', !WordListStage(engine)};
  if (c == 'n') {
    // A noun takes an argument only through a preposition; without one the frame stays empty.
    if (preposition != nullptr) TakeEntries(m, 'n', [&](ValencySlot& s) { return ValencyKind(s) == m.code; });
  } else if (c == 'a' || c == 'd') {
    MatchAdjectiveOrAdverb(m);
  } else if (c == 'v') {
    if (preposition == nullptr)
      MatchBareVerb(m);
    else
      MatchPrepositionVerb(m);
    // Runs after both verb branches, even when they matched, because it can withdraw their result.
    MatchVerbFrames(m);
  }
  // Only empty classes get c, so a class set by an entry or a branch above is kept.
  for (int i = 0; i < kSlots && ValencyKind(frame[i]) != 0; ++i)
    if (PredicateClass(frame[i]) == 0) PredicateClass(frame[i]) = c;
  return ValencyKind(frame[0]);
}

int16_t MatchValencySlots(CEngine* engine, ValencySlot* frame, int16_t j, int16_t p, char c, CWord* preposition,
                          CWord* argument, int16_t k) {
  // Cleared here as well, so a missing alternative leaves an empty frame.
  ClearValencyFrame(frame);
  if (engine == nullptr || frame == nullptr) return 0;
  CWord* w = AltAt(engine, p, j);
  if (w == nullptr || MatchValencySlotsForWord(engine, frame, w, p, c, preposition, argument, k) == 0) return 0;
  for (int i = 0; i < kSlots && ValencyKind(frame[i]) != 0; ++i) {
    // Position and alternative are recorded here because the word matcher is not told which
    // alternative its word came from.
    frame[i].predicatePos = p;
    frame[i].predicateAlt = j;
  }
  return 1;
}

}  // namespace es_en

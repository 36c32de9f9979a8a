// Pass D, post-modifiers: a participle or adjective that agrees with the
// noun before it takes the preposition it governs and the complement (rules
// D1 to D7 and procedure R); a preposition that no governor explains after
// a participle reads "by".
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/clause/phrase_pass_d.h"
#include "engine/spanish_english/clause/phrase_services.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

namespace phrase {

namespace {

// Readings of a participle that a governed complement rules out.
constexpr char kUngovernedMarks[] = "$\x10%\xD2\xD3";

bool IsParticipleWord(CEngine* e, CWord* w) { return w != nullptr && WordIsParticiple(e, w) != 0; }

// R step 1: the noun or pronoun and the modifier keep their readings.
void KeepModifierReadings(CEngine* e, int p) {
  // Each call is guarded by a class test, so a word with none of these classes is left alone. The
  // noun test runs before the pronoun test at p, and the verb test before the adjective test at
  // p+1; only a modifier that still passes as 'a' gets code 410 'X'.
  if (ClassAtIs(e, p, 'n')) WordKeepClassReading(e, At(e, p), 'n');
  if (ClassAtIs(e, p, 'm')) WordKeepClassReading(e, At(e, p), 'm');
  if (ClassAtIs(e, p + 1, 'v')) WordKeepClassReading(e, At(e, p + 1), 'v');
  if (ClassAtIs(e, p + 1, 'a')) {
    WordKeepClassReading(e, At(e, p + 1), 'a');
    SetCodeOfClassAt(e, I16(p + 1), 'a', 410, 'X');
  }
}

bool NounWordAgrees(CEngine* e, CWord* noun, CWord* modifier) {
  // Class 'e' is the letter this code passes for participles and 'a' for adjectives; agreement
  // under either one is enough.
  return ClassIs(e, noun, 'n') &&
         (WordsAgree(e, noun, 'n', modifier, 'e', 0) != 0 || WordsAgree(e, noun, 'n', modifier, 'a', 0) != 0);
}

// R step 2: the features of the noun and the modifier are unified; in a
// joined position the alternative that agrees is chosen.
void UnifyWithModifier(CEngine* e, int p) {
  // Anything but a participle or an adjective at p+1 leaves both words as they are.
  CWord* modifier = FirstAlt(e, p + 1);
  if (!(IsParticipleWord(e, modifier) || ClassAtIs(e, p + 1, 'a'))) return;
  CWordSlot* slot = Slot(e, p);
  // Equal second and third mean one head in the position, so there is nothing to choose: the
  // current word is unified and no link is recorded.
  if (slot->second == slot->third) {
    UnifyWordFeatures(e, At(e, p), modifier);
    return;
  }
  // Stays -1 until an alternative agrees. The order of the tests below decides between several
  // that do: current word, then last head, then first head.
  int a = -1;
  const char before = ClassOf(slot->GetAt(slot->third - 1));
  // Guards the current word's first turn. With noun, article, noun the word before the last head
  // is 't', so the current word is passed over and the last head is asked first; a comma right
  // after the first head lifts that restriction.
  const bool plainBefore = !(before == 't' || before == 's' || before == 'a') || ClassOf(slot->GetAt(slot->second + 1)) == ',';
  CWord* current = At(e, p);
  const bool measure = Has(e, current, 'n', kPosSecondSemantic, 'i') || HasIn(e, current, 'n', kPosSecondSemantic, "ys");
  // Even then the current word is passed over when it is the first head and carries code 32 'i',
  // 'y' or 's'. It can still be reached through the last test, after the last head has failed.
  if (plainBefore && (slot->current != slot->second || !measure) && NounWordAgrees(e, current, modifier))
    a = slot->current;
  else if (NounWordAgrees(e, LastHead(e, p), modifier))
    a = slot->third;
  else if (NounWordAgrees(e, FirstHead(e, p), modifier))
    a = slot->second;
  // With no agreeing alternative the features stay apart and the modifier gets no link.
  if (a < 0) return;
  UnifyWordFeatures(e, slot->GetAt(a), modifier);
  // The link names both the position and the chosen alternative, since p alone would not tell
  // which of several heads the modifier belongs to.
  At(e, p + 1)->linkPos = I16(p);
  At(e, p + 1)->linkAlt = I16(a);
}

// R steps 3 to 5: the frame that governs the preposition at p+2.
PackedGovernment FindModifierFrame(CEngine* e, int p, int16_t k) {
  PackedGovernment g{};
  CWord* modifier = At(e, p + 1);
  const char l = static_cast<char>(CodeAt(e, p + 2, 'p', 3));
  // A subCode of 0 means "no frame yet" throughout, and g starts zeroed. Before a nominal
  // complement the letter 'a' is first looked up as 'A'; only if that finds nothing does the plain
  // letter get its turn.
  if (IsNominalAt(e, I16(p + 3), k) != 0 && l == 'a') GetVerbPrepGovernment(e, &g, modifier, 'A', 2, I16(p + 3));
  if (g.subCode == 0) GetVerbPrepGovernment(e, &g, modifier, l, 2, I16(p + 3));
  GovernmentFrame f{};
  if (g.subCode == 0) {
    GetVerbPrepGovernment(e, &g, modifier, l, 1, I16(p + 3));
    if (g.subCode != 0) SlotKeepByShortCode(e, Slot(e, p + 1), "+");
    GetGovernment(e, &f, modifier, 'v', I16(p + 2), 0);
    PackGovernment(&g, f);
  }
  if (g.subCode == 0 && ClassAtIs(e, p + 1, 'a')) {
    GetGovernment(e, &f, modifier, 'a', I16(p + 2), 0);
    PackGovernment(&g, f);
  }
  // The letter 'o' always ends with a frame here, so for it the noun and the complement below are
  // never asked.
  if (g.subCode == 0 && l == 'o') g.subCode = kPrepositionByCode;
  if (g.subCode != 0) return g;
  // The modifier governs nothing, so the noun at p is tried as governor, and failing that a frame
  // is sought from the complement's first head. This last result is packed untested, so a caller
  // should not count on a nonzero subCode.
  GetGovernmentAt(e, &f, I16(p), 'n', I16(p + 2), 0);
  if (f.subCode != 0) {
    TranslatePrepositionForGovernor(e, I16(p + 2), I16(p), CurrentOf(e, p), f.subCode);
    KeepNounReadingWithCode32AtAllAlts(e, I16(p + 3), f.featureLetter);
  } else {
    GetNounPrepFrame(e, &f, I16(p + 2), FirstHead(e, p + 3));
  }
  PackGovernment(&g, f);
  return g;
}

bool CanCoordinate(CEngine* e, int p, int x, int q) {
  // x picks the alternative of p that is asked about; q is always represented by its current word.
  // Callers ask with both the current word and the last head of p to learn which one a noun
  // belongs with.
  return RunCanCoordinateAlternatives(e, I16(p), I16(x), I16(q), CurrentOf(e, q)) != 0;
}

// Noun code 32 'd', 'a' or 'o' on both words.
bool BothDefiniteKinds(CEngine* e, CWord* a, int q) { return HasIn(e, a, 'n', kPosSecondSemantic, "dao") && HasInAt(e, q, 'n', kPosSecondSemantic, "dao"); }

// R step 8: coordinated nouns of the same kind join p.
void JoinCoordinatedGroupNouns(CEngine* e, int p, int16_t k) {
  // A successful join folds p+2 into p, so the next separator moves up to p+1 and the loop can
  // test the same offsets again.
  while (InLevel(e, p + 2, k) && SeparatorAt(e, p + 1) && ClassAtIs(e, p + 2, 'n') && CodeAt(e, p + 2, 'n', kPosSecondSemantic) != '0') {
    // This ends the whole loop rather than skipping one noun: a noun that coordinates with the
    // current word of p, or has a human class, is not pulled in, nor is anything behind it.
    if (CanCoordinate(e, p, CurrentOf(e, p), p + 2) || SemInAt(e, p + 2, kHumanClasses)) return;
    CWord* head = LastHead(e, p);
    const char sem[2] = {static_cast<char>(CodeOf(e, head, 'n', kPosSemanticClass)), '\0'};
    // The semantic class of the last head is turned into a one-letter list for SemInAt; without a
    // class there is nothing to compare, so the loop ends.
    if (sem[0] == '\0' || !SemInAt(e, p + 2, sem)) return;
    if (!CanCoordinate(e, p, LastHeadOf(e, p), p + 2) && !BothDefiniteKinds(e, head, p + 2)) return;
    // The link has to be set before the join, while the noun can still be addressed as p+2.
    SetLinkAt(e, I16(p + 2), I16(p), LastHeadOf(e, p));
    if (!Join(e, p, p + 2, p)) return;
  }
}

}  // namespace

// --- Shared by the rules of pass D ---------------------------------------------------------

bool AgreesAsModifier(CEngine* e, int p, CWord* w, char cls, bool withPronoun) {
  // The current noun is asked first, then the last head, so a modifier may agree with a later noun
  // of a joined group although the current word does not match. A pronoun counts only where the
  // caller allows it.
  if (w == nullptr) return false;
  return (ClassAtIs(e, p, 'n') && AgreesWithWord(e, I16(p), 'n', w, cls, 0) != 0) ||
         (ClassIs(e, LastHead(e, p), 'n') && WordsAgree(e, LastHead(e, p), 'n', w, cls, 0) != 0) ||
         (withPronoun && ClassAtIs(e, p, 'm') && AgreesWithWord(e, I16(p), 'm', w, cls, 0) != 0);
}

bool ParticipleAgreesAt(CEngine* e, int p, int q, bool withPronoun) {
  // The first alternative of q is tested, not the current word; if it is missing, the null test in
  // IsParticipleWord makes the answer false.
  CWord* w = FirstAlt(e, q);
  return IsParticipleWord(e, w) && AgreesAsModifier(e, p, w, 'e', withPronoun);
}

bool PlainComplementAt(CEngine* e, int q, const char* code65, const char* code31) {
  // Shared test for the word behind the preposition: a noun or one of the listed pronouns that
  // does not open a clause. The two lists name noun codes that rule it out, and each rule passes
  // its own, D7 for instance "imh" and "c".
  return Exists(e, q) && IsClauseOpenerAt(e, I16(q)) == 0 &&
         (ClassAtIs(e, q, 'n') || HasInAt(e, q, 'm', 4, kComplementPronouns)) && GetNounCodeAt(e, I16(q), 9) != 'D' &&
         !HasInAt(e, q, 'n', 65, code65) && !HasInAt(e, q, 'n', 31, code31);
}

bool PronounSubjectBefore(CEngine* e, int p, int16_t k) {
  // A pronoun directly behind a verb it agrees with is taken as that verb's subject, which keeps
  // D7 from giving it a post-modifier.
  return CodeAt(e, p, 'm', 3) == 't' && InLevel(e, p - 1, k) && HasAt(e, p - 1, 'v', kPosVerbFamily, '3') &&
         TestSubjectVerbAgreement(e, I16(p), I16(p - 1)) != 0;
}

void MakeObjectPronoun(CEngine* e, int q) {
  if (ClassAtIs(e, q, 'm')) SetPronounForm(e, I16(q), 2);
}

void DropUngovernedReadings(CEngine* e, int q) {
  // The range covers the array's closing zero as well, hence the test for '\0' below. Each mark is
  // passed as a string of its own, so five separate drops are made.
  for (const char mark : kUngovernedMarks) {
    const char one[2] = {mark, '\0'};
    if (mark != '\0') SlotDropByShortCode(e, Slot(e, q), one, 0);
  }
}

bool InsertSilentPreposition(CEngine* e, int q, const CWord* source, bool capitals, bool ownWordId) {
  // The template covers only the first positions: the rest of the copied
  // code is cleared first, so no mark of the source word survives.
  static constexpr char kTemplate[] = "p000000000          ";
  static_assert(sizeof kTemplate - 1 == 20);
  // On false nothing after the insertion has run, so the caller must not treat q as the silent
  // preposition.
  if (source == nullptr || InsertWordAt(e, I16(q), source) == 0) return false;
  CWord* w = At(e, q);
  for (int j = 0; j < w->homonyms.Count(); ++j) std::memset(w->homonyms.GetAt(j)->grammarCode, '0', kGrammarCodeSize);
  // The template comes before code 20, because SetCodeOfClassAt addresses a reading of class 'p'
  // and the word has one only once the template is written.
  SetGrammarCodeAt(e, I16(q), kTemplate, 20);
  SetCodeOfClassAt(e, I16(q), 'p', 20, 'R');
  SetTranslationAt(e, I16(q), PhraseTextOf(PhraseText::kSilent));
  w->enclosureMark = ' ';
  if (!capitals) w->caseMark = '0';
  int32_t id = 0;
  // If no new id can be had, the word keeps the id it was inserted with and the call still
  // succeeds.
  if (ownWordId && e->wordInfo.AddWord(&id) != 0) {
    w->wordId = id;
    e->wordInfo.SetFlag(id);
    e->wordInfo.SetSlotChar(id, 1, 1);
  }
  return true;
}

void AbsorbRepeatedPrepositions(CEngine* e, int p, int16_t k, char l, char code, bool coordinate) {
  // Each turn folds one more coordinated complement into p, which brings the next coordinator to
  // p+1. With p = 4, a coordinator at 5, the same preposition at 6 and a noun at 7, positions 4 to
  // 7 become 4. The guard asks for p+3 even for the shapes that end at p+2.
  while (InLevel(e, p + 3, k) && IsCoordinatorAt(e, p + 1)) {
    int end = 0;
    if (CodeAt(e, p + 2, 'p', 3) == static_cast<unsigned char>(l) && ClassAtIs(e, p + 3, 'n')) {
      TranslatePrepositionAfterGovernor(e, I16(p + 2), 0, code);
      end = p + 3;
    } else if (InLevel(e, p + 4, k) && ClassAtIs(e, p + 2, 'd') && CodeAt(e, p + 3, 'p', 3) == static_cast<unsigned char>(l) &&
               ClassAtIs(e, p + 4, 'n')) {
      TranslatePrepositionAfterGovernor(e, I16(p + 3), 0, code);
      end = p + 4;
    } else if (l == 'y' && ClassAtIs(e, p + 2, 'n')) {
      end = p + 2;
    } else if (coordinate && ClassAtIs(e, p + 2, 'n') && CanCoordinate(e, p, LastHeadOf(e, p), p + 2) &&
               !(CanCoordinate(e, p, CurrentOf(e, p), p + 2) && SameSemanticClass(e, LastHead(e, p), At(e, p + 2)) == 0 &&
                 SameSemanticClass(e, At(e, p), At(e, p + 2)) != 0)) {
      SetLinkAt(e, I16(p + 2), I16(p), LastHeadOf(e, p));
      if (!Join(e, p, p + 2, p)) return;
      continue;
    } else {
      return;
    }
    MakeObjectPronoun(e, end);
    // A refused join must end the loop, as the same words would otherwise be tested again without
    // end.
    if (!Join(e, p, end, p)) return;
  }
}

PhraseStep AttachPostModifier(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  // Callers first bring the words into the shape noun p, modifier p+1, preposition p+2, complement
  // p+3; every offset below relies on it.
  if (!Exists(e, p + 3)) return PhraseStep::kNextRule;
  s.postModifierAttached = true;
  KeepModifierReadings(e, p);
  UnifyWithModifier(e, p);
  // Read now because the join further down takes the preposition into p, while the search for
  // repeated prepositions still needs its letter.
  const char l = static_cast<char>(CodeAt(e, p + 2, 'p', 3));
  s.packedCopy = FindModifierFrame(e, p, k);
  const PackedGovernment g = s.packedCopy;
  DropUngovernedReadings(e, p + 1);
  TranslatePrepositionAfterGovernor(e, I16(p + 2), 0, g.subCode);
  KeepNounReadingWithCode32AtAllAlts(e, I16(p + 3), g.featureLetter);
  RunDropMarkedReadingsAt(e, I16(p + 1));
  int16_t scratch = I16(p + 3);
  RunTranslateTimePrepositions(e, k, scratch);
  MakeObjectPronoun(e, p + 3);
  // From here p+1 is the word that followed the complement. All work on the modifier, preposition
  // and complement has to be done before this call, and the two calls after it extend the group to
  // the right.
  JoinRelativeComplement(e, I16(p));
  AbsorbRepeatedPrepositions(e, p, k, l, g.subCode, true);
  JoinCoordinatedGroupNouns(e, p, k);
  // The grown group is examined again from the first rule, so a further modifier behind a comma or
  // conjunction can attach to it.
  return PhraseStep::kSamePosition;
}

// --- D1 to D7 ---------------------------------------------------------------------------------

namespace {

bool HeadAtEnd(CEngine* e, int p) { return CurrentOf(e, p) == LastHeadOf(e, p); }
bool NounOrPronounOfOneClass(CEngine* e, int p) {
  return (ClassAtIs(e, p, 'n') || ClassAtIs(e, p, 'm')) && HasSingleClassAt(e, I16(p)) != 0;
}
// The noun position already ends in a comma or conjunction and a modifier.
bool EndsInCoordinatedModifier(CEngine* e, int p) {
  const int n = AltCount(e, p);
  // Noun, separator and modifier are the least that can match, and the bound also keeps n - 2 a
  // valid index.
  if (n < 3) return false;
  CWord* last = LastAlt(e, p);
  const char before = ClassOf(AltOf(e, p, n - 2));
  return (ClassOf(last) == 'a' || IsParticipleWord(e, last)) && (before == ',' || before == 'c');
}

}  // namespace

// D1. Two nouns of the same code 31 behind a separator.
PhraseStep JoinSameKindNouns(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (!ClassAtIs(e, p, 'n') || HasAt(e, p, 'n', 31, '0') || !Exists(e, p + 2) || !SeparatorAt(e, p + 1) ||
      !ClassAtIs(e, p + 2, 'n'))
    return PhraseStep::kNextRule;
  const char c31 = static_cast<char>(CodeAt(e, p + 2, 'n', 31));
  // Both nouns must have their current word at the last head, or both before it. Current 0 with
  // last head 0 does not match current 0 with last head 2, and a current word behind the last head
  // fails too.
  const bool sameHeads = HeadAtEnd(e, p) == HeadAtEnd(e, p + 2) &&
                         (HeadAtEnd(e, p) || (CurrentOf(e, p) < LastHeadOf(e, p) && CurrentOf(e, p + 2) < LastHeadOf(e, p + 2)));
  // A blank code 31 is no code, as '0' is.
  if (c31 == '\0' || c31 == ' ' || !HasAt(e, p, 'n', 31, c31) || !sameHeads) return PhraseStep::kNextRule;
  SetLinkAt(e, I16(p + 2), I16(p), CurrentOf(e, p));
  Join(e, p, p + 2, p + 2);
  // The later rules go on at the same cursor, with the joined nouns now standing at p.
  return PhraseStep::kNextRule;
}

// D2. A modifier after a comma, or after a conjunction once a modifier is
// attached, takes its complement.
PhraseStep AttachModifierAfterSeparator(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  // The second test below wants a comma or a conjunction at p+1.
  if (!IsCommaAt(e, p + 1) && !ClassAtIs(e, p + 1, 'c')) return PhraseStep::kNextRule;
  if (!InLevel(e, p + 4, k) || !NounOrPronounOfOneClass(e, p)) return PhraseStep::kNextRule;
  // A comma is enough by itself; a conjunction needs proof that p already carries a modifier,
  // either the flag or a separator and modifier at the end of the position.
  if (!IsCommaAt(e, p + 1) && !(ClassAtIs(e, p + 1, 'c') && (s.postModifierAttached || EndsInCoordinatedModifier(e, p))))
    return PhraseStep::kNextRule;
  const bool modifier = ParticipleAgreesAt(e, p, p + 2, true) ||
                        (ClassAtIs(e, p + 2, 'a') && AgreesAsModifier(e, p, At(e, p + 2), 'a', true));
  if (!modifier || !ClassAtIs(e, p + 3, 'p') || !PlainComplementAt(e, p + 4, "imh", "c")) return PhraseStep::kNextRule;
  SetCodeOfClassAt(e, I16(p), 'n', 404, ',');
  // Takes the separator into p to give AttachPostModifier its shape: noun 3, comma 4, participle
  // 5, preposition 6, complement 7 become noun 3, participle 4, preposition 5, complement 6.
  MergePositions(e, I16(p), I16(p + 1));
  return AttachPostModifier(e, s, k);
}

// D3. Comma, conjunction, participle and adverb after an attached modifier.
PhraseStep JoinCoordinatedParticiple(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p + 6, k) || !NounOrPronounOfOneClass(e, p) || !s.postModifierAttached || !IsCommaAt(e, p + 1) ||
      !ClassAtIs(e, p + 2, 'c') || !IsParticipleWord(e, FirstAlt(e, p + 3)) || !ClassAtIs(e, p + 4, 'd') ||
      !ClassAtIs(e, p + 5, 'p') || IsClauseOpenerAt(e, I16(p + 6)) != 0)
    return PhraseStep::kNextRule;
  const bool complement = ClassAtIs(e, p + 6, 'n') || HasInAt(e, p + 6, 'm', 4, kComplementPronouns) ||
                          WordIsInfinitive(e, FirstAlt(e, p + 6)) != 0;
  if (!complement || GetNounCodeAt(e, I16(p + 6), 9) == 'D' || HasInAt(e, p + 6, 'n', 65, "ih") || HasAt(e, p + 6, 'n', 31, 'c'))
    return PhraseStep::kNextRule;
  SetCodeOfClassAt(e, I16(p), 'n', 404, ',');
  // Two merges at p take in the comma and then the conjunction that has moved up to p+1; the third
  // joins the adverb to the participle. Seven positions become four, the shape D7 looks for, and
  // D7 is also where the participle's agreement is tested.
  MergePositions(e, I16(p), I16(p + 1));
  MergePositions(e, I16(p), I16(p + 1));
  MergePositions(e, I16(p + 1), I16(p + 2));
  return PhraseStep::kNextRule;
}

// D4 and D5. An adverb after (D4) or before (D5) the agreeing participle
// joins it, and the participle takes its complement.
PhraseStep AttachParticipleWithAdverb(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  // Five positions are required because one is lost when the adverb joins the participle, and the
  // complement must then stand at p+3. Pronouns are not accepted as heads here.
  if (!InLevel(e, p + 4, k) || !ClassAtIs(e, p, 'n') || !ClassAtIs(e, p + 3, 'p')) return PhraseStep::kNextRule;
  if (ClassAtIs(e, p + 2, 'd') && ParticipleAgreesAt(e, p, p + 1, false) && PlainComplementAt(e, p + 4, "m", "") &&
      !HasAt(e, p + 4, 'n', kPosSecondSemantic, 'q')) {
    MergePositions(e, I16(p + 1), I16(p + 2));
    return AttachPostModifier(e, s, k);
  }
  if (ClassAtIs(e, p + 1, 'd') && ParticipleAgreesAt(e, p, p + 2, false) && PlainComplementAt(e, p + 4, "im", "")) {
    Join(e, p + 1, p + 2, p + 2);
    return AttachPostModifier(e, s, k);
  }
  return PhraseStep::kNextRule;
}

// D6. Noun with an adjective, separator, agreeing participle.
PhraseStep AttachParticipleAfterAdjective(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  CWord* last = LastAlt(e, p);
  CWord* w = FirstAlt(e, p + 2);
  // Agreement is tested against the adjective that ends the position, not against the noun. The
  // participle test precedes WordsAgree, so a null w never reaches that call.
  if (ClassOf(last) != 'a' || !SeparatorAt(e, p + 1) || !InLevel(e, p + 4, k) || !ClassAtIs(e, p, 'n') ||
      !IsParticipleWord(e, w) || WordsAgree(e, last, 'a', w, 'e', 0) == 0 || !ClassAtIs(e, p + 3, 'p') ||
      !PlainComplementAt(e, p + 4, "im", ""))
    return PhraseStep::kNextRule;
  // Unlike D2, the separator goes with the participle, not into the noun's position.
  Join(e, p + 1, p + 2, p + 2);
  return AttachPostModifier(e, s, k);
}

// The general branch: the flag of an attached post-modifier is cleared
// before D7 and the rules after it.
PhraseStep EnterGeneralBranch(CEngine*, PhraseScanState& s, int16_t) {
  // D2 and D3 read the flag before this point. When D7 attaches a modifier it sets the flag again
  // and asks for the same position, so D2 and D3 see it on the next examination.
  s.postModifierAttached = false;
  return PhraseStep::kNextRule;
}

// D7. Noun or pronoun, agreeing participle, preposition, plain complement.
PhraseStep AttachParticipleComplement(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!(ClassAtIs(e, p, 'n') || ClassAtIs(e, p, 'm')) || !InLevel(e, p + 3, k) || !ParticipleAgreesAt(e, p, p + 1, true) ||
      !ClassAtIs(e, p + 2, 'p') || !PlainComplementAt(e, p + 3, "imh", "c"))
    return PhraseStep::kNextRule;
  // A noun of code 32 'q' before a geographic complement is left to the other rules, even when the
  // participle agrees.
  if (HasAt(e, p, 'n', kPosSecondSemantic, 'q') && HasInAt(e, p + 3, 'n', kPosSecondSemantic, kGeographicNameCodes)) return PhraseStep::kNextRule;
  if (PronounSubjectBefore(e, p, k)) return PhraseStep::kNextRule;
  return AttachPostModifier(e, s, k);
}

}  // namespace phrase

}  // namespace es_en

// Complement steps of the clause transfer: the English preposition of a
// complement comes from a complement slot, the object, the candidate group
// or a governor found leftwards; coordinated complements share one
// government.
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/clause/phrase_services.h"
#include "engine/spanish_english/core/article_words.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/valency/clause_transfer.h"
#include "engine/spanish_english/valency/clause_transfer_internal.h"
#include "engine/spanish_english/valency/government_search.h"

namespace es_en {

namespace clause_transfer {

namespace {

bool Separator(CEngine* e, int p) { return Valid(e, p) && IsSeparatorAt(e, I16(p)) != 0; }
// Both positions are checked before CanBeCoordinated sees them, so callers may pass V - 3 or V - 4
// near the start of the sentence and simply get false.
bool Coordinated(CEngine* e, int a, int b) {
  return Valid(e, a) && Valid(e, b) && CanBeCoordinated(e, I16(a), I16(b)) != 0;
}
bool CodeQ(CEngine* e, CWord* w) { return Has(e, w, 'n', kPosSecondSemantic, 'q'); }
bool CodeD(CEngine* e, CWord* w) { return Has(e, w, 'n', 9, 'D'); }

// The noun-preposition frame of the alternative at V's second index for the
// preposition before V.
GovernmentFrame NounPrepFrame(CTransferPass& t) {
  // Value-initialised, so subCode stays 0 when there is no second alternative or no valid position
  // before V; callers read subCode 0 as "no frame".
  GovernmentFrame f{};
  CWord* second = GetSecondaryAltAt(t.e, t.V);
  if (second != nullptr && Valid(t.e, t.V - 1)) GetNounPrepFrame(t.e, &f, I16(t.V - 1), second);
  return f;
}

bool HasNounFrameOfKind(const CHomonym* h, char kind) {
  // A zero govCode ends the table early, so entries behind it do not count.
  for (int i = 0; h->nounFrames != nullptr && i < kNounFrameEntries && h->nounFrames[i].govCode != 0; ++i)
    if (h->nounFrames[i].govCode == kind) return true;
  return false;
}

// In every alternative with a reading framed for the class, the readings
// without such a frame go (never the last).
void KeepFramedReadings(CEngine* e, int v, char kind) {
  // An alternative without any framed reading is left whole. Otherwise readings go from the back,
  // so a removal does not shift the indexes still to be visited: of unframed, framed, unframed,
  // index 2 goes, 1 stays, 0 goes.
  for (int a = 0; a < AltCount(e, v); ++a) {
    CHomonymList& list = Alt(e, v, a)->homonyms;
    bool framed = false;
    for (int j = 0; j < list.Count() && !framed; ++j) framed = HasNounFrameOfKind(list.GetAt(j), kind);
    for (int j = list.Count() - 1; framed && j >= 0 && list.Count() > 1; --j)
      if (!HasNounFrameOfKind(list.GetAt(j), kind)) list.RemoveAt(j);
  }
}

// The forget rule: a government survives from one complement to the next
// only across a separator, from a complement that can be coordinated.
bool KeepsMemory(CTransferPass& t) {
  CEngine* e = t.e;
  // q is the left edge of the complement, its preposition if it has one. With V = 7 and a
  // preposition at 6, the separator is expected at 5 and the earlier complement at 4; without a
  // preposition they are expected at 6 and 5.
  const int q = t.InLevel(t.V - 1) && IsPrep(e, t.V - 1) ? t.V - 1 : t.V;
  if (!t.InLevel(q - 2) || !Separator(e, q - 1)) return false;
  if (t.InLevel(q - 1) && IsConjunctionAt(e, I16(q - 1)) != 0 && GetConjunctionCode3At(e, I16(q - 1)) == '3')
    return false;
  // Only a noun at q - 2 has to pass the coordination test. If it fails, the memory still survives
  // when that noun follows a preposition that opens the sentence clause.
  if (IsNounAt(e, I16(q - 2)) != 0 && !Coordinated(e, t.V, q - 2))
    return t.InLevel(q - 3) && q - 3 == e->sentenceClauseStart && IsPrep(e, q - 3);
  return true;
}

// One government look-up; a found frame becomes the remembered one.
bool Look(CTransferPass& t, CWord* w, char cls) {
  // A null word counts as "not found", so callers can pass the result of LastAlt or Alt unchecked.
  if (w == nullptr) return false;
  GovernmentFrame f{};
  GetGovernment(t.e, &f, w, cls, I16(t.V - 1), 0);
  // The memory is overwritten only on success; a failed look-up leaves its govCode in place for
  // the next try.
  if (f.subCode == 0) return false;
  t.memory = f;
  return true;
}

// subCode alone decides whether a government is remembered, which is why GovernorSearch clears
// just that field to start afresh.
bool Found(const CTransferPass& t) { return t.memory.subCode != 0; }
// Counts as found without a frame: govCode and govValue keep what they held before.
void SetBy(CTransferPass& t) { t.memory.subCode = static_cast<char>(0xA1); }

// Where the search stands: G is the position being examined, A the index of the alternative in
// that slot that governs. Both go to TranslatePrepositionForGovernor once something is found.
struct CGovernor {
  int16_t G;
  int16_t A;
};

bool NounGovernmentWanted(CTransferPass& t) {
  CEngine* e = t.e;
  // A word that is not adverbial always lets a noun govern it; the two tests below are the
  // exceptions for adverbial words.
  if (TestAdverbialWord(e, t.V, t.k) == 0) return true;
  CWord* w = WordAt(e, t.V);
  if (CodeQ(e, w) && t.InLevel(t.V + 2) && PrepClassAt(e, t.V + 1) == 'd' && IsNounAt(e, I16(t.V + 2)) != 0 &&
      !CodeD(e, w))
    return true;
  CWordSlot* s = Slot(e, t.V);
  CWord* second = GetSecondaryAltAt(e, t.V);
  // The second exception needs a slot with alternatives beyond its second index, where a q noun
  // stands at second and a noun without q at third.
  if (s == nullptr || second == nullptr || !CodeQ(e, second) || s->second >= s->third) return false;
  CWord* third = Alt(e, t.V, s->third);
  return IsClass(e, third, 'n') && !CodeQ(e, third) && !CodeD(e, second);
}

// One position of the leftward search.
void LookAt(CTransferPass& t, CGovernor& g, char k) {
  CEngine* e = t.e;
  CWord* w = WordAt(e, g.G);
  CWord* last = LastAlt(e, g.G);
  const bool q = CodeQ(e, WordAt(e, t.V));
  // The one look-up here that moves g.A off its start value: with two alternatives in the slot, A
  // becomes 1. It needs no Found test because GovernorSearch calls in only while nothing is found;
  // the later look-ups have one, so the first success wins and their order is their priority.
  if ((IsNounAt(e, g.G) != 0 || IsPronounAt(e, g.G) != 0) && IsClass(e, last, 'a') && Look(t, last, 'a'))
    g.A = I16(AltCount(e, g.G) - 1);
  if (!Found(t) && IsNounAt(e, g.G) != 0 && NounGovernmentWanted(t)) Look(t, w, 'n');
  if (!Found(t) && IsAdjectiveAt(e, g.G) != 0) Look(t, w, 'a');
  if (!Found(t) && !q &&
      (IsParticipleAtAlt(e, g.G, 0) != 0 || (IsClass(e, Alt(e, g.G, 0), 'p') && IsParticipleAtAlt(e, g.G, 1) != 0))) {
    // For class 'o' a participle governs even without a frame of its own; SetBy then ends the
    // search here.
    if (!Look(t, w, 'v') && k == 'o') SetBy(t);
  }
  if (!Found(t) && IsAdverbAt(e, g.G) != 0) Look(t, w, 'd');
  // A participle with an adverb between it and the preposition. On the first step g.G is V - 2, so
  // the participle at g.G - 1 is the word at V - 3.
  if (!Found(t) && Valid(e, g.G - 1) && IsParticipleAtAlt(e, I16(g.G - 1), 0) != 0 && IsAdverbAt(e, g.G) != 0 &&
      !q && Valid(e, t.V - 3)) {
    GovernmentFrame f{};
    GetGovernmentForNextPrep(e, &f, I16(t.V - 3), 'v');
    if (f.subCode != 0)
      t.memory = f;
    else if (k == 'o')
      SetBy(t);
  }
}

bool NominalModifier(CEngine* e, int p) {
  return IsNounAt(e, I16(p)) != 0 || IsAdjectiveAt(e, I16(p)) != 0 || IsAdverbAt(e, I16(p)) != 0 ||
         IsParticipleAt(e, I16(p)) != 0;
}

// The next position to the left, or false to stop.
bool StepLeft(CTransferPass& t, CGovernor& g) {
  CEngine* e = t.e;
  const bool q = CodeQ(e, WordAt(e, g.G));
  // Tried before the direct neighbour: a q noun with its own preposition is passed over as a pair,
  // so G drops by two to the word they modify. Each successful step lowers G, so the search cannot
  // circle.
  if (q && Valid(e, g.G - 2) && IsPrep(e, g.G - 1) && NominalModifier(e, g.G - 2)) {
    g.G = I16(g.G - 2);
    return true;
  }
  if (q && Valid(e, g.G - 1) && NominalModifier(e, g.G - 1)) {
    g.G = I16(g.G - 1);
    return true;
  }
  // From a comma the search jumps over the stretch back to the previous comma. With commas at 9
  // and 6, p starts at 7, finds 6, and G becomes 5. Without an earlier comma, or with nothing of
  // the level before it, the search stops.
  if (t.InLevel(g.G) && ClassAt(e, g.G) == ',') {
    for (int p = g.G - 2; t.InLevel(p); --p) {
      if (ClassAt(e, p) != ',') continue;
      if (!t.InLevel(p - 1)) return false;
      g.G = I16(p - 1);
      return true;
    }
  }
  return false;
}

void EntryGovernors(CTransferPass& t, CGovernor& g) {
  CEngine* e = t.e;
  const int16_t b = e->selectedValencyB[t.k].argumentPos, a = e->selectedValencyA[t.k].argumentPos;
  // Fallback after the leftward search: the level's selected valency entries, provided they lie
  // left of V. B is tried as a noun, then A as an adjective and as a verb.
  if (!Found(t) && Valid(e, b) && b < t.V && Look(t, WordAt(e, b), 'n')) g = {b, 0};
  if (!Found(t) && Valid(e, a) && a < t.V && (Look(t, WordAt(e, a), 'a') || Look(t, WordAt(e, a), 'v'))) g = {a, 0};
  const int16_t n = I16(t.V - 2);
  CWordSlot* s = Slot(e, n);
  if (Found(t) || !t.InLevel(n) || IsNounAt(e, n) == 0 || s == nullptr || s->second >= s->third) return;
  const int16_t adjective = TestGroupAlternatives(e, n, s->second);
  if (IsClass(e, Alt(e, n, adjective), 'a') && Look(t, Alt(e, n, adjective), 'a')) {
    g = {n, adjective};
    return;
  }
  // Looks for a preposition alternative with an adjective just before it; left must be at least 1
  // so that left - 1 is a valid index.
  const int16_t left = ScanModifiersLeft(e, n, s->third);
  if (left >= 1 && IsClass(e, Alt(e, n, left), 'p') && IsClass(e, Alt(e, n, left - 1), 'a') &&
      Look(t, Alt(e, n, left - 1), 'a'))
    g = {n, I16(left - 1)};
}

// "como" rendered "as" gives its bare singular count noun "a"/"an" (works as a
// server, was as server).
void RoleArticle(CTransferPass& t, char code) {
  // Plain char may be signed, and then 0xE6 is held as -26; the cast makes it 230 again so that
  // the comparison can match.
  if (static_cast<unsigned char>(code) == 0xE6 && PrepClassAt(t.e, t.V - 1) == 'x') InsertBareNounArticle(t.e, t.V);
}

// A quote or a name in the slot at v: the group names an instance ("como
// arranque PXE", "como" before a quoted "permiso denegado").
bool QuotesOrNames(CEngine* e, int v) {
  for (int a = 0; a < AltCount(e, v); ++a) {
    CWord* w = Alt(e, v, a);
    if (w != nullptr && (IsClass(e, w, '"') || w->enclosureMark == '"' || WordGetCode1(e, w) == 'U')) return true;
  }
  return false;
}

// "como" right after the predicate, a verb that takes no object: what
// follows is compared, not a role (Duerme como ni\xA4o: like a child).
bool ComparesWithIntransitiveVerb(CTransferPass& t) {
  // The preposition stands at V - 1, so "right after the predicate" means the predicate is at V -
  // 2.
  const int v = t.V - 2;
  return t.InLevel(v) && v == t.e->predicate[t.k] && FirstOf(t.e, LastAlt(t.e, v), 'v', 14) == 'a';
}

// "como" that nothing governs, before a bare singular count noun, is "as"
// and the noun gets "a"/"an" (Como ejemplo: As an example; su estado como
// referencia: its status as a reference); in a comparison it stays "like".
void UngovernedRole(CTransferPass& t) {
  // InsertBareNounArticle is called for its effect as well as its result, so the order matters.
  // Quotes and names leave before any article is added, while after an intransitive verb the
  // article is already in and only the change to "as" is skipped.
  if (!t.InLevel(t.V - 1) || PrepClassAt(t.e, t.V - 1) != 'x' || QuotesOrNames(t.e, t.V) ||
      InsertBareNounArticle(t.e, t.V) == 0 || ComparesWithIntransitiveVerb(t))
    return;
  TranslatePrepositionAt(t.e, I16(t.V - 1), static_cast<char>(0xE6), 0);
}

void GovernorSearch(CTransferPass& t) {
  CEngine* e = t.e;
  const char k = static_cast<char>(PrepClassAt(e, t.V - 1));
  // The memory holds only for a coordinated complement with the same preposition class. With V =
  // 8, the preposition is at 7, the separator at 6, and the memory must have been used for the
  // complement at 5.
  if (!(t.InLevel(t.V - 3) && Separator(e, t.V - 2) && t.memoryPos == t.V - 3 && t.memory.govCode == k)) {
    t.memory.subCode = 0;
    t.memory.govCode = k;
  }
  if (!Found(t) && k != '0') {
    const GovernmentFrame f = NounPrepFrame(t);
    if (f.subCode != 0) {
      t.memory = f;
      // A frame with digit 1 gives way to a participle before the preposition if the class is 'o'
      // or the participle has a government of its own. Clearing subCode lets the leftward search
      // run; only a frame that survives narrows the readings below.
      if (FrameDigit(f) == 1 && Valid(e, t.V - 2) && IsClassAt(e, t.V - 2, 'v') && IsParticipleAt(e, I16(t.V - 2))) {
        GovernmentFrame p{};
        GetGovernment(e, &p, LastAlt(e, t.V - 2), 'e', I16(t.V - 1), 0);
        if (k == 'o' || p.subCode != 0) t.memory.subCode = 0;
      }
      if (Found(t)) {
        KeepFramedReadings(e, t.V, k);
        KeepHomonymsForPrepositionClassAt(e, t.V, k);
      }
    }
  }
  CGovernor g{I16(t.V - 2), 0};
  // Starts at V - 2, beyond the preposition, and is skipped when a government was kept or V's own
  // frame supplied one. The guard caps the steps at the sentence length.
  for (int guard = 0; Valid(e, g.G) && !Found(t) && guard <= e->sentence->Count(); ++guard) {
    LookAt(t, g, k);
    if (Found(t) || !StepLeft(t, g)) break;
  }
  EntryGovernors(t, g);
  if (IsPronounAt(e, t.V) != 0) SetPronounForm(e, t.V, 2);
  // Asked afresh, because Found does not tell whose government it is: V may have its own frame
  // while the memory comes from a participle or an earlier complement.
  const bool ownFrame = t.InLevel(t.V - 1) && NounPrepFrame(t).subCode != 0;
  if (Found(t)) {
    if (ownFrame)
      RunStageHook(g_stageHooks.chooseEnglishPreposition, e, WordAt(e, t.V - 1), t.memory.subCode);
    else
      TranslatePrepositionForGovernor(e, I16(t.V - 1), g.G, g.A, t.memory.subCode);
    RoleArticle(t, t.memory.subCode);
  } else {
    RunTranslateTimePrepositions(e, t.k, t.V);
    UngovernedRole(t);
  }
  CHomonym* first = FirstHomonym(WordAt(e, t.V - 1));
  // With no governor, the value comes from the preposition's own first reading and is shared
  // within the slot. A governed complement shares the remembered value unless V has its own frame.
  if (!Found(t) && t.InLevel(t.V - 1) && first != nullptr) {
    t.memory.govValue = first->governments[0].govValue;
    ShareGovernmentValueInSlot(e, t.k, t.V, t.memory.govValue);
  } else if (!ownFrame) {
    ShareGovernmentValueInSlot(e, t.k, t.V, t.memory.govValue);
  }
  // The cast through unsigned char passes 0xA1 as 161; a signed char would widen to -95.
  RunStageHook(g_stageHooks.translateDirectionPreposition, e, t.V, t.memory.govValue, static_cast<int16_t>(static_cast<unsigned char>(t.memory.subCode)));
  RunClauseHookNoOp2(e, I16(t.V - 1), t.V, &t.memory.subCode);
}

// The closing rules of a complement whose preposition was translated here.
WordEnd Translated(CTransferPass& t, int16_t value, char code) {
  RunStageHook(g_stageHooks.translateDirectionPreposition, t.e, t.V, value, static_cast<int16_t>(static_cast<unsigned char>(code)));
  RunTranslateNotEvenNeither(t.e, t.V, t.k);
  return WordEnd::kDone;
}

// A "that" clause folded into V.
bool StartsWithThat(CEngine* e, int v) {
  CWord* first = Alt(e, v, 0);
  if (FirstTextIs(first, "that")) return true;
  return AltCount(e, v) > 1 && (FirstTextIs(first, "") || FirstTextIs(first, "@")) && FirstTextIs(Alt(e, v, 1), "that");
}

// 1: the word is finished; 0: go on with the next steps.
int ComplementSlots(CTransferPass& t) {
  CEngine* e = t.e;
  const int16_t before = I16(t.V - 1);
  if (!t.InLevel(before) || !IsPrep(e, before)) return 0;
  const int16_t cls = PrepClassAt(e, before);
  // The slots are read up to the first one without a valid word, so they have to be filled without
  // gaps.
  for (int m = 0; m < kComplementSlots && Valid(e, e->complements[t.k][m].word); ++m) {
    const GroupSlot& slot = e->complements[t.k][m];
    if (static_cast<unsigned char>(slot.govCode) != cls || slot.mark == '2' || slot.word > t.V) continue;
    const char c = slot.subCode;
    TranslatePrepositionAt(e, before, c, slot.govValue);
    RoleArticle(t, c);
    if (slot.featureLetter != 0 && slot.featureLetter != '0')
      WordKeepClassReadingWithCode(e, WordAt(e, t.V), 'n', kPosSecondSemantic, slot.featureLetter);
    // An English preposition does not normally take a "that" clause directly, so "the fact" is put
    // between them.
    if (c == 't' && RoleAt(e, t.V) == 'S' && StartsWithThat(e, t.V)) AddTranslationAt(e, before, "the fact", 1);
    if (IsPronounAt(e, t.V) != 0) SetPronounForm(e, t.V, 2);
    RunStageHook(g_stageHooks.translateDirectionPreposition, e, t.V, slot.govValue, static_cast<int16_t>(static_cast<unsigned char>(c)));
    // The hook gets the address of a copy, so the stored slot keeps its code.
    char code = c;
    RunClauseHookNoOp2(e, before, t.V, &code);
    // A slot whose word lies left of V still supplies the preposition, but only the slot's own
    // word is finished here; otherwise the caller goes on with its further steps.
    if (slot.word != t.V) return 0;
    SlotDropGovernmentMarks(e, t.V);
    RunTranslateNotEvenNeither(e, t.V, t.k);
    return 1;
  }
  return 0;
}

bool ObjectPrepositionA(CTransferPass& t) {
  CEngine* e = t.e;
  const int16_t before = I16(t.V - 1);
  if (HasObject(e, t.k, -1) == 0 || GetObjectWord(e, t.k, -1) >= t.V || !t.InLevel(before) ||
      PrepClassAt(e, before) != 'a' || IsNominalAt(e, t.V, t.k) == 0)
    return false;
  SetCodeAt(e, t.V, 409, 'A');
  // Entry B has precedence for restricting V's features. A is used when B is missing or linked to
  // the subject, and only if A is not so linked itself.
  const SelectedEntry a = SelectedA(e, t.k), b = SelectedB(e, t.k);
  if (Valid(e, b.word) && !b.subjectLink)
    RestrictFeaturesAt(e, t.V, b.word, 0);
  else if (Valid(e, a.word) && !a.subjectLink)
    RestrictFeaturesAt(e, t.V, a.word, 0);
  const GroupSlot& object = e->objects[t.k][0];
  const char c = object.subCode;
  // If these conditions fail, the preposition keeps its present translation, yet the closing rules
  // still run and the word counts as finished.
  if (c != 0 && IsPrep(e, before) &&
      (HasObjectWithCode(e, t.k, 'a', -1) != 0 || (FirstOf(e, WordAt(e, before), 'p', 20) == 'R' && object.govCode == 'A')))
    TranslatePrepositionAt(e, before, c, object.govValue);
  Translated(t, object.govValue, c);
  return true;
}

bool CandidateCoordination(CTransferPass& t) {
  CEngine* e = t.e;
  const GroupSlot& g = e->candidateGroup[t.k];
  const int v = t.V;
  if (!Valid(e, g.word) || !IsPrep(e, v - 1) || PrepClassAt(e, v - 1) != static_cast<unsigned char>(g.govCode))
    return false;
  // With V = 9 and its preposition at 8, near means a separator at 7 and the candidate at 6. In
  // the past case an adverb stands at 7, the separator at 6 and the candidate at 5.
  const bool near = g.word == v - 3 && Separator(e, v - 2) && Coordinated(e, v - 3, v);
  const bool past = g.word == v - 4 && Separator(e, v - 3) && IsAdverbAt(e, I16(v - 2)) != 0 && Coordinated(e, v - 4, v);
  if (!near && !past) return false;
  TranslatePrepositionAt(e, I16(v - 1), g.subCode, g.govValue);
  Translated(t, g.govValue, g.subCode);
  return true;
}

// A strong pronoun right after the verb that is not its subject is the
// object of a verb phrase that took its preposition in ("pensar en ellos":
// think about them; "acceder a ellos": access them).
bool AfterVerbPhrase(CEngine* e, int p) { return Valid(e, p) && IsVerbAt(e, I16(p)) != 0; }

}  // namespace

void ObjectPredicativeRole(CTransferPass& t) {
  CEngine* e = t.e;
  const int v = t.V, p = e->predicate[t.k];
  // Here V is "como" itself. With V = 5 the noun is at 4 and the predicate at 3, or at 2 when a
  // class 'a' preposition fills 3.
  const bool nounAfterVerb = p == v - 2 || (p == v - 3 && PrepClassAt(e, v - 2) == 'a');
  const bool afterObject =
      (nounAfterVerb && IsNounAt(e, I16(v - 1)) != 0) || IsObjectWord(e, t.k, I16(v - 1), -1) != 0;
  if (PrepClassAt(e, v) != 'x' || !afterObject || !t.InLevel(v + 1) ||
      (IsAdjectiveAt(e, I16(v + 1)) == 0 && IsParticipleAt(e, I16(v + 1)) == 0) ||
      HasVerbGovernmentAt(e, I16(p), 'x', 4, I16(v + 1)) == 0)
    return;
  TranslatePrepositionAt(e, I16(v), static_cast<char>(0xE6), 0);
}

WordEnd ComplementSteps(CTransferPass& t) {
  CEngine* e = t.e;
  const bool prepBefore = t.InLevel(t.V - 1) && IsPrep(e, t.V - 1);
  // Leaves before the memory is touched, so such a word neither forgets nor replaces the
  // remembered government.
  if (IsClass(e, Alt(e, t.V, 0), 'p') && !prepBefore) return WordEnd::kNominalClose;
  // Has to precede the steps below, since several of them read t.memory and would otherwise apply
  // the government of an unrelated complement.
  if (!KeepsMemory(t)) t.Forget();
  SlotDropEach(e, t.V, "\x10");
  if (ComplementSlots(t) != 0) return WordEnd::kDone;
  if (RoleAt(e, t.V) == 'S' && Valid(e, t.V - 1) && IsClassAt(e, t.V, 'p') && PredicateGovernsWithPrep(e, t.k, t.V) != 0)
    return WordEnd::kDone;
  CWord* first = Alt(e, t.V, 0);
  if (PrepClassAt(e, t.V - 1) == 'a' && first != nullptr && WordIsArticle(e, first) != 0 &&
      FirstOf(e, first, 't', 4) == 'o' && HasNounSemClassInAt(e, t.V, kAnimateClasses) != 0) {
    // Only subCode is set; the value passed on is whatever the memory still holds after the forget
    // rule.
    t.memory.subCode = 'l';
    TranslatePrepositionAt(e, I16(t.V - 1), 'l', t.memory.govValue);
    return Translated(t, t.memory.govValue, 'l');
  }
  if (ObjectPrepositionA(t) || CandidateCoordination(t)) return WordEnd::kDone;
  if (prepBefore) {
    GovernorSearch(t);
  } else if (!(RoleAt(e, t.V) == 'S' && IsPronounAt(e, t.V) == 0)) {
    RunTranslateSomeOnlyLater(e, t.k, t.V, static_cast<int16_t>(t.memory.govValue & 0xFF));
  }
  // GovernorSearch has already set the form of pronouns behind a preposition, so this covers only
  // those directly after a verb.
  if (!prepBefore && IsPronounAt(e, t.V) != 0 && RoleAt(e, t.V) != 'S' && t.InLevel(t.V - 1) &&
      AfterVerbPhrase(e, t.V - 1))
    SetPronounForm(e, t.V, 2);
  // The early returns above skip this, so memoryPos names the last complement that got this far.
  // GovernorSearch compares it with V - 3 before reusing the memory.
  t.memoryPos = t.V;
  return WordEnd::kNominalClose;
}

}  // namespace clause_transfer

void ShareGovernmentValueInSlot(CEngine* e, int16_t k, int16_t p, int16_t value) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  using namespace clause_transfer;
  // Starts at 2 because a separator must stand at i - 1. Going upwards lets a value travel on:
  // with separators at 1 and 3, the preposition at 2 may take the value from outside and the one
  // at 4, if of the same class, then copies it from 2.
  for (int i = 2; i < AltCount(e, p); ++i) {
    CWord* before = Alt(e, p, i - 1);
    CWord* w = Alt(e, p, i);
    if (!(WordIsSeparator(e, before) != 0 || WordGetCode(e, before, 20) == 'Q') || !IsClass(e, w, 'p')) continue;
    const int16_t cls = FirstOf(e, w, 'p', 3);
    CHomonym* target = FirstHomonym(w);
    bool shared = false;
    // The nearest earlier preposition of the same class wins; alternative 0 is not consulted.
    for (int j = i - 2; j >= 1 && !shared; --j) {
      CWord* like = Alt(e, p, j);
      if (FirstOf(e, like, 'p', 3) != cls || FirstHomonym(like) == nullptr) continue;
      target->governments[0].govValue = FirstHomonym(like)->governments[0].govValue;
      shared = true;
    }
    // Only when no alternative supplied a value does the preposition before the slot count, and it
    // must belong to the same clause level and match by class or by its code 6.
    if (shared || !Valid(e, p - 1) || IsWordInClause(e, I16(p - 1), k) == 0 || !IsPrep(e, p - 1)) continue;
    if (PrepClassAt(e, p - 1) == cls || GetPrepositionCode6At(e, I16(p - 1)) == cls) target->governments[0].govValue = value;
  }
}

}  // namespace es_en

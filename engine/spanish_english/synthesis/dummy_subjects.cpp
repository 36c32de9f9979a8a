// Dummy and impersonal subjects: the new subject word before the predicate,
// what the predicate's verb frame says of its complements ("like", gerunds,
// the infinitive's preposition, "if"), then the English verb form.
#include "engine/spanish_english/synthesis/dummy_subjects.h"

#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/synthesis/english_prepositions.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"

namespace es_en {

namespace {

// Puts a pronoun word in front of a clause's predicate and has the English verb form made to go
// with it. ChooseDummySubject works from the clause's verb frame: it adjusts clitic, complement
// and object code, inserts the subject, then synthesises the verb. TranslateImpersonalSubject goes
// the other way round, verb first and "they" or "one" last. Both work on the engine's per-level
// arrays, and since inserting or deleting a word shifts sentence positions, predicate[k] is read
// again after such an edit instead of being kept.
constexpr char kPronounTemplate[] = "m000000000         ";  // 19 letters and the NUL
constexpr char kPrepositionTemplate[] = "p000000000         ";
constexpr int16_t kThirdPerson = 4;
constexpr int16_t kImperative = 256;
constexpr int16_t kGerund = 1024;
// The letter of "to" in kEnglishPrepositionTable: a frame preposition with this letter leaves the
// infinitive its own leading "to".
constexpr unsigned char kKeepsTo = 0xE9;

int16_t I16(int v) { return static_cast<int16_t>(v); }
bool Valid(CEngine* e, int p) { return p >= 0 && p < INT16_MAX && IsValidPosition(e, I16(p)) != 0; }

// The verb frame of a clause, with the fields this pass reads, and where it
// came from so that a change is written back.
struct Frame {
  VerbPattern f{};
  void* source = nullptr;
  bool InUse() const { return f.inUse != 0; }
  char Dummy() const { return f.patternKind; }
  char ObjectCode() const { return f.objectMark; }
  char ComplementPrep() const { return f.prepLetter; }
  char ComplementSubCode() const { return f.complementSubCode; }
  uint8_t ComplementFlags() const { return f.complementFlags; }
  char InfinitivePrep() const { return f.objectLetter; }
  char EnglishPrep() const { return f.connectorLetter; }
  int32_t InfinitiveForm() const { return f.formMask; }
  char OpenerMark() const { return f.openerMark; }
  bool DropsClitic() const { return f.dropClitic != 0; }
  int16_t Predicate() const { return f.predicatePosition; }
  void SetObjectCode(char c) {
    f.objectMark = c;
    // The whole copy goes back over the stored frame, not just the changed field. Without a source
    // the change lives in this copy alone.
    if (source != nullptr) std::memcpy(source, &f, sizeof f);
  }
};

CHomonym* FirstReadingOfAlt(CEngine* e, int16_t p, int16_t alt) { return GetHomonymAtAlt(e, p, alt, 0); }

bool TakeFirstFrame(CHomonym* h, Frame* out) {
  // On failure *out stays as it was, so ChooseFrame can try one reading after another on the same
  // Frame.
  if (h == nullptr || h->verbFrames == nullptr) return false;
  std::memcpy(&out->f, &h->verbFrames[0], sizeof out->f);
  out->source = &h->verbFrames[0];
  return true;
}

// verbPattern[k] when in use; else the first frame of groupFirst's first
// reading; else, still not in use, that of the current alternative's.
Frame ChooseFrame(CEngine* e, int16_t k) {
  Frame fr;
  static_assert(sizeof(VerbPattern) == sizeof(e->verbPattern[k]));
  std::memcpy(&fr.f, &e->verbPattern[k], sizeof fr.f);
  fr.source = &e->verbPattern[k];
  if (fr.InUse()) return fr;
  // Forgets the unused pattern and its source, so that a later SetObjectCode cannot write into
  // verbPattern[k] when the frame came from a reading or from nowhere.
  fr = Frame{};
  const int16_t p = e->predicate[k];
  CWordSlot* slot = GetSlotAt(e, p);
  if (slot == nullptr) return fr;
  TakeFirstFrame(FirstReadingOfAlt(e, p, slot->second), &fr);
  if (!fr.InUse()) TakeFirstFrame(FirstReadingOfAlt(e, p, slot->current), &fr);
  return fr;
}

void ThirdPersonNotImperative(CEngine* e, int16_t k) {
  // Works on alternative 0 of the predicate, whichever alternative is current.
  CWord* first = GetWordAtAlt(e, e->predicate[k], 0);
  if (first == nullptr) return;
  RemoveVerbForm(e, first, kImperative);
  RestrictVerbPerson(e, first, kThirdPerson);
}

bool FirstFrameInUse(CHomonym* h) {
  return h != nullptr && h->verbFrames != nullptr && reinterpret_cast<const VerbPattern*>(h->verbFrames)->inUse != 0;
}

// The clitic before the predicate that English drops.
void DropClitic(CEngine* e, int16_t k) {
  const int16_t p = e->predicate[k];
  CWordSlot* slot = GetSlotAt(e, p);
  if (slot == nullptr) return;
  const CliticSlot& reflexive = FindReflexiveCliticSlot(e, k, -1);
  // Walks left from the predicate and stops at the first position outside the clause, so a clitic
  // beyond another clause's words is not reached.
  for (int i = p - 1; i >= 0 && Valid(e, i) && IsWordInClause(e, I16(i), k) != 0; --i) {
    if (HasPronounCode3At(e, I16(i), 'x') == 0) continue;
    const int16_t role = GetCodeAt(e, I16(i), 405);
    if (role == 'S' || role == 'A') continue;
    // Spares the reflexive clitic that belongs to the current alternative when that alternative
    // lies behind the group's first one and the first one has a frame of its own.
    if (FirstFrameInUse(FirstReadingOfAlt(e, p, slot->second)) && slot->second < slot->current &&
        reflexive.word == i && reflexive.predicateVariant == slot->current)
      continue;
    DeleteWordAt(e, I16(i));
    // At most one clitic goes. The return is needed because p and i were taken before the deletion
    // shifted the words.
    return;
  }
}

bool IsNominalComplementAt(CEngine* e, int q, int16_t k) {
  return Valid(e, q) && IsWordInClause(e, I16(q), k) != 0 &&
         (IsNounAt(e, I16(q)) != 0 || HasPronounCode4InAt(e, I16(q), "fhij") != 0) && TestAdverbialWord(e, I16(q), k) == 0;
}

void PrepositionalComplement(CEngine* e, int16_t k, const Frame& fr) {
  if (fr.ComplementPrep() == 0 || fr.OpenerMark() != 0) return;
  GroupSlot* empty = nullptr;
  for (GroupSlot& g : e->complements[k]) {
    // The first entry with govCode 0 ends the scan, so used entries must be packed at the front of
    // the array.
    if (g.govCode == 0) {
      empty = &g;
      break;
    }
    if (g.govCode == fr.ComplementPrep()) {
      if (fr.ComplementSubCode() != 0) {
        g.subCode = fr.ComplementSubCode();
        g.govFlags = fr.ComplementFlags();
      }
      return;
    }
  }
  // With the table full or no subordinate code in the frame there is nothing to record.
  if (empty == nullptr || fr.ComplementSubCode() == 0) return;
  const int16_t p = e->predicate[k];
  for (int i = p + 1; Valid(e, i) && IsWordInClause(e, I16(i), k) != 0; ++i) {
    if (IsPrepositionAt(e, I16(i)) == 0 || GetPrepositionCode3At(e, I16(i)) != static_cast<unsigned char>(fr.ComplementPrep()) ||
        !IsNominalComplementAt(e, i + 1, k))
      continue;
    empty->govCode = fr.ComplementPrep();
    empty->subCode = fr.ComplementSubCode();
    // The entry points at the noun or pronoun, not at its preposition: with the preposition at 5
    // it stores 6.
    empty->word = I16(i + 1);
    empty->govFlags = fr.ComplementFlags();
    return;
  }
}

// "like": the stem "lik" of verb paradigm 2 for a conditional of code130 'x'.
void LikeConstruction(CEngine* e, int16_t k, Frame& fr) {
  const int16_t p = e->predicate[k];
  CWordSlot* slot = GetSlotAt(e, p);
  if (slot == nullptr) return;
  CWord* first = GetWordAtAlt(e, p, slot->second);
  if (WordHasCode(e, first, 'v', kPosVerbFamily, 'x') == 0 || fr.InfinitivePrep() == 0 || fr.ObjectCode() == 0 ||
      WordHasVerbFeatureRow(e, GetWordAtAlt(e, p, 0), 3, 128, -1, 0, -1, 0) == 0)
    return;
  WordSetCodedTranslation(e, first, I16(g_flexHeader[17] + 2), 1, "lik");
  // Written through to the stored frame, so InsertFrameDummySubject, which chooses the frame
  // afresh, works with the new object code too.
  fr.SetObjectCode('<');
}

bool IsSeparatorLetter(CEngine* e, CWord* w) {
  const char c = WordGetClassLetter(e, w);
  // The test for 0 is needed because strchr finds the terminating NUL and would call a word
  // without a class a separator.
  return c != 0 && std::strchr(kSeparatorLetters, c) != nullptr;
}

void MakeGerund(CEngine* e, CWord* w) {
  ApplyVerbFeatureOp(e, w, 'x', 8, kGerund, -1, 0, -1, 0, -1, 0);
  SetWordObjectForm(e, w, 8);
}

void GerundChain(CEngine* e, int16_t p, CWordSlot* slot) {
  // Index at which an infinitive still counts as directly linked to the group's first alternative.
  // With second = 0, an adverb at 1 and an infinitive at 2, the adverb moves it from 1 to 2 and
  // the infinitive becomes a gerund.
  int expected = slot->second + 1;
  for (int j = slot->second + 1; j < slot->Count(); ++j) {
    CWord* w = slot->GetAt(j);
    if (WordIsInfinitive(e, w) != 0 && (j == expected || WordGetCode(e, w, 405) == 'I')) {
      MakeGerund(e, w);
      continue;
    }
    CWord* atE = expected > 0 ? slot->GetAt(expected) : nullptr;
    if (atE != nullptr && (WordIsAdverb(e, atE) != 0 || IsSeparatorLetter(e, w) || WordIsPreposition(e, atE) != 0))
      ++expected;
    else
      expected = -1;
  }
  (void)p;
}

void RemoveFixedFirstTranslations(CWord* w, bool onlyTo) {
  for (int h = 0; h < w->homonyms.Count(); ++h) {
    CHomonym* r = w->homonyms.GetAt(h);
    // A reading with a single translation is left alone, so that the removal cannot leave it
    // empty.
    if (r->Count() <= 1 || r->GetAt(0)->code != kFixedTextCode) continue;
    if (onlyTo && std::strcmp(r->GetAt(0)->text, "to") != 0) continue;
    r->RemoveTranslation(0);
  }
}

// The infinitive complements after the predicate (positions of role 'S').
void InfinitiveComplements(CEngine* e, int16_t k, const Frame& fr, int16_t x) {
  const int16_t p = e->predicate[k];
  CWordSlot* pslot = GetSlotAt(e, p);
  const unsigned char englishPrep = static_cast<unsigned char>(fr.EnglishPrep());
  for (int j = p + 1; j <= e->clauseEnd[k] && Valid(e, j); ++j) {
    // Of the positions after the predicate, those with role 'S' whose first alternative is a
    // separator are examined.
    if (GetRoleAt(e, I16(j)) != 'S' || !IsSeparatorLetter(e, GetWordAtAlt(e, I16(j), 0))) continue;
    CWordSlot* slot = GetSlotAt(e, I16(j));
    // Set by a foreign preposition or by an infinitive already handled, and cleared by the next
    // separator; so each stretch between separators has at most one infinitive treated.
    bool blocked = false;
    for (int a = 0; a < slot->Count(); ++a) {
      CWord* w = slot->GetAt(a);
      if (IsSeparatorLetter(e, w)) {
        blocked = false;
        continue;
      }
      // A preposition passes when its letter is the one the frame names for the infinitive, or
      // when it bears 'R' at position 20, the mark given below to prepositions inserted here.
      if (WordIsPreposition(e, w) != 0 && WordGetCodeOfClass(e, w, 'p', 3) != static_cast<unsigned char>(fr.InfinitivePrep()) &&
          WordGetCodeOfClass(e, w, 'p', 20) != 'R') {
        blocked = true;
        continue;
      }
      if (blocked || WordIsInfinitive(e, w) == 0) continue;
      if (fr.InfinitiveForm() == kGerund) {
        WordSetCodeOfClass(e, w, 'v', 11, '+');
        MakeGerund(e, w);
      }
      CWord* before = a > 0 ? slot->GetAt(a - 1) : nullptr;
      CWord* beforeX = pslot != nullptr && x >= 2 ? pslot->GetAt(x - 1) : nullptr;
      // Both the predicate's own infinitive and this one already have a preposition, so no new one
      // is inserted; one of the existing pair is retranslated instead.
      if (beforeX != nullptr && WordIsPreposition(e, beforeX) != 0 && englishPrep != 0 && before != nullptr &&
          WordIsPreposition(e, before) != 0 &&
          WordGetCodeOfClass(e, before, 'p', 3) == static_cast<unsigned char>(fr.InfinitivePrep())) {
        if (WordGetCodeOfClass(e, before, 'p', 20) == 'R') {
          WordSetTranslation(e, before, "@");
          // With the preposition silenced, a leading fixed "to" goes as well, unless the frame's
          // preposition is itself "to".
          if (englishPrep != kKeepsTo) RemoveFixedFirstTranslations(w, true);
        } else {
          TranslateFramePreposition(e, beforeX, fr.EnglishPrep());
        }
        WordSetCodeOfClass(e, pslot->GetAt(x), 'v', 25, 'n');
        blocked = true;
        continue;
      }
      RemoveFixedFirstTranslations(w, false);
      if (englishPrep != 0) {
        // The copy of the infinitive is turned into a preposition by overwriting its translation
        // and grammar code; the infinitive itself stays behind it.
        CWord* prep = new CWord(*w);
        WordSetTranslation(e, prep, "@");
        prep->SetGrammarCode(kPrepositionTemplate, sizeof kPrepositionTemplate);
        // Must be set before the translation call: ChooseEnglishPreposition adds no "not" to a
        // word marked 'R', and the copy may have inherited an 'N' at 413 from the verb.
        WordSetCodeOfClass(e, prep, 'p', 20, 'R');
        prep->enclosureMark = ' ';
        TranslateFramePreposition(e, prep, fr.EnglishPrep());
        WordSetCode(e, prep, 25, 'n');
        // The infinitive now sits at a + 1; stepping over it keeps the loop from meeting it again.
        if (InsertAlternative(e, I16(j), I16(a), prep) != 0) ++a;
      }
      blocked = true;
    }
  }
}

char DummyText(const Frame& fr, const char** text) {
  switch (fr.Dummy()) {
    case 'H': *text = "they"; break;
    case 'O': *text = "one"; break;
    case 'T': *text = "there"; break;
    default: *text = "it"; break;
  }
  return fr.Dummy();
}

bool OnlyPlural(CEngine* e, CWord* verb) {
  // A verb that has feature rows for both 1 and 2 is not plural-only and goes on to the frame's
  // choice.
  return WordHasVerbFeatureRow(e, verb, 1, 2, -1, 0, -1, 0) != 0 && WordHasVerbFeatureRow(e, verb, 1, 1, -1, 0, -1, 0) == 0;
}

// A new pronoun word before the predicate, holding a copy of `source`; it
// becomes the candidate. False (nothing moved) when the insert is refused.
bool InsertSubjectWord(CEngine* e, int16_t k, const CWord* source) {
  const int16_t p = e->predicate[k];
  // The new word takes position p and the predicate moves behind it: a predicate at 3 leaves the
  // pronoun at 3 and itself at 4.
  if (source == nullptr || InsertWordAt(e, p, source) == 0) return false;
  e->candidateGroup[k].word = p;
  // The inserted word is a copy of a verb alternative, so its grammar code has to be replaced
  // before pronoun codes can be set on it.
  SetGrammarCodeAt(e, p, kPronounTemplate, I16(sizeof kPronounTemplate));
  SetCodeOfClassAt(e, p, 'm', 4, 'a');
  return true;
}

}  // namespace

int16_t InsertFrameDummySubject(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS || !Valid(e, e->predicate[k])) return 0;
  const int16_t oldP = e->predicate[k];
  // Noted before the insert, which shifts positions; the clause start is then set back to the
  // dummy so that the new subject belongs to the clause.
  const bool startsWithPredicate = e->clauseStart[k] == oldP;
  if (!InsertSubjectWord(e, k, GetWordAtAlt(e, oldP, 0))) return 0;
  const int16_t dummy = oldP;
  SetCodeOfClassAt(e, dummy, 'm', 3, 'Z');
  if (startsWithPredicate) e->clauseStart[k] = dummy;
  const int16_t p = e->predicate[k];
  CWord* verb = GetWordAtAlt(e, p, 0);
  CWord* next = GetWordAt(e, I16(p + 1));
  // The dummy was copied earlier and keeps the 'L'. The verb gives it up unless the word after it
  // is marked 'L' or 'C' too.
  if (verb != nullptr && verb->caseMark == 'L' && (next == nullptr || (next->caseMark != 'L' && next->caseMark != 'C')))
    verb->caseMark = '0';
  Frame fr = ChooseFrame(e, k);
  const char* text = "it";
  // Number outranks the frame: a plural-only verb gets "they" whatever the frame's letter is.
  if (OnlyPlural(e, verb))
    text = "they";
  else if (fr.InUse())
    DummyText(fr, &text);
  SetTranslationAt(e, dummy, text);
  CWordSlot* slot = GetSlotAt(e, p);
  // Index of the infinitive in the predicate's group: the first one behind the group's first
  // alternative, or slot->third when there is none.
  int16_t x = slot->third;
  for (int a = slot->second + 1; a < slot->Count(); ++a)
    if (WordIsInfinitive(e, slot->GetAt(a)) != 0) {
      x = I16(a);
      break;
    }
  if (fr.InfinitiveForm() == kGerund && slot->second < slot->third) GerundChain(e, p, slot);
  // From 2 upwards, x - 1 is at least 1, so the word tested as a preposition cannot be alternative
  // 0.
  if (x >= 2 && x < slot->Count()) {
    CWord* before = slot->GetAt(x - 1);
    if (WordIsPreposition(e, before) != 0 && fr.EnglishPrep() != 0 && p == fr.Predicate()) {
      TranslateFramePreposition(e, before, fr.EnglishPrep());
      WordSetCodeOfClass(e, slot->GetAt(x), 'v', 25, 'n');
    } else if (fr.EnglishPrep() == '0') {
      WordSetCodeOfClass(e, slot->GetAt(x), 'v', 25, 'n');
    }
  }
  if (fr.InfinitivePrep() != 0) InfinitiveComplements(e, k, fr, x);
  const int16_t opener = e->openerFrame[k].word;
  if (fr.OpenerMark() == '@' && Valid(e, opener)) SetTranslationAt(e, opener, "if");
  return 1;
}

CEngine* DummySubjectTailHook(CEngine* e, int16_t) { return e; }

void ChooseDummySubject(CEngine* e, int16_t k, char mode) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  if (Valid(e, e->predicate[k])) ThirdPersonNotImperative(e, k);
  Frame fr = ChooseFrame(e, k);
  if (fr.DropsClitic()) DropClitic(e, k);
  // Comes after DropClitic because it stores an absolute position, which a deletion further left
  // would shift.
  PrepositionalComplement(e, k, fr);
  LikeConstruction(e, k, fr);
  InsertFrameDummySubject(e, k);
  if (Valid(e, e->predicate[k])) {
    // Tested after the insertion, which sets this position on success; the choice of synthesis
    // therefore depends on whether a subject word now exists.
    if (Valid(e, e->candidateGroup[k].word))
      SynthesizeImperative(e, k, mode);
    else
      SynthesizeVerbTense(e, k, mode);
  }
  DummySubjectTailHook(e, k);
}

void InsertImpersonalSubject(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS || !Valid(e, e->predicate[k])) return;
  CWordSlot* slot = GetSlotAt(e, e->predicate[k]);
  CWord* plural = GetWordAtAlt(e, e->predicate[k], 0);
  // Read before the insert, while predicate[k] still names the verb. Unlike OnlyPlural, a verb
  // with rows for both 1 and 2 gives "they" here.
  const bool they = WordHasVerbFeatureRow(e, plural, 1, 2, -1, 0, -1, 0) != 0;
  const int16_t dummy = e->predicate[k];
  if (!InsertSubjectWord(e, k, slot->GetAt(slot->current))) return;
  SetTranslationAt(e, dummy, they ? "they" : "one");
}

void TranslateImpersonalSubject(CEngine* e, int16_t k, char mode) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  if (HasIndirectObjectClitic(e, k, -1) != 0) {
    const int16_t clitic = FindIndirectObjectCliticSlot(e, k, -1).word;
    // Deleted before predicate[k] is read below, since the deletion shifts the words after it.
    if (Valid(e, clitic)) DeleteWordAt(e, clitic);
  }
  if (Valid(e, e->predicate[k])) {
    ThirdPersonNotImperative(e, k);
    SynthesizeVerbTense(e, k, mode);
  }
  InsertImpersonalSubject(e, k);
}

}  // namespace es_en

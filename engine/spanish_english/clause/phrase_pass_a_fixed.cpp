// Pass A, the enclosed words and the fixed phrases: comma-adverb-comma,
// words in brackets or quotes, slashed adjectives, "one of", numerals after
// a kind noun, "more" and "as much as".
#include <cstring>
#include <new>

#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/automata/noun_group.h"
#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/preposition_translation.h"

namespace es_en {

namespace phrase {

namespace {

bool IsQuoteWithCode1(CEngine* e, int p, char code1) {
  const char mark = ClassAt(e, p);
  return (mark == '"' || mark == '\'') && GetCode1At(e, I16(p)) == static_cast<unsigned char>(code1);
}

// A determiner or other pre-modifier before the enclosed word joins it; the
// first head index keeps naming the enclosed word.
void JoinPreModifiers(CEngine* e, PhraseScanState& s, int16_t k) {
  while (InLevel(e, s.pos - 1, k) && IsPreModifierOf(e, I16(s.pos - 1), s.pos) != 0) {
    const int16_t f = Slot(e, s.pos)->second;
    const int before = AltCount(e, s.pos - 1);
    if (ClassAtIs(e, s.pos - 1, 's')) ChooseDeterminerTranslation(e, I16(s.pos - 1), s.pos);
    if (!Join(e, s.pos - 1, s.pos, s.pos)) return;
    s.pos = I16(s.pos - 1);
    // A pre-modifier position of several words shifts the head index by all of them.
    Slot(e, s.pos)->second = I16(f + before);
  }
}

// The "a" of a compared element after "as much as" at p repeats the verb's
// object after the personal "a": it reads as that object's preposition does
// ("Lo quiero tanto como a ti": as much as you; "for" after "esperar").
// Without such an object frame, or after an indirect clitic ("le"), whose
// dative the "a" repeats, it keeps its own English.
void TranslateComparedPersonalA(CEngine* e, int p, int16_t k) {
  if (!InLevel(e, p + 2, k) || CodeAt(e, p + 1, 'p', 3) != 'a' ||
      (!ClassAtIs(e, p + 2, 'n') && !HasInAt(e, p + 2, 'm', 4, "fh")))
    return;
  int verb = p - 1;
  while (InLevel(e, verb, k) && !ClassAtIs(e, verb, 'v') && !SeparatorAt(e, verb)) --verb;
  if (!InLevel(e, verb, k) || !ClassAtIs(e, verb, 'v') || HasAt(e, verb - 1, 'm', 4, 'b')) return;
  PackedGovernment object{};
  GetVerbPrepGovernmentAt(e, &object, I16(verb), 'A', 4, -1);
  if (object.govCode == 'A') TranslatePrepositionAt(e, I16(p + 1), object.subCode, -1);
}

}  // namespace

// A1. Comma, adverb, comma become one position headed by the adverb.
PhraseStep JoinAdverbBetweenCommas(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!IsCommaAt(e, p + 1) || !IsCommaAt(e, p - 1) || !InLevel(e, p - 1, k) || !InLevel(e, p + 2, k) ||
      !ClassAtIs(e, p, 'd'))
    return PhraseStep::kNextRule;
  if (!Join(e, p - 1, p + 1, p)) return PhraseStep::kNextRule;
  s.pos = I16(p - 1);
  // An adverb of code 3 'f' takes a conjunction of a single class before it;
  // the conjunction becomes the position's word.
  if (CodeAt(e, s.pos, 'd', 3) == 'f' && Exists(e, s.pos - 1) && ClassAtIs(e, s.pos - 1, 'c') &&
      HasSingleClassAt(e, I16(s.pos - 1)) != 0 && Join(e, s.pos - 1, s.pos, s.pos - 1))
    s.pos = I16(s.pos - 1);
  return PhraseStep::kNextRule;
}

// A2. A word between brackets, or quotes marked '(' and ')', takes the marks.
PhraseStep JoinEnclosedWord(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  const char before = ClassAt(e, p - 1);
  if (before != '(' && before != '"' && before != '\'') return PhraseStep::kNextRule;
  const bool quotes = IsQuoteWithCode1(e, p - 1, '(') && IsQuoteWithCode1(e, p + 1, ')');
  const bool brackets = IsMarkAt(e, p - 1, '(') && IsMarkAt(e, p + 1, ')');
  if (!quotes && !brackets) return PhraseStep::kNextRule;
  if (!InLevel(e, p - 1, k) || !InLevel(e, p + 1, k) || ClassAtIs(e, p, 'v')) return PhraseStep::kNextRule;
  if (ClassAtIs(e, p, 'a')) WordSetCodeOfClass(e, FirstAlt(e, p), 'a', 410, 'X');
  const int16_t f = Slot(e, p)->second;
  const int16_t l = Slot(e, p)->third;
  if (!Join(e, p - 1, p + 1, p)) return PhraseStep::kNextRule;
  s.pos = I16(p - 1);
  Slot(e, s.pos)->second = I16(f + 1);
  Slot(e, s.pos)->third = I16(l + 1);
  JoinPreModifiers(e, s, k);
  return PhraseStep::kNextRule;
}

// A3. Adjective, slash, the same adjective in the other gender.
PhraseStep JoinSlashedAdjectives(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (!ClassAtIs(e, p, 'a') || !Exists(e, p + 2) || ClassAt(e, p + 1) != '/' || !ClassAtIs(e, p + 2, 'a') ||
      !SameText(At(e, p), At(e, p + 2)))
    return PhraseStep::kNextRule;
  if (ApplyFeatureOp(e, At(e, p), 'a', '?', 2, 1, 1, 1, -1, 0, -1, 0) == 0 ||
      ApplyFeatureOp(e, At(e, p + 2), 'a', '?', 2, 2, 1, 1, -1, 0, -1, 0) == 0)
    return PhraseStep::kNextRule;
  Join(e, p, p + 2, p);
  return PhraseStep::kNextRule;
}

// A4. A noun that is not the position's first word keeps its noun readings.
PhraseStep KeepNounOfLaterAlternative(CEngine* e, PhraseScanState& s, int16_t) {
  if (ClassAtIs(e, s.pos, 'n') && CurrentOf(e, s.pos) != 0) KeepNounReadingAt(e, s.pos);
  return PhraseStep::kNextRule;
}

namespace {

// The copy of the determiner that becomes the inserted "of".
CWord* MakeOfPreposition(CEngine* e, CWord* determiner) {
  CWord* of = new (std::nothrow) CWord(*determiner);
  if (of == nullptr) return nullptr;
  WordSetTranslation(e, of, PhraseTextOf(PhraseText::kOf));
  of->wordClass = 'p';
  RewriteFirstReading(of, 'p', 2, "000000");
  return of;
}

void MakeOnePronoun(CEngine* e, CWord* one, int16_t gender, int16_t animacy) {
  one->wordClass = 'm';
  const char animacyLetter = animacy == 2 ? 'a' : animacy == 1 ? 'i' : 'x';
  for (int j = 0; j < one->homonyms.Count(); ++j) {
    CHomonym* h = one->homonyms.GetAt(j);
    h->partOfSpeech = 'm';
    h->grammarCode[0] = 'm';
    const char letters[] = {'0', 'i', '0', '0', animacyLetter};
    std::memcpy(h->grammarCode + 3, letters, sizeof letters);
  }
  ApplyFeatureOp(e, one, 'm', 'x', 7, gender, 9, animacy, -1, 0, -1, 0);
}

}  // namespace

// A5. "uno de los ...": "one" + inserted "of" + the group.
PhraseStep TranslateOneOf(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  CWord* first = FirstAlt(e, p);
  const bool indefinite = Has(e, first, 't', 3, 'b');
  if (!ClassAtIs(e, p, 'n') || AltCount(e, p) <= 2 || !(Has(e, first, 's', 5, 'b') || indefinite) ||
      !Has(e, LastAlt(e, p), 'a', kPosSecondSemantic, 'A'))
    return PhraseStep::kNextRule;
  CWord* of = MakeOfPreposition(e, first);
  if (of == nullptr) return PhraseStep::kNextRule;
  for (int a = 1; a < AltCount(e, p); ++a) {
    CWord* w = AltOf(e, p, a);
    ApplyFeatureOp(e, w, ClassOf(w), 'x', 1, 2, 6, 2, -1, 0, -1, 0);
  }
  if (!InsertAlternative(e, I16(p), 1, of)) return PhraseStep::kNextRule;
  // "one" inflects like a noun: the code just above the noun range's start.
  if (indefinite) WordSetCodedTranslation(e, first, I16(g_flexHeader[15] + 1), 1, PhraseTextOf(PhraseText::kOne));
  int16_t gender = 0, number = 0, animacy = 0;
  GetGenderNumberMasks(e, At(e, p), &gender, &number, &animacy);
  MakeOnePronoun(e, first, gender, animacy);
  CWordSlot* slot = Slot(e, p);
  slot->third = slot->current;
  slot->current = 0;
  slot->second = 0;
  return PhraseStep::kNextRule;
}

// A6. A noun of code 31 'I' takes the measure group of a numeral after it.
PhraseStep JoinNumeralAfterKindNoun(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (HasAt(e, p, 'n', 31, 'I') && Exists(e, p + 1) && HeadsEqual(e, p + 1) && ClassIs(e, FirstAlt(e, p + 1), 'h') &&
      HasInAt(e, p + 1, 'n', kPosSecondSemantic, kMeasureWords))
    Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

// A7. Numeral "de" "mas" (accented): the numeral gets "more" ("2 de mas": 2 more).
PhraseStep TranslateNumeralMore(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (!ClassAtIs(e, p, 'n') || !ClassIs(e, FirstAlt(e, p), 'h') || !Exists(e, p + 2) ||
      CodeAt(e, p + 1, 'p', 3) != 'd' || CodeAt(e, p + 2, 'd', 3) != 'm')
    return PhraseStep::kNextRule;
  // Both deleted words give their spans to p, so no record outlives its word.
  AbsorbPosition(e, p + 1, p);
  AbsorbPosition(e, p + 1, p);
  WordAddTranslation(e, FirstAlt(e, p), PhraseTextOf(PhraseText::kMore), 1);
  return PhraseStep::kNextRule;
}

// A15. Adverb "tanto" and subordinator "como": "as much as" ("so much as"
// after the negation, which joins the position).
PhraseStep TranslateAsMuchAs(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (CodeAt(e, p, 'd', 3) != 'T' || !Exists(e, p + 1) || CodeAt(e, p + 1, 'j', 3) != 'c') return PhraseStep::kNextRule;
  KeepSubordinatorReadingAt(e, I16(p + 1));
  AbsorbPosition(e, p, p + 1);
  const bool negated = Exists(e, p - 1) && CodeAt(e, p - 1, 'k', 3) == 'x';
  SetTranslationAt(e, I16(p), PhraseTextOf(negated ? PhraseText::kSoMuchAs : PhraseText::kAsMuchAs));
  if (CHomonym* h = FirstHomonym(FirstAlt(e, p))) h->grammarCode[3] = '0';
  TranslateComparedPersonalA(e, p, k);
  if (negated && Join(e, p - 1, p, p)) s.pos = I16(p - 1);
  return PhraseStep::kNextRule;
}

}  // namespace phrase

}  // namespace es_en

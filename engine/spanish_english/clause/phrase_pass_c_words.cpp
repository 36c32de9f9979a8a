// Pass C around the "de" complement: elided verbs copied into their clause,
// a verb repeated for a second subject, names with codes and numbers,
// bracketed additions, "as soon as", adverbs fused with participles,
// numerals made nouns, "in", and adjectives moved to their noun.
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_joining.h"

namespace es_en {

namespace phrase {

namespace {

// The stem and paradigm offset of the English placeholder verb an elided
// verb prints ("d" in the verb range, form 1).
constexpr char kElidedVerbStem[] = "d";
constexpr int kElidedVerbParadigm = 22;

bool IsNonFiniteWord(CEngine* e, CWord* w) {
  return WordIsParticiple(e, w) != 0 || WordIsInfinitive(e, w) != 0 || WordIsGerund(e, w) != 0;
}

// Every reading of the word gets the characters in front of its short code.
void MarkAllReadings(CWord* w, const char* chars) {
  for (int j = 0; w != nullptr && j < w->homonyms.Count(); ++j) MarkReading(w->homonyms.GetAt(j), chars);
}

// C1 step 2: the person of the copied verb from the word before the particle.
int16_t PersonFrom(CEngine* e, int p) {
  if (ClassAtIs(e, p, 'n')) return 4;
  for (const int16_t person : {1, 2, 4})
    if (ApplyFeatureOp(e, At(e, p), 'm', '?', 0, person, -1, 0, -1, 0, -1, 0) != 0) return person;
  return 0;
}

// C1: the last finite verb of the level before b, or -1.
int FiniteVerbBefore(CEngine* e, int b, int16_t k) {
  for (; InLevel(e, b, k); --b)
    if (ClassAtIs(e, b, 'v') && !IsNonFiniteWord(e, FirstAlt(e, b))) return b;
  return -1;
}

}  // namespace

// C1. After "y"/"pero" and a noun or pronoun, a particle in the place of a
// verb ("y Juan tambien") becomes a copy of the clause's last finite verb.
PhraseStep CopyElidedVerb(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (CodeAt(e, p, 'k', 3) != 'x' || !InLevel(e, p - 3, k) || !Exists(e, p + 1) ||
      !(IsClauseDelimiterAt(e, I16(p + 1)) != 0 || IsCommaAt(e, p + 1)) ||
      !(ClassAtIs(e, p - 1, 'n') || HasInAt(e, p - 1, 'm', 4, "ahij")) || CodeAt(e, p, 'k', 3) != 'x' ||
      (CodeAt(e, p - 2, 'c', 3) != 'p' && CodeAt(e, p - 2, 'c', 3) != 'a'))
    return PhraseStep::kNextRule;
  const int b = FiniteVerbBefore(e, p - 3, k);
  if (b < 0) return PhraseStep::kNextRule;
  const int32_t particleId = GetWordIdAt(e, I16(p));
  if (InsertWordAt(e, I16(p), FirstAlt(e, b)) == 0) return PhraseStep::kNextRule;
  DeleteWordAt(e, I16(p + 1));
  CWord* verb = At(e, p);
  verb->wordId = particleId;
  if (const int16_t person = PersonFrom(e, p - 1); person != 0)
    ApplyVerbFeatureOp(e, verb, 'x', kFeaturePerson, person, -1, 0, -1, 0, -1, 0);
  ApplyVerbFeatureOp(e, verb, 'x', kFeatureNumber, CanBeSingularAt(e, p - 1, 0) != 0 ? 1 : 2, -1, 0, -1, 0, -1, 0);
  AddTranslationAt(e, I16(p - 2), PhraseTextOf(PhraseText::kComma), 0);
  if (VerbCode130Is123At(e, I16(p)) == 0 && !Has(e, FirstAlt(e, p), 'v', 18, 'A'))
    SetCodedTranslationAt(e, I16(p), I16(g_verbParadigmBase + kElidedVerbParadigm), 1, kElidedVerbStem);
  while (verb->homonyms.Count() > 1) verb->homonyms.RemoveAt(1);
  if (CHomonym* h = FirstHomonym(verb))
    while (h->Count() > 1) h->RemoveTranslation(1);
  SetCodeOfClassAt(e, I16(p), 'v', 24, 'n');
  SetCodeOfClassAt(e, I16(p), 'v', 22, 'n');
  return PhraseStep::kNextRule;
}

// C2. A gerund after a separator gets, as its first alternative, the earlier
// ambiguous gerund of the level (at most nine positions back).
PhraseStep CopyEarlierGerund(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (IsGerundAt(e, I16(p)) == 0 || AltCount(e, p) != 1 || !Exists(e, p - 2) || !SeparatorAt(e, p - 1))
    return PhraseStep::kNextRule;
  for (int b = p - 2; InLevel(e, b, k) && b >= p - 9; --b) {
    CWord* first = FirstAlt(e, b);
    if (IsGerundAt(e, I16(b)) != 0 && AltCount(e, b) > 1 && Has(e, first, 'v', 18, 'A')) {
      CWord* copy = new CWord(*first);
      copy->wordId = At(e, p)->wordId;
      SetCodeOfClassAt(e, I16(p), 'v', 403, 'H');
      const bool silent = !ClassAtIs(e, p - 1, 'c') || b >= p - 4;
      if (InsertAlternative(e, I16(p), 0, copy) != 0 && silent) WordSetTranslation(e, copy, PhraseTextOf(PhraseText::kSilent));
      break;
    }
    if (ClassAtIs(e, b, 'v') && WordIsNonFinite(e, first) == 0) break;
  }
  return PhraseStep::kNextRule;
}

// C3. Verb, "de" noun, separator, noun, "de" noun: the verb is repeated
// before the second "de" for the second subject and takes that subject's
// word id. Every stored position after the copy (the level's end included)
// moves on with the words, so the last word of the level stays in it.
PhraseStep RepeatVerbForSecondSubject(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (CodeAt(e, p + 1, 'p', 3) != 'd' || !Exists(e, p - 1) || !Exists(e, p + 6) || !ClassAtIs(e, p - 1, 'n') ||
      TestSubjectVerbAgreement(e, I16(p - 1), I16(p)) == 0 || !HasAt(e, p, 'v', kPosVerbFamily, '2') ||
      CodeAt(e, p + 1, 'p', 3) != 'd' || CodeAt(e, p + 5, 'p', 3) != 'd' || !ClassAtIs(e, p + 2, 'n') ||
      !SeparatorAt(e, p + 3) || !ClassAtIs(e, p + 4, 'n') || !ClassAtIs(e, p + 6, 'n') ||
      TestSubjectVerbAgreement(e, I16(p + 4), I16(p)) == 0)
    return PhraseStep::kNextRule;
  const int32_t subjectId = GetWordIdAt(e, I16(p + 4));
  if (InsertWordAt(e, I16(p + 5), FirstAlt(e, p)) != 0) At(e, p + 5)->wordId = subjectId;
  return PhraseStep::kNextRule;
}

// C4. A noun and a following word of code 1 'U' written with a capital.
PhraseStep JoinCapitalisedCode(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  CWord* last = LastAlt(e, p);
  if (Code1IsUAt(e, I16(p + 1)) == 0 || !ClassAtIs(e, p, 'n') || !InLevel(e, p + 1, k) || ClassOf(last) == '"' ||
      Has(e, last, 'n', kPosSecondSemantic, 'q'))
    return PhraseStep::kNextRule;
  if (CaseAt(e, p) == 'C' && ClassOf(FirstAlt(e, p + 1)) != '(' && CaseAt(e, p) != CaseAt(e, p + 1) &&
      TokenMarkOf(At(e, p + 1)) != 'N')
    return PhraseStep::kNextRule;
  if (CaseAt(e, p + 1) != 'L' && CaseAt(e, p + 1) != 'C') return PhraseStep::kNextRule;
  SetLinkAt(e, I16(p + 1), I16(p), LastHeadOf(e, p));
  Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

// C5. A capitalised name or coded noun takes the number after it.
PhraseStep JoinNameNumber(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if ((CaseAt(e, p) == 'L' || CaseAt(e, p) == 'C') && ClassAtIs(e, p, 'n') && InLevel(e, p + 1, k) &&
      (Code1IsUAt(e, I16(p)) != 0 || SemInAt(e, p, kNameOrFirm)) && ClassAtIs(e, p + 1, 'h') && AltCount(e, p + 1) == 1)
    Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

// C6. Noun "(" nouns ")" and agreeing adjectives: one position.
PhraseStep JoinBracketedAddition(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!ClassAtIs(e, p, 'n') || !InLevel(e, p + 3, k) || !IsMarkAt(e, p + 1, '(') || !ClassAtIs(e, p + 2, 'n'))
    return PhraseStep::kNextRule;
  int i = p + 2;
  while (InLevel(e, i, k) && (SeparatorAt(e, i) || ClassAtIs(e, i, 'n'))) ++i;
  if (!InLevel(e, i, k) || !IsMarkAt(e, i, ')')) return PhraseStep::kNextRule;
  for (; p < i; --i) {
    MergeAnyOtherAt(e, I16(p + 1), -1, -1, -1, -1);
    BuildTranslationFormsAt(e, I16(p + 1));
    if (!Join(e, p, p + 1, p)) return PhraseStep::kNextRule;
  }
  while (InLevel(e, p + 2, k) && SeparatorAt(e, p + 1) && ClassAtIs(e, p + 2, 'a') && AgreesAt(e, p, 'n', p + 2, 'a', 0) != 0) {
    SetLinkAt(e, I16(p + 2), I16(p), CurrentOf(e, p));
    if (!Join(e, p, p + 1, p) || !Join(e, p, p + 1, p)) break;
  }
  return PhraseStep::kNextRule;
}

// C7 and C8. An adverb before a lone participle: "as soon as" before an
// agreeing noun (adverb code 3 'v'), else the two words fuse.
PhraseStep JoinAdverbParticiple(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (AltCount(e, p) != 1 || IsParticipleAt(e, I16(p)) == 0 || ClassAtIs(e, p, 'n') || !InLevel(e, p - 1, k) ||
      !ClassAtIs(e, p - 1, 'd') || HasSingleClassAt(e, I16(p - 1)) == 0 || AltCount(e, p - 1) != 1)
    return PhraseStep::kNextRule;
  CWord* participle = At(e, p);
  if (CodeAt(e, p - 1, 'd', 3) == 'v' && InLevel(e, p + 1, k) && ClassAtIs(e, p + 1, 'n') &&
      WordsAgree(e, FirstAlt(e, p), 'e', At(e, p + 1), 'n', 0) != 0) {
    ApplyFeatureOp(e, participle, 'v', 'x', kFeatureVerbForm, 4, -1, 0, -1, 0, -1, 0);
    SetCodeOfClassAt(e, I16(p), 'v', 16, 'P');
    SetTranslationAt(e, I16(p - 1), PhraseTextOf(PhraseText::kAsSoonAs));
    ApplyFeatureOp(e, participle, 'v', 'x', 8, 4, -1, 0, -1, 0, -1, 0);
    SelectModalFormAt(e, I16(p));
    return PhraseStep::kNextRule;
  }
  if (IsAdverbCode20nAt(e, I16(p - 1)) != 0) DropByShortCodeAt(e, I16(p - 1), "\x1F", 0);
  WordKeepParticipleReading(e, participle);
  BuildTranslationFormsAt(e, I16(p - 1));
  e->wordInfo.MergeSpans(GetWordIdAt(e, I16(p - 1)), GetWordIdAt(e, I16(p)));
  JoinWords(e, I16(p - 1), I16(p), I16(p));
  if (CaseAt(e, p) == ' ' || CaseAt(e, p) == '0') At(e, p)->caseMark = CaseAt(e, p - 1);
  DeleteWordAt(e, I16(p - 1));
  s.pos = I16(p - 1);
  return PhraseStep::kNextRule;
}

// C9. A numeral becomes a third-person noun.
PhraseStep MakeNumeralNoun(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (!ClassAtIs(e, p, 'h')) return PhraseStep::kNextRule;
  KeepNumeralReadingAt(e, I16(p));
  MakeNounAt(e, I16(p));
  ApplyFeatureOp(e, At(e, p), 'n', '&', kFeaturePerson, 4, -1, 0, -1, 0, -1, 0);
  if (CanBeSingularAt(e, p, 'n') == 0) AllowBothSingular(e, At(e, p));
  return PhraseStep::kNextRule;
}

// C10. A time noun, preposition code 3 'y' and a second time or number: "in".
PhraseStep TranslateInBetweenTimes(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (!(HasAt(e, p, 'n', kPosSecondSemantic, 'H') || CodeAt(e, p, 'm', 3) == 'U') || !Exists(e, p + 2) || CodeAt(e, p + 1, 'p', 3) != 'y')
    return PhraseStep::kNextRule;
  const bool time = HasAt(e, p + 2, 'n', kPosSecondSemantic, 'H');
  if (!time && !HasInAt(e, p + 2, 'n', 65, "89")) return PhraseStep::kNextRule;
  SetTranslationAt(e, I16(p + 1), PhraseTextOf(PhraseText::kIn));
  if (!time) MarkAllReadings(At(e, p + 2), "4");
  MarkAllReadings(At(e, p), "2");
  Join(e, p, p + 2, p);
  return PhraseStep::kNextRule;
}

// C11. The adjective alternatives of a "de" complement move to the noun
// before it; the others stay.
PhraseStep MoveAdjectivesToNoun(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p + 2, k) || !HasAt(e, p, 'n', 65, 's') || CodeAt(e, p + 1, 'p', 3) != 'd' ||
      !HasAt(e, p + 2, 'n', 65, 'K') || !(AltCount(e, p + 2) > 2 || ClassOf(LastAlt(e, p + 2)) == 'a'))
    return PhraseStep::kNextRule;
  for (int j = AltCount(e, p + 2) - 1; j > CurrentOf(e, p + 2); --j) {
    CWord* w = AltOf(e, p + 2, j);
    if (ClassOf(w) != 'a') continue;
    // Taken out first: a refused insert deletes the word it was handed.
    if (RemoveAlternative(e, I16(p + 2), I16(j)) != 0) InsertAlternative(e, I16(p), I16(CurrentOf(e, p) + 1), w);
  }
  return PhraseStep::kNextRule;
}

// C15. A noun of code 31 'r' loses its first reading, the one its "de"
// construction (C12) keeps, when it has others. Only a first reading that
// alone carries the letter goes: the step is re-examined after C12 and runs
// every cycle, and a word whose readings all carry it would otherwise lose
// one reading each time.
PhraseStep DropFirstReadingOfKind(CEngine* e, PhraseScanState& s, int16_t) {
  CWord* w = At(e, s.pos);
  if (w == nullptr || w->homonyms.Count() < 2 || !HasAt(e, s.pos, 'n', 31, 'r')) return PhraseStep::kNextRule;
  const CHomonym* first = w->homonyms.GetAt(0);
  if (first->partOfSpeech != 'n' || first->grammarCode[31] != 'r') return PhraseStep::kNextRule;
  for (int j = 1; j < w->homonyms.Count(); ++j) {
    const CHomonym* h = w->homonyms.GetAt(j);
    if (h->partOfSpeech == 'n' && h->grammarCode[31] == 'r') return PhraseStep::kNextRule;
  }
  w->homonyms.RemoveAt(0);
  return PhraseStep::kNextRule;
}

}  // namespace phrase

}  // namespace es_en

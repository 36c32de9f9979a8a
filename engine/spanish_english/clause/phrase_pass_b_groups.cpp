// Pass B, determiners and groups: a determiner with its noun, "and
// something", particles and adverbs before a noun, bracketed and dashed
// additions, closing marks, kind nouns, ordinal adjectives, chains of nouns
// joined by "de" and two measure nouns.
#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace phrase {

namespace {

// A noun reading whose code 32 is not the letter.
bool HasNounReadingWithout32(CWord* w, char letter) {
  for (int j = 0; w != nullptr && j < w->homonyms.Count(); ++j) {
    const CHomonym* h = w->homonyms.GetAt(j);
    if (h->partOfSpeech == 'n' && h->grammarCode[1] != '\0' && h->grammarCode[32] != letter) return true;
  }
  return false;
}

// B14 and B15: an addition joins its noun; a capitalised noun (code 1 'U')
// hands the head to the addition.
void JoinAddition(CEngine* e, int p) {
  Join(e, p, p + 1, Code1IsUAt(e, I16(p)) != 0 ? p + 1 : p);
}

}  // namespace

// B1. A determiner of a single class joins the agreeing noun after it.
PhraseStep JoinDeterminerToNoun(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!ClassAtIs(e, p, 's') || HasSingleClassAt(e, I16(p)) == 0 || !InLevel(e, p + 1, k) || !ClassAtIs(e, p + 1, 'n') ||
      AgreesAt(e, p, 's', p + 1, 'n', 0) == 0)
    return PhraseStep::kNextRule;
  if (CWordSlot* joined = JoinPositionRange(e, I16(p), I16(p + 1), I16(p + 1))) joined->second = joined->current;
  return PhraseStep::kNextRule;
}

// B2. Numeral "y" "algo": one position that reads the numeral and "and
// something"; "algo" itself prints nothing.
PhraseStep TranslateAndSomething(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p + 2, k) || !ClassAtIs(e, p, 'h') || CodeAt(e, p + 1, 'c', 3) != 'y' ||
      !(HasAt(e, p + 2, 'n', kPosSecondSemantic, 'q') || HasInAt(e, p + 2, 'n', kPosSecondSemantic, kMeasureWords)) ||
      !Has(e, FirstAlt(e, p + 2), 's', 8, 'T'))
    return PhraseStep::kNextRule;
  WordSetTranslation(e, FirstAlt(e, p + 2), PhraseTextOf(PhraseText::kSilent));
  SetTranslationAt(e, I16(p + 1), PhraseTextOf(PhraseText::kAndSomething));
  if (MovePosition(e, I16(p + 1), I16(p + 3)) == 0) return PhraseStep::kNextRule;
  if (Join(e, p, p + 1, p + 1)) Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

// B3. A per-cent noun that cannot be singular may be.
PhraseStep AllowSingularPercent(CEngine* e, PhraseScanState& s, int16_t) {
  if (HasAt(e, s.pos, 'n', 65, '%') && CanBeSingularAt(e, s.pos, 0) == 0) AllowSingularAt(e, s.pos);
  return PhraseStep::kNextRule;
}

// B4. The negation "no" joins the noun after it ("no fumadores").
PhraseStep JoinNegationToNoun(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (CodeAt(e, p, 'k', 3) == 'x' && Exists(e, p + 1) && ClassAtIs(e, p + 1, 'n')) Join(e, p, p + 1, p + 1);
  return PhraseStep::kNextRule;
}

// B5. "ni" adverb noun: the adverb joins the noun.
PhraseStep JoinAdverbAfterNi(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (InLevel(e, p + 2, k) && CodeAt(e, p, 'k', 3) == 'i' && ClassAtIs(e, p + 1, 'd') && ClassAtIs(e, p + 2, 'n'))
    Join(e, p + 1, p + 2, p + 2);
  return PhraseStep::kNextRule;
}

// B6. "ni" adverb preposition noun: the marked adverb readings join the
// preposition.
PhraseStep JoinAdverbPrepositionAfterNi(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p + 3, k) || CodeAt(e, p, 'k', 3) != 'i' || !ClassAtIs(e, p + 1, 'd') || !ClassAtIs(e, p + 2, 'p') ||
      !ClassAtIs(e, p + 3, 'n'))
    return PhraseStep::kNextRule;
  SlotKeepByShortCode(e, Slot(e, p + 1), "\x1F");
  Join(e, p + 1, p + 2, p + 2);
  return PhraseStep::kNextRule;
}

// B7. A pronoun of code 6 '2', "de" and a noun.
PhraseStep JoinPronounDeNoun(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (InLevel(e, p + 2, k) && HasAt(e, p, 'm', 6, '2') && CodeAt(e, p + 1, 'p', 3) == 'd' && ClassAtIs(e, p + 2, 'n'))
    Join(e, p, p + 2, p);
  return PhraseStep::kNextRule;
}

// B14. A noun and the bracketed noun group after it.
PhraseStep JoinBracketedGroup(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!ClassAtIs(e, p, 'n') || !InLevel(e, p + 1, k) || !HasNounReadingWithout32(At(e, p + 1), 'q') ||
      WordGetCode1(e, FirstAlt(e, p + 1)) != '(' || WordGetCode1(e, LastAlt(e, p + 1)) != ')')
    return PhraseStep::kNextRule;
  SetLinkAt(e, I16(p + 1), I16(p), LastHeadOf(e, p));
  JoinAddition(e, p);
  return PhraseStep::kNextRule;
}

// B15. A noun and the enclosed noun after it.
PhraseStep JoinEnclosedNoun(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!ClassAtIs(e, p, 'n') || !InLevel(e, p + 1, k) || !ClassAtIs(e, p + 1, 'n')) return PhraseStep::kNextRule;
  const char enclosure = GetEnclosureMarkAt(e, I16(p + 1));
  if (enclosure == '(' || enclosure == '"') JoinAddition(e, p);
  return PhraseStep::kNextRule;
}

// B16. The closing mark of the pair the word at p opened.
PhraseStep JoinClosingMark(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (Exists(e, p + 1) && GetCodeAt(e, I16(p + 1), 2) == ')' &&
      GetCodeAt(e, I16(p), 408) == static_cast<unsigned char>(PairedMarkCode(e, ClassAt(e, p + 1))))
    Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

// B17. Noun - noun -.
PhraseStep JoinDashedNoun(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (ClassAtIs(e, p, 'n') && Exists(e, p + 3) && IsMarkAt(e, p + 1, '-') && IsMarkAt(e, p + 3, '-') &&
      ClassAtIs(e, p + 2, 'n'))
    Join(e, p, p + 3, p);
  return PhraseStep::kNextRule;
}

// B18. Noun , - noun -.
PhraseStep JoinCommaDashedNoun(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (ClassAtIs(e, p, 'n') && Exists(e, p + 4) && IsCommaAt(e, p + 1) && IsMarkAt(e, p + 2, '-') &&
      IsMarkAt(e, p + 4, '-') && ClassAtIs(e, p + 3, 'n'))
    Join(e, p, p + 4, p);
  return PhraseStep::kNextRule;
}

// B19. A noun of code 65 'd' joins the noun before it; the cursor stays, on
// the word after the pair.
PhraseStep JoinKindNounToNoun(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (HasAt(e, p, 'n', 65, 'd') && Exists(e, p - 1) && ClassAtIs(e, p - 1, 'n') && Has(e, FirstAlt(e, p), 'n', 65, 'd') &&
      !HasInAt(e, p - 1, 'n', 35, "bd"))
    Join(e, p - 1, p, p - 1);
  return PhraseStep::kNextRule;
}

// B20. A noun of code 65 'd' and an ordinal adjective after it.
PhraseStep JoinOrdinalAdjective(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (!HasAt(e, p, 'n', 65, 'd') || !Exists(e, p + 1) || !HasAt(e, p + 1, 'a', 30, 'x')) return PhraseStep::kNextRule;
  PrependShortCodeCharsAt(e, I16(p + 1), "\xDB");
  SetCodeOfClassAt(e, I16(p + 1), 'a', 410, 'X');
  Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

// B21. Noun "de" noun as one term; an earlier chain over a separator takes
// the new one. The step is examined again at the chain's start.
PhraseStep JoinDeChain(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p + 2, k) || !HasAt(e, p, 'n', 31, 'f') || CodeAt(e, p + 1, 'p', 3) != 'd' ||
      !HasAt(e, p + 2, 'n', kPosSecondSemantic, 'q'))
    return PhraseStep::kNextRule;
  KeepNounReadingAt(e, I16(p));
  int16_t translations = 0;
  KeepFirstHomonym(e, I16(p), &translations);
  DropByShortCodeAt(e, I16(p + 2), "\x9F", 0);
  if (AltCount(e, p) == 1 && AltCount(e, p + 2) == 1 && TokenMarkOf(At(e, p + 2)) == 'W' &&
      HasInAt(e, p + 2, 'n', 65, "iegh")) {
    for (const int q : {p, p + 2}) {
      SetCodeOfClassAt(e, I16(q), 'n', 34, 'z');
      PrependShortCodeCharsAt(e, I16(q), "1");
    }
  }
  if (!Join(e, p, p + 2, p)) return PhraseStep::kNextPosition;
  if (InLevel(e, p - 2, k) && HasAt(e, p - 2, 'n', 31, 'f') && Has(e, LastHead(e, p - 2), 'n', kPosSecondSemantic, 'q') &&
      SeparatorAt(e, p - 1) && Join(e, p - 2, p, p - 2))
    s.pos = I16(p - 2);
  return PhraseStep::kSamePosition;
}

// B22. Two measure nouns that can be coordinated.
PhraseStep JoinTwoMeasureNouns(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (!ClassIs(e, LastAlt(e, p), 'n') || !Exists(e, p + 1) || (Exists(e, p - 1) && ClassAtIs(e, p - 1, 'p')) ||
      !ClassAtIs(e, p + 1, 'n') || HasSingleClassAt(e, I16(p + 1)) == 0 || AltCount(e, p + 1) != 1 ||
      RunCanBeCoordinated(e, I16(p), I16(p + 1)) == 0 || !SemInAt(e, p, kMeasureLike) || !SemInAt(e, p + 1, kMeasureLike))
    return PhraseStep::kNextRule;
  if (HasAt(e, p + 1, 'n', kPosSecondSemantic, 'i') && Exists(e, p + 3) && CodeAt(e, p + 2, 'p', 3) == 'd' && ClassAtIs(e, p + 3, 'n') &&
      CanBePluralAt(e, p + 3, 0) != 0)
    return PhraseStep::kNextRule;
  if (GetNounCodeAt(e, I16(p + 1), 9) == 'D' && !HasAt(e, p, 'n', 31, 'f')) return PhraseStep::kNextRule;
  SetLinkAt(e, I16(p + 1), I16(p), LastHeadOf(e, p));
  Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

}  // namespace phrase

}  // namespace es_en

// The partitive construction of the sentence slots: a quantity word marked
// 'U' at code position 401, the preposition of code "d" and a noun or pronoun
// ("uno de los libros", "muchos de ellos") become one position; the quantity
// takes the gender, number and animacy of what it counts.
#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/slot_rules.h"

namespace es_en {

namespace lexical {

namespace {

// Dictionary copies of number, gender and animacy in a feature row.
constexpr int16_t kDictNumber = 6, kDictGender = 7, kDictAnimacy = 9;

int16_t I16(int v) { return static_cast<int16_t>(v); }

bool HasCode(CSlotPass& s, CWord* w, char cls, int k, char ch) {
  return w != nullptr && WordHasCode(s.e, w, cls, I16(k), ch) != 0;
}
bool HasCodeIn(CSlotPass& s, CWord* w, char cls, int k, const char* set) {
  return w != nullptr && WordHasCodeIn(s.e, w, cls, I16(k), set) != 0;
}

// The quantity word's slot: its third index on the second, or one behind it
// after an adverb.
bool QuantitySlotFits(CSlotPass& s, int a) {
  CWordSlot* slot = GetSlotAt(s.e, I16(a));
  if (slot == nullptr) return false;
  if (slot->third == slot->second) return true;
  return slot->third == slot->second + 1 && WordHasClassReading(s.e, slot->GetAt(slot->second), 'd');
}

bool Applies(CSlotPass& s) {
  const int p = s.p, a = p - 2, b = p - 1;
  if (!s.Valid(a) || GetCodeAt(s.e, I16(a), kPosPartitive) != 'U' || !QuantitySlotFits(s, a)) return false;
  if (GetPrepositionCode3At(s.e, I16(b)) != 'd') return false;
  const int16_t next = GetAdverbCode3At(s.e, I16(p + 1));
  const bool comparison = GetAdverbCode3At(s.e, I16(a)) == 'T' && s.Valid(p + 3) &&
                          (next == 0xE1 || GetConjunctionCode3At(s.e, I16(p + 1)) == '2') &&
                          GetPrepositionCode3At(s.e, I16(p + 2)) == 'd' &&
                          (IsNounAt(s.e, I16(p + 3)) || IsPronounAt(s.e, I16(p + 3)));
  if (comparison) return false;
  if (HasCodeIn(s, s.Current(a), 'm', 3, "NA") && s.Valid(a - 1) && IsVerbAt(s.e, I16(a - 1))) {
    GovernmentFrame frame = {};
    RunGetGovernmentAt(s.e, &frame, I16(a - 1), 'v', I16(b), 0);
    if (frame.subCode != 0) return false;  // the verb governs the preposition itself
  }
  return true;
}

// The gender, number and animacy the quantity takes.
struct Agreement {
  int16_t gender, number, animacy;
};

Agreement AgreementOf(CSlotPass& s, int a) {
  const int p = s.p;
  Agreement g{GetSingularGenderMask(s.e, I16(a)), 3, GetAnimacyAt(s.e, I16(p))};
  const bool pronoun = IsPronounAt(s.e, I16(p)) != 0;
  if (IsNounAt(s.e, I16(p)) || pronoun) {
    GetGenderNumberMasksAlt(s.e, I16(p), GetSlotAt(s.e, I16(p))->current, &g.gender, &g.number, &g.animacy);
    if (g.gender != 7) g.number = 3;
  }
  if (g.gender == 7 && pronoun) {
    g.gender = GetSingularGenderMask(s.e, I16(a));
    g.number = 3;
  }
  return g;
}

// The quantity pronoun keeps the rows of that gender and takes it.
void NarrowQuantityPronoun(CSlotPass& s, int a, const Agreement& g) {
  CWord* quantity = s.Current(a);
  if (HasCode(s, quantity, 'm', 5, 'b') && FindHomonymWithShortCodeCharAt(s.e, I16(a), "\x1F") != 0) return;
  ApplyFeatureOp(s.e, quantity, 'm', '&', kDictGender, g.gender, -1, 0, -1, 0, -1, 0);
  if (g.number == 3 && (g.gender == 1 || g.gender == 2 || g.gender == 4))
    ApplyFeatureOp(s.e, quantity, 'm', 'x', kDictGender, g.gender, kDictAnimacy, g.animacy, -1, 0, -1, 0);
  else if (g.number != 3)
    ApplyFeatureOp(s.e, quantity, 'm', 'x', kDictGender, g.gender, kDictAnimacy, g.animacy, kDictNumber, g.number,
                   -1, 0);
}

// The animacy letter of the quantity pronoun.
void QuantityPronounAnimacy(CSlotPass& s, int a) {
  const int p = s.p;
  CWord* quantity = s.Current(a);
  const bool animate = HasCodeIn(s, s.Current(p), 'n', kPosSemanticClass, "apnxy") || HasCode(s, s.Current(p), 'm', kPosAnimacy, 'a');
  char letter = 0;
  if (animate && HasCodeIn(s, quantity, 'm', kPosAnimacy, "ax"))
    letter = 'a';
  else if (RunCanHeadNounGroup(s.e, s.Current(p)))
    letter = 'x';
  else if (HasCodeIn(s, s.Current(p), 'n', kPosSemanticClass, "lgxy") || HasCode(s, s.Current(p), 'm', kPosAnimacy, 'i'))
    letter = 'i';
  if (letter != 0) WordSetCodeOfClass(s.e, quantity, 'm', kPosAnimacy, letter);
  if (CanBeSingularAt(s.e, a, 0) && CanBePluralAt(s.e, p, 0) && HasCodeIn(s, quantity, 'm', 3, "nFEG")) {
    AllowPluralAt(s.e, I16(a), 'm');
    AllowDictPluralAt(s.e, I16(a));
  }
}

// An adjective quantity ("muchos") becomes a noun of the counted kind.
void AdjectiveBecomesNoun(CSlotPass& s, int a, const Agreement& g) {
  CWord* quantity = s.Current(a);
  ApplyFeatureOp(s.e, quantity, 'a', 'x', kFeaturePerson, 4, kDictGender, g.gender, -1, 0, -1, 0);
  quantity->wordClass = 'n';
  const char semantic = static_cast<char>(GetNounCodeAt(s.e, I16(s.p), 8));
  static constexpr struct {
    int16_t k;
    char ch;
  } kNounLetters[] = {{0, 'n'}, {4, '0'}, {5, '0'}, {31, '0'}, {32, 'H'}, {35, '0'}};
  ForEachReading(quantity, [&](CHomonym* h) {
    h->partOfSpeech = 'n';
    for (const auto& letter : kNounLetters) h->grammarCode[letter.k] = letter.ch;
    h->grammarCode[8] = semantic;
  });
}

}  // namespace

bool ApplyPartitiveRule(CSlotPass& s) {
  if (!Applies(s)) return false;
  const int p = s.p, a = p - 2, b = p - 1;
  if (IsPronounAt(s.e, I16(p))) SetPronounForm(s.e, I16(p), 2);
  int head = p;
  if (!IsAdverbAt(s.e, I16(a))) {
    if (HasCode(s, s.Current(a), 's', 7, 'q')) {
      s.e->wordInfo.MergeSpans(s.Current(b)->wordId, s.Current(p)->wordId);
      DeleteWordAt(s.e, I16(b));
      JoinPositionRange(s.e, I16(a), I16(b), I16(b));
      return true;
    }
    const Agreement g = AgreementOf(s, a);
    if (HasCode(s, s.Current(a), 'm', 3, 'U') && IsNounAt(s.e, I16(p)) && !CanBeSingularAt(s.e, p, 'n') &&
        HasCode(s, s.First(p), 's', 8, 'C'))
      AllowPluralAt(s.e, I16(a), 'm');
    NarrowQuantityPronoun(s, a, g);
    if (IsPronounAt(s.e, I16(a))) QuantityPronounAnimacy(s, a);
    if (IsAdjectiveAt(s.e, I16(a))) AdjectiveBecomesNoun(s, a, g);
    head = a;
  }
  JoinPositionRange(s.e, I16(a), I16(p), I16(head));
  return true;
}

}  // namespace lexical

}  // namespace es_en

// The fixed title patterns of a window: a vocative before a capitalised word,
// a title noun before a name (and "señor", "señora", "señorita" before it),
// an abbreviated title that keeps its full stop, and a particle before a
// table name.
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/lexical/proper_names.h"

namespace es_en {

namespace {

constexpr char kNotNameClasses[] = "ngby";
constexpr char kNameLikeClasses[] = "nya";

struct EnglishTitle {
  const char* spanish;
  const char* english;
};
constexpr EnglishTitle kTitles[] = {
    {"se\xA4or", "mister"}, {"se\xA4ora", "missis"}, {"se\xA4orita", "miss"}};
static_assert(sizeof(kTitles) / sizeof(kTitles[0]) == 3);

CWord* W(CEngine* e, int i) { return GetWordAt(e, static_cast<int16_t>(i)); }
bool Valid(CEngine* e, int i) { return W(e, i) != nullptr; }
bool NounIn(CEngine* e, int i, int k, const char* set) { return WordHasCodeIn(e, W(e, i), 'n', static_cast<int16_t>(k), set) != 0; }
bool HasClass(CEngine* e, int i, char cls) { return W(e, i) != nullptr && WordHasClass(e, W(e, i), cls) != 0; }
bool CaseL(CEngine* e, int i) { return GetCaseMarkAt(e, static_cast<int16_t>(i)) == 'L'; }
int16_t I16(int v) { return static_cast<int16_t>(v); }

// The name position after a title noun at i; 0 when there is none.
int NamePositionAfter(CEngine* e, int i) {
  if (Valid(e, i + 1) && CaseL(e, i + 1)) return i + 1;
  const char* next = GetWordTextAt(e, I16(i + 1));
  if (Valid(e, i + 2) && next != nullptr && next[0] == ',' && CaseL(e, i + 2)) return i + 2;
  return 0;
}

// The first letter of the lemma is a capital and the second a small letter.
bool LemmaLooksCapitalised(CEngine* e, int h) {
  const char* lemma = GetLemmaAt(e, I16(h));
  return lemma != nullptr && (CharClassOf(lemma[0]) & CHAR_UPPER) != 0 &&
         (CharClassOf(lemma[1]) & CHAR_LOWER) != 0;
}

// The cases (a) to (f) in which the word after a title noun is no name.
bool RefusesTitleName(CEngine* e, int i, int h) {
  const bool commonNoun = NounIn(e, h, 8, kNotNameClasses);
  if (commonNoun && (!Valid(e, h - 1) || !NounIn(e, h - 1, 32, "ao") ||
                     (WordHasCodeIn(e, W(e, h - 1), 'a', 6, "afe") != 0 && AgreesAt(e, h - 1, 'a', h, 'n', 0) != 0)))
    return true;
  if (Valid(e, h - 1) && WordHasCode(e, W(e, h - 1), 'v', kPosVerbFamily, '2') != 0 && commonNoun) return true;
  if (NounIn(e, h, 8, kNameLikeClasses) || HasClass(e, h, 'm')) return true;
  if (Valid(e, i - 1) && HasClass(e, i, 'a') && HasClass(e, i - 1, 'n') && AgreesAt(e, i - 1, 'n', i, 'a', 0) != 0)
    return true;
  return commonNoun && (GetNameClassBitsAt(e, I16(h)) & kNameKinds) == 0 && LemmaLooksCapitalised(e, h);
}

// "señor" / "señora" / "señorita" before the title noun at i.
void TranslateSpanishTitle(CEngine* e, int i) {
  const char* text = GetWordTextAt(e, I16(i - 1));
  if (text == nullptr) return;
  for (const EnglishTitle& t : kTitles) {
    if (CompareNameKeys(text, t.spanish) != 0) continue;
    SetCodedTranslationAt(e, I16(i - 1), I16(g_flexHeader[15] + 3), 1, t.english);
    return;
  }
}

// Sub-step 2: a title noun of semantic class 'p' at i.
void ApplyTitleNoun(CEngine* e, int i) {
  const int h = NamePositionAfter(e, i);
  if (h != 0 && i == 1) return;
  const char mark = GetCaseMarkAt(e, I16(i));
  if (h != 0 && mark != 'L' && mark != 'C' && !RefusesTitleName(e, i, h)) {
    MakeNameReading(e, I16(h));
    W(e, h)->nameProps[1] |= kNameKinds;
  }
  if (i > 1) TranslateSpanishTitle(e, i);
}

bool IsVocativeBefore(CEngine* e, int i) {
  return WordHasCode(e, W(e, i), 'd', 2, '1') != 0 && Valid(e, i + 2) && GetClassLetterAt(e, I16(i + 1)) == ',' &&
         CaseL(e, i + 2);
}

bool TextBeginsWith(CEngine* e, int i, char c) {
  const char* text = GetWordTextAt(e, I16(i));
  return text != nullptr && text[0] == c;
}

// Sub-step 4: an abbreviated title keeps its full stop, or a table name after
// a particle gets a name reading.
void ApplyAbbreviationOrParticle(CEngine* e, int i) {
  if (Valid(e, i + 2) && WordHasCode(e, W(e, i), 'n', 65, 'B') != 0 && TextBeginsWith(e, i + 1, '.') &&
      BeginsWithCapitalAt(e, I16(i + 2))) {
    TranslationVariant* v = GetTranslationAt(e, I16(i), 0, 0);
    if (v != nullptr) {
      v->code = kFixedTextCode;
      v->form = 0;
      char text[kVariantTextMax + 1];
      ConcatStrings(v->text, ".", text, kVariantTextMax);
      CopyString(text, v->text, kVariantTextMax);
    }
    DeleteWordListWordAt(e, I16(i + 1));
    return;
  }
  if (i < 3 || !HasClass(e, i - 2, 'n') || (GetNameClassBitsAt(e, I16(i - 1)) & kNameParticle) == 0) return;
  if ((GetNameClassBitsAt(e, I16(i)) & (kNameSurname | kNameGiven)) == 0 || !BeginsWithCapitalAt(e, I16(i))) return;
  const char* lemma = GetLemmaAt(e, I16(i));
  if (lemma != nullptr && (CharClassOf(lemma[0]) & CHAR_UPPER) != 0) return;
  if (NounIn(e, i, 8, kNotNameClasses) || NounIn(e, i, 8, kNameLikeClasses)) return;
  MakeNameReading(e, I16(i));
}

}  // namespace

void ApplyTitleRules(CEngine* engine) {
  if (engine->wordCount != 1 || engine->wordList == nullptr) return;
  for (int i = 1; Valid(engine, i); ++i) {
    if (IsVocativeBefore(engine, i)) {
      MakeNameReading(engine, I16(i + 2));
    } else if (GetCodeOfClassAt(engine, I16(i), 'n', kPosSemanticClass) == 'p') {
      ApplyTitleNoun(engine, i);
    }
    ApplyAbbreviationOrParticle(engine, i);
  }
}

}  // namespace es_en

// Ages: "un ni\xA4o de 5 a\xA4os" (the adjective "5-year-old" for the noun),
// "Juan, de 30" ("30-year-old"), "los mayores de 18 a\xA4os" ("person
// older"), "un hombre mayor de 30 a\xA4os" ("older").
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/lexical/number_rule_helpers.h"
#include "engine/spanish_english/lexical/numerals.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

using namespace numrules;

namespace {

// The fixed English noun "person": noun paradigms + 2.
constexpr int16_t kPersonParadigm = 2;

bool IsYears(CEngine* e, int p) { return NounCodeIs(e, p, 65, 'i'); }
bool IsComma(CEngine* e, int p) { return Valid(e, p) && GetClassLetterAt(e, I16(p)) == ','; }

// The noun an age phrase at the preposition describes.
int DescribedNoun(CEngine* e, int preposition) {
  int a = FindGroupNoun(e, preposition, 0, 'a');
  if (!Valid(e, a) && IsComma(e, preposition - 1)) a = FindGroupNoun(e, preposition - 1, 0, 'a');
  if (AdjectiveAt(e, a) && PersonNounAt(e, a - 1)) --a;
  return a;
}

// 1. "persona de N a\xA4os" (not the range "de N a\xA4os a M a\xA4os").
bool AgeInYears(CEngine* e, int16_t* p) {
  const int y = *p;
  if (!IsYears(e, y) || !Valid(e, y - 3) || !NumeralAt(e, y - 1) || !AgreesAt(e, y - 1, 'h', y, 'n', 0)) return false;
  if (!PrepositionIs(e, y - 2, 'd')) return false;
  if (Valid(e, y + 3) && PrepositionIs(e, y + 1, 'a') && NumeralAt(e, y + 2) && IsYears(e, y + 3)) return false;
  const int a = DescribedNoun(e, y - 2);
  if (!PersonNounAt(e, a)) return false;
  KeepNounReadingAt(e, I16(a));
  const bool comma = IsComma(e, y - 3);
  Absorb(e, y - 1, y - 2);
  --*p;
  if (comma) {
    DeleteWordListWordAt(e, I16(y - 3));
    --*p;
  }
  BuildAgeAdjective(e, I16(a), p);
  return true;
}

// 2. "Juan, de 30": the person, a comma, "de" and the numeral.
bool AgeAfterComma(CEngine* e, int16_t* p) {
  const int n = *p;
  if (!Valid(e, n - 3) || !NumeralAt(e, n) || !PrepositionIs(e, n - 1, 'd') || !IsComma(e, n - 2)) return false;
  if (!PersonNounAt(e, n - 3) || NounAt(e, n + 1) || PrepositionAt(e, n + 1)) return false;
  KeepNounReadingAt(e, I16(n - 3));
  Absorb(e, n, n - 1);
  DeleteWordListWordAt(e, I16(n - 2));
  *p = I16(n - 2);
  BuildAgeAdjective(e, I16(n - 3), p);
  return true;
}

// "mayor" / "menor" before "de N a\xA4os": 'B' older, 'G' younger.
const char* ComparedAge(CEngine* e, int p) {
  if (!Valid(e, p - 1) || !Valid(e, p + 3) || !PrepositionIs(e, p + 1, 'd') || !NumeralAt(e, p + 2) ||
      !IsYears(e, p + 3))
    return nullptr;
  if (AdjectiveCodeIs(e, p, 32, 'B')) return "older";
  return AdjectiveCodeIs(e, p, 32, 'G') ? "younger" : nullptr;
}

// The comparison governs "de" (kind 'd', 0xA3 after it).
void GiveDeFrame(CHomonym* h) {
  GovernmentFrame& frame = h->governments[0];
  frame.word = -1;
  frame.govCode = 'd';
  frame.subCode = '\xA3';
}

// 3. and 4.: "los mayores de 18 a\xA4os", "un hombre mayor de 30 a\xA4os".
bool ComparedAgePhrase(CEngine* e, int16_t* p) {
  const char* english = ComparedAge(e, *p);
  if (english == nullptr) return false;
  const bool asNoun = DefiniteArticleAt(e, *p - 1);
  if (!asNoun && !(PersonNounAt(e, *p - 1) && NounCodeIn(e, *p - 1, 32, "ao"))) return false;
  KeepAdjectiveReadingAt(e, *p);
  CWord* word = WordAt(e, *p);
  if (asNoun) {
    SetCodedTranslationAt(e, *p, I16(g_flexHeader[15] + kPersonParadigm), 1, "person");
    AddTranslationAt(e, *p, english, 1);
  } else {
    SetTranslationAt(e, *p, english);
  }
  CHomonym* first = FirstHomonym(word);
  GiveDeFrame(first);
  if (asNoun) {
    first->partOfSpeech = 'n';
    char* code = first->grammarCode;
    code[0] = 'n';
    code[4] = code[5] = code[31] = code[35] = '0';
    code[8] = 'p';
    code[14] = 'S';
    code[32] = 'a';
    DecodeFeatureMatrix(word, first);
  } else {
    SetAdjectiveCodeAt(e, *p, 410, 'X');
    SetAdjectiveCode31At(e, *p, '0');
  }
  *p = I16(*p + 3);
  return true;
}

}  // namespace

void TranslateAgePhrase(CEngine* engine, int16_t* p) {
  if (!Valid(engine, *p)) return;
  if (AgeInYears(engine, p) || AgeAfterComma(engine, p)) return;
  ComparedAgePhrase(engine, p);
}

void BuildAgeAdjective(CEngine* engine, int16_t nounPos, int16_t* p) {
  int16_t count = 0;
  if (NounAt(engine, *p)) {
    KeepNounReadingAt(engine, *p);
    KeepFirstHomonym(engine, *p, &count);
    KeepFirstHomonym(engine, I16(*p - 1), &count);
    BuildTranslationFormsAt(engine, I16(*p - 1));
    WordAt(engine, *p)->PrefixAllTranslations("-");
    if (TranslationVariant* t = GetTranslationAt(engine, *p, 0, 0)) t->form = 1;
    BuildTranslationFormsAt(engine, *p);
    JoinAndDelete(engine, *p - 1, *p, *p);
    --*p;
    AddTranslationAt(engine, *p, "-old", 1);
  } else if (NumeralAt(engine, *p)) {
    KeepFirstHomonym(engine, *p, &count);
    BuildTranslationFormsAt(engine, *p);
    AddTranslationAt(engine, *p, "-year-old", 1);
  }
  CWord* old = WordAt(engine, *p);
  if (old == nullptr || !InsertWordListWordAt(engine, *p, old)) return;
  old = WordAt(engine, *p + 1);
  CWord* age = WordAt(engine, *p);
  CHomonym* first = FirstHomonym(age);
  char* code = first->grammarCode;
  first->partOfSpeech = code[0] = 'a';
  code[2] = static_cast<char>(GetNounCode2At(engine, nounPos));
  code[4] = code[5] = code[7] = code[31] = code[32] = code[33] = code[34] = '0';
  code[6] = 'b';
  code[30] = 'f';
  NormalizeHomonyms(engine, age);
  old->wordId = 0;  // the copy keeps the record
  DeleteWordListWordAt(engine, I16(*p + 1));
}

}  // namespace es_en

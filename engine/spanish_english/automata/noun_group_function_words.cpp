// An article, determiner, adverb or pronoun before a de whose complement is
// the following group: "el de Juan" (the one of), "mucho de", "mas de diez"
// (more than), "uno de ellos".
#include "engine/spanish_english/automata/group_adjective.h"
#include "engine/spanish_english/automata/noun_group.h"
#include "engine/spanish_english/automata/noun_group_internal.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_joining.h"

namespace es_en {

namespace noun_group {

namespace {

constexpr int kTemplateLength = 20;

// A grammar-code template padded with blanks to its fixed length; written as
// bytes, never as a C string.
void SetTemplate(CEngine* e, int p, const char* code, int length) {
  char buffer[32];
  std::memset(buffer, ' ', sizeof(buffer));
  std::memcpy(buffer, code, std::strlen(code));
  SetGrammarCodeAt(e, P(p), buffer, static_cast<int16_t>(length));
}

bool MasculineSingular(CEngine* e, int p, char cls) { return Valid(e, p) && AgreesAt(e, 1, 1, p, cls, 0) != 0; }

void DropDegreeMarks(CEngine* e, int p) {
  for (const char* mark : {"\x11", "\x13", "\x14", "\x15"}) DropByShortCodeAt(e, P(p), mark, 0);
}

// The complement counts as a quantity ("mas de diez", "mas de la mitad").
bool QuantityComplement(CEngine* e, int x2, int d, bool articleBeforeNumeral, bool letterH) {
  return Letter(e, x2, 't', 3) == 'b' || IsClass(e, x2, 'h') ||
         (articleBeforeNumeral && IsClass(e, x2, 't') && IsClass(e, x2 + 1, 'h')) ||
         (letterH && Has(e, x2, 'n', kPosSecondSemantic, 'H')) || GetTokenClassAt(e, P(x2)) == 'H' || Has(e, d, 'n', 31, 'l') ||
         HasIn(e, d, 'n', 65, "98\x95") || Has(e, d, 'n', kPosSecondSemantic, 'q') ||
         (HasIn(e, d, 'n', kPosSecondSemantic, "ys") && First(e, d, 27) == 'h');
}

// Step 3: "el de", "la de": the article becomes the pronoun "one".
void ArticleBecomesOne(CEngine* e, int x, int d) {
  RestrictFeaturesAt(e, P(d), State(e).genderMask, 2);
  SetTemplate(e, x, MasculineSingular(e, x, 't') ? "m00c0j000" : "m00o0j000", kTemplateLength);
  char animacy = 0;
  if (HasIn(e, d, 'n', kPosSemanticClass, "apnxy")) animacy = 'a';
  else if (IsClass(e, d, 'n')) animacy = 'i';
  else if (Has(e, d, 'm', kPosAnimacy, 'a')) animacy = 'a';
  else if (Has(e, d, 'm', kPosAnimacy, 'i')) animacy = 'i';
  if (animacy != 0) SetLetterOfClass(e, x, 'm', kPosAnimacy, animacy);
  SetCodedTranslationAt(e, P(x), P(AdjectiveParadigmStart() + 1), 1, "one");
}

// Step 4; false when the determiner goes on as an adverb or pronoun would.
bool DeterminerBeforeDe(CEngine* e, int x, int d, int16_t& p) {
  if (!(HasIn(e, d, 'n', kPosSecondSemantic, "e\xE8\xEB") || HasIn(e, d, 'n', 35, "bd"))) return false;
  WordKeepClassReading(e, GetWordAt(e, P(x)), 's');
  const int x2 = x + 2;
  if (IsClass(e, x2, 'm') && !CanBePlural(e, x2, 'm')) {
    DropDegreeMarks(e, x);
    return true;
  }
  if (IsClass(e, x2, 'm')) {
    SetTemplate(e, x + 1, "p000d1]00", kTemplateLength);
    SetTranslationAt(e, P(x + 1), "of");
    const int16_t adj = AdjectiveParadigmStart();
    if (KeepHomonymsWithCodeRangeAt(e, P(x), g_flexHeader[15], adj) == 0)
      KeepHomonymsWithCodeRangeAt(e, P(x), adj, g_flexHeader[17]);
    SetTemplate(e, x, "m00u00000", 24);
    return true;
  }
  const int16_t degree = Letter(e, x, 'd', 3);
  if ((degree != 'm' && degree != 'h') || Has(e, d, 'n', 65, 'K') ||
      !(QuantityComplement(e, x2, d, false, false) || Letter(e, x2, 's', 8) == 'b' ||
        Letter(e, x2, 's', 8) == 'a'))
    ChooseDeterminerTranslation(e, P(x), P(d));
  else
    DropByShortCodeAt(e, P(x), MARKED_READING_CHARS, 0);
  DeleteWord(e, x + 1);
  --p;
  SetLetterOfClass(e, x, 's', 19, 'd');
  State(e).deHeadPosition = 0;
  return true;
}

bool LastTranslationEndsWithThan(const CHomonym* h) {
  if (h->Count() == 0) return false;
  const char* text = h->GetAt(h->Count() - 1)->text;
  const size_t n = std::strlen(text);
  return n >= 4 && std::strcmp(text + n - 4, "than") == 0 && (n == 4 || text[n - 5] == ' ');
}

// Step 5: "mas de diez": more than, the de silent.
void AdverbBeforeDe(CEngine* e, int x, int d) {
  CWord* w = GetWordAt(e, P(x));
  WordKeepClassReading(e, w, 'd');
  const int16_t degree = Letter(e, x, 'd', 3);
  const int x2 = x + 2;
  if ((degree != 'm' && degree != 'h') || Has(e, d, 'n', 65, 'K')) return;
  if (!QuantityComplement(e, x2, d, true, true) && !Has(e, x2, 's', 5, 'b')) return;
  for (int j = 0; j < w->homonyms.Count(); ++j)
    if (!LastTranslationEndsWithThan(w->homonyms.GetAt(j)))
      AddCodedTranslationToHomonymAt(e, P(x), P(j), kFixedTextCode, 0, "than", 1);
  SetTranslationAt(e, P(x + 1), "@");
}

// Step 6: "uno de ellos", "aquello de": animacy from the complement.
void PronounBeforeDe(CEngine* e, int x, int d) {
  KeepByShortCodeAt(e, P(x), "\xBE");
  if (!AnyShortCodeHas(e, x, "\xF0")) return;
  if (HasIn(e, d, 'n', kPosSemanticClass, "apnxy") || Has(e, d, 'm', kPosAnimacy, 'a')) {
    DropByShortCodeAt(e, P(x), "\xF0", 0);
    SetLetterOfClass(e, x, 'm', kPosAnimacy, 'a');
  } else {
    KeepByShortCodeAt(e, P(x), "\xF0");
    SetLetterOfClass(e, x, 'm', kPosAnimacy, 'i');
  }
}

// Step 7: the de becomes a plain preposition "of" (silent after an adverb).
void MakePlainDe(CEngine* e, int x) {
  const int de = x + 1;
  SetTemplate(e, de, "p0000000", kTemplateLength);
  CHomonym* h = GetHomonymAt(e, P(de), 0);
  if (h != nullptr) {
    h->partOfSpeech = 'p';
    h->grammarCode[0] = 'p';
    h->grammarCode[2] = '0';
    h->grammarCode[3] = 'd';
    for (int k = 4; k <= 7; ++k) h->grammarCode[k] = '0';
  }
  if (!IsClass(e, x, 'd')) SetTranslationAt(e, P(de), "of");
  ForEachReading(GetWordAt(e, P(x)), [](CHomonym* r) { r->grammarCode[401] = 'U'; });
}

}  // namespace

}  // namespace noun_group

using namespace noun_group;

void BuildGroupFunctionWords(CEngine* e, int16_t& p) {
  if (e == nullptr) return;
  NounGroupState& s = State(e);
  const int x = s.deHeadPosition;
  if (!Valid(e, x) || !Valid(e, x + 1)) return;
  int d = 0;
  if (s.groupTop >= 0 && Open(e, 0) > x)
    d = Open(e, 0);
  else if (IsClass(e, p, 'm'))
    d = p;
  else
    return;
  NarrowMasks(e, x);
  if (Has(e, x, 'm', 3, 'U')) WordKeepClassReading(e, GetWordAt(e, P(x)), 'm');
  if (Letter(e, x + 2, 't', 3) == 'a' && CanBePlural(e, x + 2, 't') && IsClass(e, x + 3, 'h')) {
    DeleteWord(e, x + 2);
    if (d > x + 2) --d;
    --p;
  }
  if (IsClass(e, x, 't')) {
    ArticleBecomesOne(e, x, d);
  } else if (IsClass(e, x, 's') && DeterminerBeforeDe(e, x, d, p)) {
    return;
  } else if (IsClass(e, x, 'd')) {
    AdverbBeforeDe(e, x, d);
  } else if (IsClass(e, x, 'm')) {
    PronounBeforeDe(e, x, d);
  }
  MakePlainDe(e, x);
}

}  // namespace es_en

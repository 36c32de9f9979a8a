// Paradigm numbers of the inflection tables mapped to word classes and form
// codes, and the Spanish function words that stay invariable.
#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"

namespace en_es {
namespace {

// Header values (counted from 1) of each class's base and paradigm count.
struct ClassRange {
  char cls;
  int baseValue;
  int countValue;
};
// Translations looked at per word.
constexpr int kMaxReadings = 256;

// The numbers are places in the header, not paradigms: the noun base is header value 16 and the
// noun count header value 4.
constexpr ClassRange kClassRanges[] = {{'n', 16, 4}, {'a', 17, 5}, {'v', 18, 6}};

const ClassRange* RangeOf(char cls) {
  for (const ClassRange& r : kClassRanges)
    if (r.cls == cls) return &r;
  return nullptr;
}

// The class must be 'n', 'a' or 'v'; RangeOf gives null for another letter, which FindParadigm
// tests before it comes here.
int Base(char cls) { return FlexHeaderValue(RangeOf(cls)->baseValue); }

// One rule for every class: base < p <= base + count.
bool InRange(char cls, int paradigm) {
  const ClassRange* r = RangeOf(cls);
  int base = FlexHeaderValue(r->baseValue);
  // The base itself is outside: with base 200 and count 50, paradigms 201 to 250 belong to the
  // class.
  return paradigm > base && paradigm <= base + FlexHeaderValue(r->countValue);
}

// Spanish; the accented letters in code page 850.
constexpr const char* kFunctionWordSource[] = {
    "un", "una", "unos", "unas", "el", "la", "los", "las", "del", "al", "lo", "a", "con", "contra",
    "de", "hacia", "hasta", "en", "por", "para", "sobre", "sin", "seg\xA3n", "a lo largo de",
    "durante", "conforme a", "menos de", "acerca de", "en contra de", "tras", "ante", "a favor de",
    "a por", "para con", "en cuanto a", "frente a", "bajo", "entre", "dentro de", "como",
    "detr\xA0s de", "despu\x82s de", "antes de", "junto a", "en medio de", "por encima de",
    "encima de", "debajo de", "al lado de", "cerca de", "enfrente de", "lejos de", "a causa de",
    "desde", "y", "o", "pero",
};
constexpr int kFunctionWordCount = int(std::size(kFunctionWordSource));
static_assert(kFunctionWordCount == 57);

// strcmp compares bytes as unsigned, so the accented letters sort after the plain ones. Sorting
// and searching must share this order, or the search would miss words.
bool ByteLess(const char* a, const char* b) { return std::strcmp(a, b) < 0; }

using FunctionWords = std::array<const char*, kFunctionWordCount>;

// Sorted once when the module is loaded, then searched by halving.
const FunctionWords g_functionWords = [] {
  FunctionWords words;
  std::copy(std::begin(kFunctionWordSource), std::end(kFunctionWordSource), words.begin());
  std::sort(words.begin(), words.end(), ByteLess);
  return words;
}();

// The whole text must match byte for byte: "del" is found, "Del" and "del " are not.
bool IsFunctionWord(const char* text) {
  return std::binary_search(g_functionWords.begin(), g_functionWords.end(), text, ByteLess);
}

}  // namespace

bool IsNounParadigm(CEngine*, int16_t paradigm) { return InRange('n', paradigm); }
bool IsAdjectiveParadigm(CEngine*, int16_t paradigm) { return InRange('a', paradigm); }
bool IsVerbParadigm(CEngine*, int16_t paradigm) { return InRange('v', paradigm); }

bool IsAdjParadigm101To110(CEngine*, int16_t paradigm) {
  int base = Base('a');
  return paradigm >= base + 101 && paradigm <= base + 110;
}

// The form numbers are compared as characters: '=' is 61, '?' 63, '@' 64 and 'A' 65.
bool IsVerbFormSpecial(CEngine* engine, int16_t paradigm, int16_t form) {
  return IsVerbParadigm(engine, paradigm) && (form == '=' || form == '?' || form == '@' || form == 'A');
}

// Noun paradigms more than 150 above the base are feminine; everything else, including a paradigm
// that is no noun, gives 'm'.
char GetNounGenderLetter(CEngine* engine, int16_t paradigm) {
  return IsNounParadigm(engine, paradigm) && paradigm > Base('n') + 150 ? 'f' : 'm';
}

// Returns the first reading of the class in the order of the word's readings. Without one it
// returns 0 but still sets a usable default, the first paradigm of the class with form 1. For an
// unknown class it returns 0 and leaves both outputs untouched, so callers should set them
// beforehand.
int FindParadigm(CEngine* engine, int16_t i, int16_t* paradigm, int16_t* form, char cls) {
  if (RangeOf(cls) == nullptr) return 0;
  int16_t paradigms[kMaxReadings];
  int16_t forms[kMaxReadings];
  int n = GetWordParadigms(engine, i, paradigms, forms, kMaxReadings);
  for (int k = 0; k < n; ++k) {
    if (InRange(cls, paradigms[k])) {
      *paradigm = paradigms[k];
      *form = forms[k];
      return 1;
    }
  }
  *paradigm = int16_t(Base(cls) + 1);
  *form = 1;
  return 0;
}

int FindNounParadigm(CEngine* engine, int16_t i, int16_t* paradigm, int16_t* form) {
  // A bad index leaves the outputs unset, unlike a word without a noun reading, which gets the
  // default.
  if (!IsWordIndex(engine, i)) return 0;
  return FindParadigm(engine, i, paradigm, form, 'n');
}

int FindVerbParadigm(CEngine* engine, int16_t i, int16_t* paradigm, int16_t* form) {
  return FindParadigm(engine, i, paradigm, form, 'v');
}

// Recodes a form for the wanted type; a paradigm of another class keeps its form. For type 0 or 2
// an adjective keeps only odd or even, so 7 gives 3 and 8 gives 4. For type 3 a verb keeps only
// its side of 1000: 999 gives 10 and 1000 gives 1010.
int16_t MapFormCode(CEngine* engine, int16_t paradigm, int16_t form, int16_t type) {
  switch (type) {
    case 0:
    case 2:
      if (IsNounParadigm(engine, paradigm)) return 2;
      if (IsAdjectiveParadigm(engine, paradigm)) return form % 2 != 0 ? 3 : 4;
      return form;
    case 3:
      return IsVerbParadigm(engine, paradigm) ? (form < 1000 ? 10 : 1010) : form;
    case 5:
      return IsAdjectiveParadigm(engine, paradigm) ? 5 : form;
    case 6:
      return IsNounParadigm(engine, paradigm) ? 1 : form;
    case 8:
      return IsVerbParadigm(engine, paradigm) ? 61 : form;
    case 9:
      return IsVerbParadigm(engine, paradigm) ? 50 : form;
    case 10:
      return IsVerbParadigm(engine, paradigm) ? 1 : form;
    default:
      return form;
  }
}

// 32000 is the one paradigm that IsListedInvariable accepts.
void ClearParadigmResult(CEngine*, int16_t* paradigm, int16_t* form) {
  *paradigm = 32000;
  *form = 0;
}

bool IsNumberFormCode(int value) { return value == 0 || value == '1'; }

// Swaps 0 and the character '1' in the wanted direction; other values, and one already converted,
// pass unchanged.
int ConvertNumberFormCode(int value, bool toCode) {
  if (toCode) return value == 0 ? '1' : value;
  return value == '1' ? 0 : value;
}

// Any paradigm but 32000 fails at once, even for a listed word; "bin" counts only when the test is
// not strict.
int IsListedInvariable(CEngine*, const char* text, int16_t paradigm, int, bool strict) {
  if (paradigm != 32000) return 0;
  if (!strict && std::strcmp(text, "bin") == 0) return 1;
  return IsFunctionWord(text) ? 1 : 0;
}

// The sorted table, not the source order. It belongs to the module, so the caller must not free
// it.
const char* const* GetFunctionWords(int* count) {
  *count = kFunctionWordCount;
  return g_functionWords.data();
}

}  // namespace en_es

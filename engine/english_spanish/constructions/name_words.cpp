// Name words, name joining, initials, surnames, name case and the name cache.
#include "engine/english_spanish/constructions/name_words.h"

#include <cstring>
#include <string>

#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/sink_services.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/word_list_ops.h"

namespace en_es {
namespace {

// The marks a translation may begin with; a name text beginning with one is
// put behind a blank so that it is not read as a mark.
constexpr char kMarkBytes[] =
    "\x03\x05\x06\x11}_>^\xF8\\\x10\xFE\xB0\xB9\xBA\xBB\x0F\x14\xBC\xB1\x19\xBD\xBE"
    "SVWZGR1234$=|!%+~\xFB\x7F\xCE])\x1D\xB8\x1A";

// A character that upper-casing leaves alone, such as a capital or a digit, counts as not lower.
bool IsLowerLetter(CEngine* engine, char ch) { return ToUpperCp850(engine, ch) != ch; }

char CaseMark(CEngine* engine, int16_t i) { return CodeLetter(engine, i, kPosCaseLetter); }

const char* WrittenText(CEngine* engine, int16_t i) {
  const CToken* token = TokenAt(engine, i);
  return token != nullptr ? token->tokenText : "";
}

// Rewrites the forms in place and only for the first homonym, so a second call on the same token
// maps forms that are already mapped.
void MapForms(CEngine* engine, int16_t i) {
  CToken* token = TokenAt(engine, i);
  if (token == nullptr || token->Count() == 0) return;
  CTranslationList* homonym = token->GetAt(0);
  for (int v = 0; v < homonym->Count(); ++v) {
    TranslationVariant* variant = homonym->GetAt(v);
    variant->form = MapFormCode(engine, variant->paradigm, variant->form, 1);
  }
}

// The word before i's opening brackets ends a sentence (or i starts it).
bool AfterSentenceEnd(CEngine* engine, int16_t i, const char* ends) {
  // With the word at 5 and two opening brackets before it, the token looked at is 2. A result
  // below 1 means that nothing but brackets stands in front.
  const int16_t before = int16_t(i - CountOpenBracketsBefore(engine, i) - 1);
  if (before < 1) return true;
  const CToken* token = TokenAt(engine, before);
  return token == nullptr || std::strchr(ends, token->code[0]) != nullptr ||
         std::strstr(token->tokenText, "..") != nullptr;
}

}  // namespace

// The letters are tested for membership only: "XIV" passes, "XC" fails because C is not in the
// set. "ILL" and "IL" consist of accepted letters, so the list above the loop has to refuse them
// first.
bool IsRomanNumeralText(const char* text) {
  if (text == nullptr || text[0] == '\0') return false;
  for (const char* word : {"ill", "Ill", "ILL", "IL", "il", "Il"})
    if (std::strcmp(text, word) == 0) return false;
  for (const char* c = text; *c != '\0'; ++c)
    if (std::strchr("IVXL", *c) == nullptr) return false;
  return true;
}

bool IsRomanNumeralToken(CEngine* engine, int16_t i) {
  return TokenAt(engine, i) != nullptr && IsRomanNumeralText(WrittenText(engine, i));
}

// A single letter is refused here although IsRomanNumeralToken accepts it: "I" gives false, "II"
// gives true.
bool IsRomanNumeralWord(CEngine* engine, int16_t i) {
  const char* text = WrittenText(engine, i);
  if (text[0] != '\0' && text[1] == '\0' && std::strchr("iIxXvVlL", text[0]) != nullptr) return false;
  return IsRomanNumeralToken(engine, i);
}

// Every character from the third on is compared with the second; a "Mc"
// start is a name.
bool IsMixedCaseWord(CEngine* engine, const char* text) {
  const size_t n = std::strlen(text);
  if (n < 2) return false;
  const auto in = [](char ch, const char* set) { return ch != '\0' && std::strchr(set, ch) != nullptr; };
  if (in(text[0], "mM") && in(text[1], "cC")) return false;
  // The first letter never decides. "Smith" and "USA" are not mixed, "iPhone" is, since P is a
  // capital and h is not. A hyphen or apostrophe after a lower second letter also counts as a
  // change, so "Smith-Jones" is mixed.
  const bool lower = IsLowerLetter(engine, text[1]);
  for (size_t k = 2; k < n; ++k)
    if (IsLowerLetter(engine, text[k]) != lower) return true;
  return false;
}

bool IsDigitChar(char ch) { return ch >= '0' && ch <= '9'; }

// CodeLetter counts positions from 1 while the code array starts at 0, hence the "- 1" wherever
// the same constants index the array. MarkNameAtSentenceStart sets this flag.
bool IsExtendedNameWord(CEngine* engine, int16_t i) { return CodeLetter(engine, i, kNameExtendedPosition) == '1'; }

bool EqualsIgnoringCase(CEngine* engine, const char* a, const char* b) {
  if (std::strlen(a) != std::strlen(b)) return false;
  for (; *a != '\0'; ++a, ++b)
    if (ToUpperCp850(engine, *a) != ToUpperCp850(engine, *b)) return false;
  return true;
}

// The comparison is case-sensitive, so "De" is not found. The result points to a string literal
// and stays valid without being freed.
const char* GetNameParticle(const char* text) {
  for (const char* particle : {"von", "de", "du", "al"})
    if (std::strcmp(text, particle) == 0) return particle;
  return nullptr;
}

// The code that TranslateSurname writes has these same letters at 1, 7 and 9, so a surname it has
// treated passes this test and counts as marked from then on.
bool IsDictionaryProperNoun(CEngine* engine, int16_t i) {
  return TokenAt(engine, i) != nullptr && Category(engine, i) == 'n' && CodeLetter(engine, i, 7) == 'p' &&
         CodeLetter(engine, i, 9) == 'g';
}

bool IsNameMarked(CEngine* engine, int16_t i) {
  return TokenAt(engine, i) != nullptr &&
         (CodeLetter(engine, i, kNameMarkPosition) == kNameMark || IsDictionaryProperNoun(engine, i));
}

bool IsUnlistedWord(CEngine* engine, int16_t i) {
  return TokenAt(engine, i) != nullptr && Category(engine, i) == '0' && CodeLetter(engine, i, 2) == '0';
}

bool IsNameWord(CEngine* engine, int16_t i) {
  if (TokenAt(engine, i) == nullptr) return false;
  if (IsNameMarked(engine, i)) return true;
  const char mark = CaseMark(engine, i);
  // '1' is the case letter MarkNameAtSentenceStart puts in place of 'L', so words treated there
  // can still be names.
  if (mark != 'L' && mark != '1') return false;
  if (!IsUnlistedWord(engine, i) && !(CodeLetter(engine, i, 3) == '&' && GetNounSubclassAt(engine, i) != 'g'))
    return false;
  // Digits, signs and hyphens rule a word out, and so does a length of one. A lone initial
  // therefore passes only if it is already marked.
  const char* text = WrittenText(engine, i);
  return std::strpbrk(text, "+-*/=0123456789") == nullptr && !IsMixedCaseWord(engine, text) &&
         std::strlen(text) > 1;
}

// The buffer needs kTokenTextBufferSize characters. Only an apostrophe in the last place but one
// is cut: "XIV's" has it at index 3 of 5, becomes "XIV" and returns true. A bare "'s" stays as it
// is.
bool StripPossessiveAndTestRoman(CEngine* engine, int16_t, const char* text, char* out) {
  CopyCut(out, text, kTokenTextBufferSize - 1);
  const size_t n = std::strlen(out);
  if (n > 2 && IsApostrophe(engine, out[n - 2])) out[n - 2] = '\0';
  return IsRomanNumeralText(out);
}

void JoinTokenTranslations(CEngine* engine, int16_t i, char* out) {
  out[0] = '\0';
  const CToken* token = TokenAt(engine, i);
  if (token == nullptr || token->Count() == 0) return;
  std::string text;
  const CTranslationList* homonym = token->GetAt(0);
  for (int v = 0; v < homonym->Count(); ++v) text += std::string(v > 0 ? " " : "") + homonym->GetAt(v)->text;
  CopyCut(out, text.c_str(), kWordTranslationSize - 1);
}

// The run also ends at the end of the list, because IsNameMarked is false when there is no token.
int16_t CountNameNouns(CEngine* engine, int16_t i) {
  int16_t n = 0;
  while (IsNameMarked(engine, int16_t(i + n))) ++n;
  return n;
}

void SetNameCode(CEngine* engine, int16_t i) {
  CToken* token = TokenAt(engine, i);
  if (token == nullptr) return;
  std::memcpy(token->code, kNameCodeHead, 9);
  std::memset(token->code + 9, ' ', 10);
  // Written after the copy and the blanks so that neither can overwrite the mark.
  token->code[kNameMarkPosition - 1] = kNameMark;
}

// Folds token i into token a and removes i. Text, name flags and source span are passed on first,
// since they are out of reach once the token is gone. When i stands before a, the joined token
// moves down one place, so the caller's index a is then no longer right.
void JoinNameToken(CEngine* engine, int16_t a, int16_t i) {
  CToken* into = TokenAt(engine, a);
  CToken* token = TokenAt(engine, i);
  if (into == nullptr || token == nullptr || a == i) return;
  JoinWords(engine, a, i, a);
  into->names.flags |= token->names.flags;
  into->names.data |= token->names.data;
  // The span call depends on which token comes first in the sentence.
  if (i > a) engine->wordInfo.InheritSpan(into->wordId, token->wordId);
  else engine->wordInfo.MergeSpans(token->wordId, into->wordId);
  engine->wordList->RemoveWord(i);
}

void JoinProperName(CEngine* engine, int16_t a, int16_t n) {
  if (n < 1 || a < 1 || a + n - 1 > TokenCount(engine)) return;
  CToken* first = TokenAt(engine, a);
  // Read before anything is joined. It looks at the mark alone, so a dictionary proper noun
  // without the mark still gets the name code at the end.
  const bool marked = first->code[kNameMarkPosition - 1] == kNameMark;
  TranslationVariant v;
  // A marked word keeps its own translations, a particle stays as written, and any other word
  // takes what the name dictionary gives.
  if (IsNameMarked(engine, a)) {
    MapForms(engine, a);
    first->code[kNameTranslatedPosition - 1] = 'r';
  } else if (const char* particle = GetNameParticle(first->tokenText)) {
    first->SetTranslation(kFixedParadigm, 0, particle);
  } else {
    CheckProperNameInDictionary(engine, first->tokenText, a, &v);
    first->SetTranslation(v.paradigm, v.form, v.text);
  }
  for (int k = 1; k < n; ++k) {
    // The next word is at a + 1 on every pass, because JoinNameToken removes the one just handled.
    // With n = 3 the two passes take the words that first stood at a + 1 and a + 2.
    const int16_t d = int16_t(a + 1);
    CToken* word = TokenAt(engine, d);
    if (IsNameMarked(engine, d)) {
      MapForms(engine, d);
    } else {
      TranslationVariant t;
      if (IsRomanNumeralWord(engine, d)) {
        CopyText(t.text, word->tokenText);
      } else if (const char* particle = GetNameParticle(word->tokenText)) {
        CopyText(t.text, particle);
      } else {
        // Both tokens hold the union of their flags before the look-up of this word, and the first
        // carries it on to the words after.
        first->names.flags |= word->names.flags;
        word->names.flags |= first->names.flags;
        ClearTranslationVariant(&t);
        CheckProperNameInDictionary(engine, word->tokenText, d, &t);
        t.form = MapFormCode(engine, t.paradigm, t.form, 1);
      }
      // The test for an empty text is needed because strchr also finds the closing zero of the
      // mark list, which would turn no text into a blank. V is among the marks, so "Vargas"
      // becomes " Vargas".
      if (std::strlen(t.text) < 126 && t.text[0] != '\0' && std::strchr(kMarkBytes, t.text[0]) != nullptr) {
        const std::string blank = std::string(" ") + t.text;
        CopyText(t.text, blank.c_str());
      }
      word->SetTranslation(t.paradigm, t.form, t.text);
    }
    JoinNameToken(engine, a, d);
    first->code[kNameTranslatedPosition - 1] = 'r';
  }
  if (!marked) {
    std::memcpy(first->code, kNameCodeHead, 9);
    std::memset(first->code + 9, '0', 10);
    first->code[kNameMarkPosition - 1] = kNameMark;
  }
  if (first->code[27] == 'N') first->code[27] = ' ';
  // With the case letter blanked, ApplyNameCase returns at once for the joined name.
  first->code[kPosCaseLetter - 1] = ' ';
}

bool TryJoinProperName(CEngine* engine, int16_t a, int16_t n) {
  if (n < 1 || a < 1 || a + n - 1 > TokenCount(engine)) return false;
  // All words are tested before the first is joined, so a refusal leaves the list untouched.
  for (int16_t k = a; k < a + n; ++k)
    if (!IsNameWord(engine, k)) return false;
  JoinProperName(engine, a, n);
  return true;
}

void KeepNameWordsAsWritten(CEngine* engine, int16_t a, int16_t n) {
  CToken* first = TokenAt(engine, a);
  if (first == nullptr || n < 1) return;
  // namesKept is 1 after a call that joined words. The next call then leaves the first token's
  // translation alone, which would otherwise be replaced by its bare written text. A call with n
  // == 1 sets it back to 0.
  if (engine->namesKept == 0) {
    if (!IsUnlistedWord(engine, a)) first->SetTranslation(kFixedParadigm, 0, first->tokenText);
    first->code[kNameTranslatedPosition - 1] = 'r';
  }
  if (n == 1) {
    engine->namesKept = 0;
    return;
  }
  // The token count is read anew on each pass, as every join shortens the list.
  for (int k = 1; k < n && a + 1 <= TokenCount(engine); ++k) {
    CToken* word = TokenAt(engine, int16_t(a + 1));
    word->SetTranslation(kFixedParadigm, 0, word->tokenText);
    JoinNameToken(engine, a, int16_t(a + 1));
    first->code[kNameTranslatedPosition - 1] = 'r';
    engine->namesKept = 1;
  }
  first->code[kPosCaseLetter - 1] = ' ';
}

void TranslateSurname(CEngine* engine, int16_t i) {
  CToken* token = TokenAt(engine, i);
  if (token == nullptr || IsNameMarked(engine, i)) return;
  std::string joined;
  std::string text = token->tokenText;
  size_t start = 0;
  for (;;) {
    // The text is cut at its dots and each piece loses its own possessive ending: "J.Smith's"
    // gives "J", ".", "Smith" and so "J.Smith".
    const size_t dot = text.find('.', start);
    const std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    char stripped[kTokenTextBufferSize];
    StripPossessiveAndTestRoman(engine, i, part.c_str(), stripped);
    joined += stripped;
    if (dot == std::string::npos) break;
    joined += '.';
    start = dot + 1;
  }
  int32_t kind = token->names.kind;
  NameKindHook(engine, &kind);
  token->SetTranslation(kFixedParadigm, 0, joined.c_str());
  // Exactly nine characters are copied, without the closing zero. The letters satisfy
  // IsDictionaryProperNoun, so a second call returns at the guard above.
  std::memcpy(token->code, "n00sc\x1Cp0g", 9);
  std::memset(token->code + 9, ' ', 16);
  token->code[kNameTranslatedPosition - 1] = 'r';
}

bool JoinInitialAndName(CEngine* engine, int16_t i) {
  // Four tokens are needed, i to i + 3: a name noun, a one-letter capital, a full stop and an
  // unlisted capitalised word. With i = 1 the list must hold at least 4.
  if (GetNounFeature5At(engine, i) != kNameMark || i + 2 >= TokenCount(engine)) return false;
  const CToken* initial = TokenAt(engine, int16_t(i + 1));
  if (CaseMark(engine, int16_t(i + 1)) != 'L' || std::strlen(initial->tokenText) != 1 ||
      Category(engine, i + 2) != '.' || CaseMark(engine, int16_t(i + 3)) != 'L' || !IsUnlistedWord(engine, int16_t(i + 3)))
    return false;
  // Put together before the loop removes the three tokens, for example "J", "." and "Smith" as "J.
  // Smith".
  std::string text = std::string(initial->tokenText) + WrittenText(engine, int16_t(i + 2)) + " " +
                     WrittenText(engine, int16_t(i + 3));
  if (text.size() > 127) text.resize(127);
  CToken* token = TokenAt(engine, i);
  for (int k = 0; k < 3; ++k) {
    CToken* word = TokenAt(engine, int16_t(i + 1));
    token->names.flags |= word->names.flags;
    engine->wordInfo.InheritSpan(token->wordId, word->wordId);
    engine->wordList->RemoveWord(i + 1);
  }
  TranslationVariant v;
  CheckProperNameInDictionary(engine, text.c_str(), i, &v);
  // Added beside the translations the noun already has, not in place of them.
  token->AddTranslation(v.paradigm, v.form, v.text, true);
  token->code[kNameTranslatedPosition - 1] = 'r';
  token->code[kPosCaseLetter - 1] = ' ';
  return true;
}

void ApplyNameCase(CEngine* engine, int16_t i) {
  // Taken before MakeNounAt works on the token, so the steps below go by the case the word came
  // with.
  const char mark = CaseMark(engine, i);
  if (mark != 'L' && mark != 'C') return;
  MakeNounAt(engine, i);
  CToken* token = TokenAt(engine, i);
  if (token == nullptr) return;
  // A capital at the start of a sentence is no reason to capitalise the translation, but the word
  // has been made a noun by then.
  if (mark == 'L' && (i == 1 || AfterSentenceEnd(engine, i, ".:!?"))) return;
  const int16_t nounBase = FlexHeaderValue(16);
  for (int h = 0; h < token->Count(); ++h) {
    CTranslationList* homonym = token->GetAt(h);
    for (int v = 0; v < homonym->Count(); ++v) {
      TranslationVariant* variant = homonym->GetAt(v);
      if (mark == 'L') {
        variant->text[0] = ToUpperCp850(engine, variant->text[0]);
        // Only the first variant of each homonym gets the capital, whereas 'C' goes through all of
        // them.
        break;
      }
      // The gender has to be read before the paradigm is replaced, since it selects the new one.
      const bool feminine = IsNounParadigm(engine, variant->paradigm) && GetNounGenderLetter(engine, variant->paradigm) == 'f';
      if (variant->paradigm != kFixedParadigm) {
        char built[kWordFormSize];
        g_laterRules.buildWordForm(engine, variant->text, variant->paradigm, variant->form, built, 0);
        // An empty form or one containing '&' is not used and the old text stays, while the
        // paradigm and form change all the same.
        if (built[0] != '\0' && std::strchr(built, '&') == nullptr) CopyText(variant->text, built);
        variant->paradigm = int16_t(nounBase + (feminine ? 157 : 7));
        variant->form = 1;
      }
      for (char* c = variant->text; *c != '\0'; ++c) *c = ToUpperCp850(engine, *c);
    }
  }
}

void MarkNameAtSentenceStart(CEngine* engine) {
  const int16_t c = engine->currentWord;
  CToken* token = TokenAt(engine, c);
  if (token == nullptr) return;
  // The original case letter is saved in this variant before the position may be overwritten
  // below: an 'L' on the first word is kept as the fourth character and the code then reads '1'.
  const char mark[5] = {'\x01', '\x01', '\x01', token->code[kPosCaseLetter - 1], '\0'};
  token->AddTranslation(kFixedParadigm, 0, mark, true);
  token->code[kNameExtendedPosition - 1] = '1';
  if (token->code[kPosCaseLetter - 1] == 'L' && (c == 1 || AfterSentenceEnd(engine, c, ".:!?\xAD\xA8\xE9")))
    token->code[kPosCaseLetter - 1] = '1';
}

// The entries form a ring. Once all slots are filled, the count stays at kNameCacheSlots and the
// next name replaces the oldest. A name that is already present is not looked for and takes
// another slot.
void AddToNameCache(CEngine* engine, const char* name, const char* text, int16_t paradigm, int16_t form) {
  NameCache& cache = engine->nameCache;
  if (cache.count < kNameCacheSlots) ++cache.count;
  NameCacheEntry& entry = cache.entries[cache.next];
  CopyCut(entry.name, name, kNameCacheTextSize - 1);
  CopyCut(entry.text, text, kNameCacheTextSize - 1);
  entry.paradigm = paradigm;
  entry.form = form;
  cache.next = (cache.next + 1) % kNameCacheSlots;
}

// The match is exact, case included, and the lowest matching slot wins. Each output may be null; a
// text buffer needs kNameCacheTextSize characters. Nothing is written when the name is not found.
bool FindInNameCache(CEngine* engine, const char* name, char* text, int16_t* paradigm, int16_t* form) {
  const NameCache& cache = engine->nameCache;
  for (int k = 0; k < cache.count; ++k) {
    const NameCacheEntry& entry = cache.entries[k];
    if (std::strcmp(entry.name, name) != 0) continue;
    if (text != nullptr) CopyCut(text, entry.text, kNameCacheTextSize - 1);
    if (paradigm != nullptr) *paradigm = entry.paradigm;
    if (form != nullptr) *form = entry.form;
    return true;
  }
  return false;
}

// The old entries may stay in memory, because searches stop at count and new names fill the slots
// from 0 again.
void ClearNameCache(CEngine* engine) {
  engine->nameCache.count = 0;
  engine->nameCache.next = 0;
}

const char* NameHookStub(const char* text) { return text; }

// Either way the caller gets its own pointer back, so the result lives only as long as the text
// passed in.
const char* SmartNamesHook(CEngine* engine, const char* text) {
  return IsOptionSet(engine, "SMART_NAMES", "FALSE") != 0 ? text : NameHookStub(text);
}

void TransliterationHook(CEngine*, TranslationVariant*) {}

void NameKindHook(CEngine*, int32_t*) {}

}  // namespace en_es

// The proper-name pass.
#include "engine/english_spanish/constructions/proper_names.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/english_spanish/constructions/name_words.h"
#include "engine/english_spanish/constructions/names_table_words.h"
#include "engine/english_spanish/constructions/time_conjunctions.h"
#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/sink_services.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"

namespace en_es {
namespace {

constexpr int kMaxNameVariants = 5;

char CaseMark(CEngine* engine, int16_t i) { return CodeLetter(engine, i, kPosCaseLetter); }
bool CapitalInitial(CEngine* engine, int16_t i) {
  const char mark = CaseMark(engine, i);
  return mark == 'L' || mark == '1';
}
char NounLetter(CEngine* engine, int16_t i, int k) {
  if (TokenAt(engine, i) == nullptr) return '0';
  const char* block = GetClassBlockAt(engine, i, 'n');
  return block != nullptr ? block[k - 1] : '0';
}
bool IsVerbForm(CEngine* engine, int16_t i) {
  const char c = Category(engine, i);
  return TokenAt(engine, i) != nullptr && (c == 'v' || c == 'x' || c == 'z');
}
// A finite verb form the name may be the subject of.
bool IsVerbFormAfterName(CEngine* engine, int16_t i) {
  return IsVerbForm(engine, i) && (CodeLetter(engine, i, 114) == 'a' || CodeLetter(engine, i, 7) == 's' ||
                                   CodeLetter(engine, i, 7) == '-');
}
bool BeginsWithCapital(CEngine* engine, int16_t i) {
  const CToken* token = TokenAt(engine, i);
  if (token == nullptr) return false;
  const char c = token->tokenText[0];
  return ToLowerCp850(engine, c) != c;
}
int VariantCount(CEngine* engine, int16_t i) {
  const CToken* token = TokenAt(engine, i);
  return token != nullptr && token->Count() > 0 ? token->GetAt(0)->Count() : 0;
}
bool Transliterate(CEngine* engine) { return IsOptionSet(engine, "TransliterateProperNames", "no") == 0; }

// Surnames, names-table code heads, a name and its Roman numeral.
void MarkSurnamesAndNumerals(CEngine* engine) {
  for (int16_t i = 1; i <= TokenCount(engine); ++i) {
    CToken* token = TokenAt(engine, i);
    const std::string text = token->tokenText;
    const auto endsWith = [&text](const char* end) {
      const size_t n = std::strlen(end);
      return text.size() > n && text.compare(text.size() - n, n, end) == 0;
    };
    if (IsUnlistedWord(engine, i) && BeginsWithCapital(engine, i) &&
        (endsWith("ov") || endsWith("ova") || endsWith("ko"))) {
      TranslateSurname(engine, i);
      if (i > 1 && IsUnlistedWord(engine, int16_t(i - 1)) && BeginsWithCapital(engine, int16_t(i - 1)))
        TranslateSurname(engine, int16_t(i - 1));
    }
    if (std::strncmp(token->code, "name", 4) == 0) std::memcpy(token->code, kNamesTableCode, 25);
    if (IsNameMarked(engine, i) && i < TokenCount(engine) && IsRomanNumeralToken(engine, int16_t(i + 1)) &&
        (Category(engine, i + 1) == 'h' || i + 1 == TokenCount(engine) || Category(engine, i + 2) == '.')) {
      const CTranslationList* homonym = token->Count() > 0 ? token->GetAt(0) : nullptr;
      const TranslationVariant* last = homonym != nullptr && homonym->Count() > 0 ? homonym->GetAt(homonym->Count() - 1) : nullptr;
      if (last != nullptr && IsRomanNumeralText(last->text)) continue;
      CToken* numeral = TokenAt(engine, int16_t(i + 1));
      numeral->SetTranslation(kFixedParadigm, 0, numeral->tokenText);
      JoinNameToken(engine, i, int16_t(i + 1));
    }
  }
}

// Name-coded words keep their capital; a name at the sentence start.
void MarkNameCases(CEngine* engine) {
  for (int16_t i = 2; i <= TokenCount(engine); ++i) {
    CToken* token = TokenAt(engine, i);
    if (!BeginsWithCapital(engine, i) || token->code[kPosCaseLetter - 1] == 'C') continue;
    if (std::strncmp(token->code, kNameCodeHead, 9) != 0 && std::strncmp(token->code, kNamesTableCode, 9) != 0)
      continue;
    token->code[kPosCaseLetter - 1] = 'L';
    const int16_t p = int16_t(i - 1);
    const int16_t brackets = CountOpenBracketsBefore(engine, p);
    const int16_t before = int16_t(p - brackets - 1);
    bool atStart = p == 1 || (brackets != 0 && p - brackets == 1);
    if (!atStart && before >= 1) {
      const unsigned char c = static_cast<unsigned char>(Category(engine, before));
      atStart = std::strchr(".:!?", c) != nullptr || c == 0xAD || c == 0xA8 || c == 0xE9 ||
                std::strstr(TokenAt(engine, before)->tokenText, "..") != nullptr;
    }
    if (atStart && CaseMark(engine, p) == 'L') SetCodeLetter(engine, p, kPosCaseLetter, '1');
  }
}

// An initial with its point before a name word ("J. Smith"): the point,
// which would end the sentence, joins the initial, and the two are a name.
bool JoinInitialBeforeName(CEngine* engine, int16_t p) {
  CToken* initial = TokenAt(engine, p);
  if (initial == nullptr || p + 2 > TokenCount(engine)) return false;
  const char* text = initial->tokenText;
  const char mark = CaseMark(engine, p);
  if ((mark != 'L' && mark != '1') || text[0] < 'A' || text[0] > 'Z' || text[1] != '\0' || !IsUnlistedWord(engine, p) ||
      Category(engine, p + 1) != '.' || CaseMark(engine, int16_t(p + 2)) == 'C' || !IsNameWord(engine, int16_t(p + 2)))
    return false;
  const std::string joined = std::string(text) + ".";
  CopyText(initial->tokenText, joined.c_str());
  CopyText(initial->sourceText, joined.c_str());
  engine->wordInfo.InheritSpan(initial->wordId, TokenAt(engine, int16_t(p + 1))->wordId);
  engine->wordList->RemoveWord(p + 1);
  JoinProperName(engine, p, 2);
  return true;
}

// The name windows of the sentence.
void JoinNameWindows(CEngine* engine) {
  for (int16_t p = 1; p < TokenCount(engine); ++p) {
    if (RecogniseCopyrightLine(engine, p)) continue;
    if (JoinInitialBeforeName(engine, p)) continue;
    const auto name = [engine](int16_t k) { return IsNameWord(engine, k); };
    if (name(p) && name(int16_t(p + 1)) && name(int16_t(p + 2)) && name(int16_t(p + 3))) {
      JoinProperName(engine, p, 4);
    } else if (name(p) && name(int16_t(p + 1)) && name(int16_t(p + 2))) {
      JoinProperName(engine, p, 3);
    } else if (name(p) && IsRomanNumeralWord(engine, int16_t(p + 1))) {
      JoinProperName(engine, p, 2);
    } else if (name(p) && name(int16_t(p + 1)) && IsRomanNumeralWord(engine, int16_t(p + 2))) {
      JoinProperName(engine, p, 3);
    } else if (name(p) && name(int16_t(p + 1)) && Category(engine, p + 2) == 'c' && CodeLetter(engine, p + 2, 5) == 'd' &&
               name(int16_t(p + 3)) && name(int16_t(p + 4))) {
      JoinProperName(engine, int16_t(p + 3), 2);
      JoinProperName(engine, p, 2);
      p = int16_t(p + 2);
    } else if (name(p) && TokenAt(engine, p + 1) != nullptr && GetNameParticle(TokenAt(engine, p + 1)->tokenText) &&
               name(int16_t(p + 2))) {
      JoinProperName(engine, p, 3);
    }
  }
}

// A name cached in an earlier sentence. 1 when given; *end when
// the pass ends here.
int16_t CachedName(CEngine* engine, int16_t c, bool* end) {
  if (IsOptionSet(engine, "SMART_NAMES", "FALSE") != 0 || CaseMark(engine, c) != 'L') return 0;
  CToken* token = TokenAt(engine, c);
  char text[kNameCacheTextSize];
  TranslationVariant v;
  if (!FindInNameCache(engine, token->tokenText, text, &v.paradigm, &v.form)) return 0;
  std::memcpy(token->code, kNameCodeHead, 9);
  std::memset(token->code + 9, ' ', 10);
  TransliterationHook(engine, &v);
  token->SetTranslation(v.paradigm, v.form, text);
  token->code[kNameTranslatedPosition - 1] = 'r';
  const CToken* next = TokenAt(engine, int16_t(c + 1));
  if (next != nullptr && FindInNameCache(engine, next->tokenText, nullptr, nullptr, nullptr))
    token->code[kNameMarkPosition - 1] = kNameMark;
  else *end = true;
  return 1;
}

// The following capitalised and name words join the name at c.
void ContinueNameChain(CEngine* engine, int16_t c) {
  JoinInitialAndName(engine, c);
  while (c < TokenCount(engine) && VariantCount(engine, c) < kMaxNameVariants) {
    const int16_t d = int16_t(c + 1);
    if (!IsNameWord(engine, d)) break;
    if (!IsNameMarked(engine, d)) {
      TranslationVariant v;
      CheckProperNameInDictionary(engine, TokenAt(engine, d)->tokenText, d, &v);
      TokenAt(engine, d)->SetTranslation(v.paradigm, v.form, v.text);
    }
    JoinNameToken(engine, c, d);
  }
  SetCodeLetter(engine, c, kPosCaseLetter, ' ');
}

// A capitalised '&' word starts a name with the next word.
int16_t NameStart(CEngine* engine, int16_t c) {
  CToken* token = TokenAt(engine, c);
  const int16_t d = int16_t(c + 1);
  if (CaseMark(engine, c) != 'L' || token->code[2] != '&' || GetNounFeatureAt(engine, c, 4) == 's' ||
      TokenAt(engine, d) == nullptr || !CapitalInitial(engine, d) ||
      !(IsUnlistedWord(engine, d) || IsNameWord(engine, d) || IsNameMarked(engine, d)))
    return 0;
  if (Category(engine, c) == 'y') MakeNounAt(engine, c);
  TranslationVariant v;
  if (IsNameMarked(engine, c)) {
    if (const TranslationVariant* first = FirstVariant(engine, c)) CopyTranslationVariant(&v, first);
    if (!Transliterate(engine)) CopyText(v.text, token->tokenText);
  } else {
    std::memcpy(token->code, engine->blankCode, kCodeSize);
    std::memcpy(token->code, kNameCodeHead, 9);
    std::memset(token->code + 9, ' ', 21);
    token->code[kNameMarkPosition - 1] = kNameMark;
    CheckProperNameInDictionary(engine, token->tokenText, c, &v);
  }
  if ((token->names.flags & kNameRunHead) != 0) return 0;
  token->SetTranslation(v.paradigm, v.form, v.text);
  token->code[kNameTranslatedPosition - 1] = 'r';
  ContinueNameChain(engine, c);
  return 1;
}

// A dictionary proper noun, a comma and a list of capitalised name words up
// to a punctuation mark ("Brothers, Tom Dick Harry."): the list becomes one
// name token after the comma, where the cursor moves. 1 when joined.
int16_t NameList(CEngine* engine, int16_t* c) {
  const int16_t t = *c;
  if (!IsDictionaryProperNoun(engine, t) || GetNounFeatureAt(engine, t, 6) != 'p' ||
      GetNounFeatureAt(engine, t, 7) != 'p' || Category(engine, t + 1) != ',')
    return 0;
  const int16_t first = int16_t(t + 2);
  int16_t end = first;
  while (TokenAt(engine, end) != nullptr && IsNameWord(engine, end) &&
         (IsNameMarked(engine, end) || CapitalInitial(engine, end)))
    ++end;
  const char stop = Category(engine, end);
  if (end == first || TokenAt(engine, end) == nullptr || stop == '\0' || std::strchr(",.?!:;", stop) == nullptr) return 0;
  const bool feminine = (GetTokenNameKind(engine, first) & 0x2) != 0;
  for (int16_t k = first; k < end; ++k) {
    CToken* word = TokenAt(engine, k);
    TranslationVariant v;
    if (IsNameMarked(engine, k) && FirstVariant(engine, k) != nullptr) CopyTranslationVariant(&v, FirstVariant(engine, k));
    else CheckProperNameInDictionary(engine, word->tokenText, k, &v);
    if (feminine) v.paradigm = int16_t(FlexHeaderValue(16) + 157);
    word->SetTranslation(v.paradigm, v.form, v.text);
  }
  CToken* head = TokenAt(engine, first);
  std::memcpy(head->code, kNameCodeHead, 9);
  std::memset(head->code + 9, ' ', 21);
  head->code[kNameMarkPosition - 1] = kNameMark;
  head->code[kNameTranslatedPosition - 1] = 'r';
  while (end - 1 > first) {
    JoinNameToken(engine, first, int16_t(first + 1));
    --end;
  }
  *c = first;
  return 1;
}

// A dictionary name and the name word after it.
int16_t TwoNameWords(CEngine* engine, int16_t c) {
  const char letter3 = NounLetter(engine, c, 3);
  const int16_t d = int16_t(c + 1);
  if ((letter3 != 'm' && letter3 != kNameMark) || NounLetter(engine, c, 2) == 's' || d > TokenCount(engine))
    return 0;
  const bool qualifies =
      (IsClosedClassToken(engine, d) == 0 &&
       (CaseMark(engine, d) == 'L' || CodeLetter(engine, d, kNameMarkPosition) == kNameMark ||
        IsDictionaryProperNoun(engine, d) ||
        (CaseMark(engine, d) == 'C' && (engine->sentenceCapitals == 0 || TokenCount(engine) == 3)))) ||
      (letter3 == 'm' && CaseMark(engine, d) == 'C');
  if (!qualifies || CodeLetter(engine, d, 7) == 'i' || std::strncmp(GetWordCode(engine, d), "v5", 2) == 0) return 0;
  CToken* t = TokenAt(engine, c);
  MakeNounAt(engine, c);
  std::string s = TokenAt(engine, d)->tokenText;
  const bool possessive = (s.size() > 2 && (s.compare(s.size() - 2, 2, "'s") == 0 || s.compare(s.size() - 2, 2, "s'") == 0)) ||
                          NounLetter(engine, d, 2) == 's';
  if (possessive) {
    t->code[4] = 's';
    if (s.size() > 2 && (s.compare(s.size() - 2, 2, "'s") == 0 || s.compare(s.size() - 2, 2, "s'") == 0))
      s.resize(s.size() - 2);
    if (TranslationVariant* first = FirstVariant(engine, c))
      first->form = MapFormCode(engine, first->paradigm, first->form, 1);
  }
  CToken* next = TokenAt(engine, d);
  if (NounLetter(engine, d, 3) == kNameMark || (NounLetter(engine, d, 4) == 'p' && NounLetter(engine, d, 6) == 'g')) {
    if (!Transliterate(engine)) next->SetTranslation(kFixedParadigm, 0, next->tokenText);
    const CTranslationList* homonym = next->Count() > 0 ? next->GetAt(0) : nullptr;
    for (int v = 0; homonym != nullptr && v < homonym->Count(); ++v)
      t->AddTranslation(homonym->GetAt(v)->paradigm, homonym->GetAt(v)->form, homonym->GetAt(v)->text, true);
  } else {
    TranslationVariant v;
    StripPossessiveAndTestRoman(engine, c, s.c_str(), v.text);
    int32_t kind = next->names.kind;
    NameKindHook(engine, &kind);
    t->AddTranslation(v.paradigm, v.form, v.text, true);
  }
  t->code[kNameTranslatedPosition - 1] = 'r';
  t->code[kPosCaseLetter - 1] = ' ';
  t->names.flags |= next->names.flags;
  engine->wordInfo.InheritSpan(t->wordId, next->wordId);
  engine->wordList->RemoveWord(d);
  // A capitalised unlisted word after the pair joins too.
  if (CaseMark(engine, d) == 'L' && IsUnlistedWord(engine, d)) {
    TranslationVariant v;
    CheckProperNameInDictionary(engine, TokenAt(engine, d)->tokenText, d, &v);
    t->AddTranslation(v.paradigm, v.form, v.text, true);
    t->names.flags |= TokenAt(engine, d)->names.flags;
    engine->wordInfo.InheritSpan(t->wordId, TokenAt(engine, d)->wordId);
    engine->wordList->RemoveWord(d);
  }
  return 1;
}

// The written text of token i upper-cased; empty past the sentence.
std::string UpperText(CEngine* engine, int16_t i) {
  const CToken* token = TokenAt(engine, i);
  std::string text = token != nullptr ? token->tokenText : "";
  for (char& ch : text) ch = ToUpperCp850(engine, ch);
  return text;
}

// Token i is a sentence end mark; past the list it is none.
bool IsSentenceEndMark(CEngine* engine, int16_t i) {
  return TokenAt(engine, i) != nullptr && std::strchr(".!?", Category(engine, i)) != nullptr &&
         Category(engine, i) != '\0';
}

// Some token from i to the end of the list is a verb form.
bool VerbFollows(CEngine* engine, int16_t i) {
  for (; TokenAt(engine, i) != nullptr; ++i)
    if (Category(engine, i) != '\0' && std::strchr("vxyzfig", Category(engine, i)) != nullptr) return true;
  return false;
}

// A title and name that address the person ("Good morning, Mr. Smith.",
// "Mr. Smith, good morning."): set off by a comma at the end of the sentence,
// or at its start with no verb after it. Spanish drops the article there.
bool IsAddressTitle(CEngine* engine, int16_t title, int16_t name) {
  if (title > 1 && Category(engine, title - 1) == ',' && IsSentenceEndMark(engine, int16_t(name + 1))) return true;
  return title == 1 && Category(engine, name + 1) == ',' && !VerbFollows(engine, int16_t(name + 2));
}

// A dictionary title's own words ("el Sr."), last first, in front of name
// token i, each with the case mark carried ('L' the first letter, 'C' all);
// in an address its leading article stays out ("Sr. Smith"). between
// variants stand between the title's words and the name's.
void PutTitleWordsInFront(CEngine* engine, int16_t p, int16_t i, char titleCase, int between) {
  CToken* t = TokenAt(engine, i);
  const CTranslationList* own = TokenAt(engine, p)->GetAt(0);
  const int skipped = own->Count() > 1 && IsAddressTitle(engine, p, i) ? 1 : 0;
  const int added = own->Count() - skipped;
  for (int k = own->Count() - 1; k >= skipped; --k) {
    TranslationVariant v;
    CopyTranslationVariant(&v, own->GetAt(k));
    if (titleCase == 'C') {
      for (char* ch = v.text; *ch != '\0'; ++ch) *ch = ToUpperCp850(engine, *ch);
    } else if (titleCase == 'L') {
      v.text[0] = ToUpperCp850(engine, v.text[0]);
    }
    t->AddTranslation(v.paradigm, v.form, v.text, false);
  }
  // The mark part of the name's first word stays at the front.
  for (int h = 0; h < t->Count(); ++h) {
    CTranslationList* list = t->GetAt(h);
    if (list == nullptr || list->Count() <= added + between) continue;
    TranslationVariant* name = list->GetAt(added + between);
    char* tab = std::strchr(name->text, '\t');
    if (tab == nullptr) continue;
    TranslationVariant* front = list->GetAt(0);
    const std::string moved = std::string(name->text, size_t(tab - name->text) + 1) + front->text;
    std::memmove(name->text, tab + 1, std::strlen(tab + 1) + 1);
    std::snprintf(front->text, sizeof front->text, "%s", moved.c_str());
  }
}

// A capitalised title noun from the dictionary (noun letters 4 and 6 'p').
bool IsDictionaryTitle(CEngine* engine, int16_t p) {
  return BeginsWithCapital(engine, p) && Category(engine, p) == 'n' && NounLetter(engine, p, 4) == 'p' &&
         NounLetter(engine, p, 6) == 'p';
}

// A title with no name after it is the common noun of its lower-case entry
// ("He is a Professor.": profesor, not "el profesor").
void LowerLoneTitles(CEngine* engine) {
  for (int16_t c = 1; c <= TokenCount(engine); ++c) {
    CToken* title = TokenAt(engine, c);
    if (!IsDictionaryTitle(engine, c) || BeginsWithCapital(engine, int16_t(c + 1))) continue;
    char key[kHeadwordSize];
    std::snprintf(key, sizeof key, "%s", title->tokenText);
    key[0] = ToLowerCp850(engine, key[0]);
    if (key[0] == title->tokenText[0]) continue;
    auto entry = std::make_unique<DictEntryRecord>();
    InitDictEntryRecord(entry.get());
    int16_t status = 0, length = 0, dict = 0, used = 0;
    int32_t result = 0;
    LookUpEntry(engine, key, entry.get(), &engine->lookupRecord, &length, &status, &dict, &used, 0, 0, &result);
    if (status == 0) continue;
    std::unique_ptr<CToken> noun(NewTokenFromEntry(*entry, title->endPosition, title->tokenClass));
    if (noun == nullptr || noun->Count() == 0 || noun->code[0] != 'n') continue;
    std::memcpy(noun->tokenText, title->tokenText, sizeof noun->tokenText);
    std::memcpy(noun->altText, title->altText, sizeof noun->altText);
    noun->startPosition = title->startPosition;
    noun->wordId = title->wordId;
    noun->code[kPosCaseLetter - 1] = title->code[kPosCaseLetter - 1];
    title->Assign(*noun);
  }
}

// Token i read as a name word, translated as written.
void MakeNameWord(CEngine* engine, int16_t i) {
  CToken* token = TokenAt(engine, i);
  std::memcpy(token->code, engine->blankCode, kCodeSize);
  std::memcpy(token->code, kNameCodeHead, 9);
  std::memset(token->code + 9, ' ', 21);
  token->code[kPosCaseLetter - 1] = 'L';
  std::string text = token->tokenText;
  const size_t n = text.size();
  // A possessive name ("Mr Green's car"): the name without its ending.
  const size_t ending = n > 2 && IsApostrophe(engine, text[n - 2]) && text[n - 1] == 's' ? 2
                        : n > 1 && IsApostrophe(engine, text[n - 1]) && text[n - 2] == 's' ? 1
                                                                                             : 0;
  if (ending > 0) {
    text.resize(n - ending);
    token->code[4] = 's';
    token->code[kNameMarkPosition - 1] = kNameMark;
  }
  TranslationVariant v;
  CheckProperNameInDictionary(engine, text.c_str(), i, &v);
  token->SetTranslation(v.paradigm, v.form, v.text);
}

// A capitalised dictionary word that may be a name after a title.
bool NameWordCandidate(CEngine* engine, int16_t i) {
  const CToken* token = TokenAt(engine, i);
  if (token == nullptr || CaseMark(engine, i) != 'L' || IsNameMarked(engine, i) || IsUnlistedWord(engine, i) ||
      IsClosedClassToken(engine, i) != 0)
    return false;
  return true;
}

// Capitalised dictionary words right after a title are the person's name
// and stay as written ("Dr Green", "Mrs. Brown"): they become name words.
void MarkNameWordsAfterTitles(CEngine* engine) {
  for (int16_t c = 2; c <= TokenCount(engine); ++c) {
    if (!IsDictionaryTitle(engine, int16_t(c - 1))) continue;
    for (; NameWordCandidate(engine, c); ++c) MakeNameWord(engine, c);
  }
}

// A title before a dictionary proper noun: the title's translation goes in
// front of the name's and the title token goes. 1 when joined.
// The title may be a names-table word ('&' at 3) or a dictionary title (noun
// letters 4 and 6 'p', as at the sentence start: "Mr. Smith came."); the
// name a dictionary proper noun or a person's name word (0x1C and 'p').
int16_t TitleBeforeProperNoun(CEngine* engine, int16_t* c) {
  const int16_t i = *c;
  CToken* t = TokenAt(engine, i);
  if (t == nullptr || i < 2 || NounLetter(engine, i, 4) != 'p') return 0;
  if (NounLetter(engine, i, 6) != 'g' && NounLetter(engine, i, 3) != kNameMark) return 0;
  CToken* title = TokenAt(engine, int16_t(i - 1));
  const int16_t p = int16_t(i - 1);
  const bool listed = CaseMark(engine, p) == 'L' && title->code[2] == '&';
  const bool dictionaryTitle = IsDictionaryTitle(engine, p);
  if ((!listed && !dictionaryTitle) || NounLetter(engine, p, 2) == 's' || IsBracketChar(engine, t->code[28]) != 0)
    return 0;
  // Before a further name word the two-name rule joins the names and takes
  // the title in ("Mr. John Smith").
  if (!listed && BeginsWithCapital(engine, int16_t(i + 1))) return 0;
  const CTranslationList* own = listed || title->Count() == 0 ? nullptr : title->GetAt(0);
  if (own != nullptr && own->Count() > 0) {
    PutTitleWordsInFront(engine, p, i, ' ', 0);
  } else {
    TranslationVariant v;
    CheckProperNameInDictionary(engine, title->tokenText, int16_t(i - 1), &v);
    t->AddTranslation(v.paradigm, v.form, v.text, false);
  }
  t->code[kNameTranslatedPosition - 1] = 'r';
  t->code[kPosCaseLetter - 1] = ' ';
  engine->wordInfo.MergeSpans(title->wordId, t->wordId);
  engine->wordList->RemoveWord(int16_t(i - 1));
  *c = int16_t(i - 1);
  return 1;
}

// A title noun before the name joined at *c ("Mr. John Smith"): the title's
// words go in front of the name's, behind them the placeholder of the
// title's case, and the token takes the title's code. 1 when joined.
int16_t TitleNounBeforeName(CEngine* engine, int16_t* c) {
  const int16_t i = *c;
  const int16_t p = int16_t(i - 1);
  CToken* t = TokenAt(engine, i);
  CToken* title = TokenAt(engine, p);
  if (t == nullptr || title == nullptr || !(i == 2 || (i > 2 && Category(engine, i - 2) != 'n'))) return 0;
  if (Category(engine, p) != 'n' || NounLetter(engine, p, 4) != 'p' || NounLetter(engine, p, 6) != 'p') return 0;
  if (CodeLetter(engine, p, kNameTranslatedPosition) == 'r' && (t->code[5] == 't' || t->code[5] == 'm')) return 0;
  MakeNounAt(engine, p);
  const char titleCase = CaseMark(engine, p);
  const char marker[] = {'\x01', '\x01', '\x01', titleCase, '\0'};
  if (t->code[27] == 'N' && t->Count() > 0) t->GetAt(0)->InsertAt(0, NewTranslationVariant(marker, kFixedParadigm, 0));
  else t->AddTranslation(kFixedParadigm, 0, marker, false);
  std::memcpy(t->code, title->code, 29);
  if (title->Count() > 0) PutTitleWordsInFront(engine, p, i, titleCase, 1);
  t->code[kPosCaseLetter - 1] = ' ';
  t->code[kNameTranslatedPosition - 1] = 'r';
  engine->wordInfo.MergeSpans(title->wordId, t->wordId);
  engine->wordList->RemoveWord(p);
  *c = p;
  return 1;
}

// A capitalised name written with its possessive ending ("John's"): the
// name without the ending, and a capitalised word before it, make one
// possessive name token.
void PossessiveName(CEngine* engine, int16_t* c) {
  int16_t i = *c;
  CToken* t = TokenAt(engine, i);
  if (t == nullptr || t->Count() != 1 || t->GetAt(0)->Count() != 1 || t->code[27] != 'N' ||
      !CapitalInitial(engine, i) || NounLetter(engine, i, 2) != 's' ||
      std::strcmp(t->tokenText, t->GetAt(0)->GetAt(0)->text) != 0)
    return;
  std::string text = t->tokenText;
  const size_t cut = !text.empty() && text.back() == '\'' ? 1 : 2;
  if (text.size() <= cut) return;
  text.resize(text.size() - cut);
  TranslationVariant v;
  CheckProperNameInDictionary(engine, text.c_str(), i, &v);
  t->SetTranslation(v.paradigm, v.form, v.text);
  t->code[kNameTranslatedPosition - 1] = 'r';
  const int16_t p = int16_t(i - 1);
  if (i > 1 && CaseMark(engine, p) == 'L' && NounLetter(engine, p, 2) != 's' &&
      ((Category(engine, p) == 'n' && NounLetter(engine, p, 6) == 'g') || IsUnlistedWord(engine, p))) {
    CToken* before = TokenAt(engine, p);
    TranslationVariant w;
    CheckProperNameInDictionary(engine, before->tokenText, p, &w);
    t->AddTranslation(w.paradigm, w.form, w.text, false);
    t->code[kPosCaseLetter - 1] = ' ';
    engine->wordInfo.MergeSpans(before->wordId, t->wordId);
    engine->wordList->RemoveWord(p);
    i = p;
  }
  std::memcpy(t->code, engine->blankCode, kCodeSize);
  std::memcpy(t->code, kNameCodeHead, 9);
  std::memset(t->code + 9, ' ', 21);
  t->code[4] = 's';
  *c = i;
  ApplyPossessiveRules(engine, i);
}

// "JR" after a name joins it. 1 when joined.
int16_t JuniorAfterName(CEngine* engine, int16_t c, const std::string& nextUpper) {
  CToken* t = TokenAt(engine, c);
  CToken* next = TokenAt(engine, int16_t(c + 1));
  if (t == nullptr || next == nullptr || t->code[2] != '&' || nextUpper != "JR") return 0;
  TranslationVariant v;
  CheckProperNameInDictionary(engine, t->tokenText, c, &v);
  if (TranslationVariant* first = FirstVariant(engine, c)) CopyTranslationVariant(first, &v);
  else t->SetTranslation(v.paradigm, v.form, v.text);
  if (const TranslationVariant* jr = FirstVariant(engine, int16_t(c + 1)))
    t->AddTranslation(jr->paradigm, jr->form, jr->text, true);
  t->code[kPosCaseLetter - 1] = ' ';
  t->code[kNameTranslatedPosition - 1] = 'r';
  t->names.flags |= next->names.flags;
  engine->wordInfo.InheritSpan(t->wordId, next->wordId);
  engine->wordList->RemoveWord(int16_t(c + 1));
  return 1;
}

bool IsQuote(CEngine* engine, int16_t i) {
  const char c = Category(engine, i);
  return TokenAt(engine, i) != nullptr && (c == '\'' || c == '"');
}

// Quoted names: a quoted verb form after "of" ("the works of "Hamlet"")
// becomes one noun token; a quoted capitalised word after a noun of kind
// '5' is kept as written. 1 when a rule applied.
int16_t QuotedName(CEngine* engine, int16_t c) {
  if (!IsQuote(engine, int16_t(c + 1)) || !IsQuote(engine, int16_t(c + 3)) || !CapitalInitial(engine, int16_t(c + 2)))
    return 0;
  if (Category(engine, c) == 'p' && CodeLetter(engine, c, 5) == 'h' && IsVerbForm(engine, int16_t(c + 2))) {
    CToken* open = TokenAt(engine, int16_t(c + 1));
    CToken* word = TokenAt(engine, int16_t(c + 2));
    CToken* close = TokenAt(engine, int16_t(c + 3));
    std::memcpy(open->code, word->code, kCodeSize);
    open->SetTranslation(kFixedParadigm, 0, "\"");
    open->AddTranslation(kFixedParadigm, 0, word->tokenText, true);
    open->AddTranslation(kFixedParadigm, 0, close->tokenText, true);
    open->code[kNameTranslatedPosition - 1] = 'r';
    open->code[kPosCaseLetter - 1] = ' ';
    open->names.flags = close->names.flags;
    engine->wordInfo.InheritSpan(open->wordId, close->wordId);
    engine->wordList->RemoveWord(int16_t(c + 2));
    engine->wordList->RemoveWord(int16_t(c + 2));
    const int16_t q = int16_t(c + 1);
    MakeNounAt(engine, q);
    if (IsNounAt(engine, q) == 0) {
      std::memcpy(open->code, "n00ec000o", 9);
      std::memset(open->code + 9, ' ', 16);
    }
    g_laterRules.setBlockClassLetter(engine, open->code, 'X', 1);
    return 1;
  }
  if (NounLetter(engine, c, 4) == '5') {
    KeepNameWordsAsWritten(engine, int16_t(c + 1), 3);
    return 1;
  }
  return 0;
}

// A name candidate of the rules at the cursor.
bool IsNameCandidate(CEngine* engine, int16_t i) { return IsNameWord(engine, i); }

// The Roman-numeral check after a rule before a verb or an apposition.
int16_t RomanNumeralCheck(CEngine* engine, int16_t c, int16_t answer) {
  if (!(CodeLetter(engine, c, kNameMarkPosition) == kNameMark || IsDictionaryProperNoun(engine, c)) ||
      !IsRomanNumeralWord(engine, int16_t(c + 1)))
    return answer;
  if (engine->namesKept == 0 && CodeLetter(engine, c, 3) == '&') JoinProperName(engine, c, 1);
  engine->namesKept = 1;
  KeepNameWordsAsWritten(engine, c, 2);
  return 1;
}

// A comma or dash at i, then a person noun and "of": an apposition.
bool ApposedPlace(CEngine* engine, int16_t i) {
  const char mark = Category(engine, i);
  return TokenAt(engine, i) != nullptr && (mark == ',' || mark == '-') && NounLetter(engine, int16_t(i + 1), 4) == 'p' &&
         Category(engine, i + 2) == 'p' && CodeLetter(engine, i + 2, 5) == 'h';
}

// The rules at cursor c when nothing gave a name translation yet.
int16_t NameBeforeVerbRules(CEngine* engine, int16_t c) {
  const int16_t count = TokenCount(engine);
  const char category = Category(engine, c);
  // A verb form before a name. A capitalised word the dictionary does not
  // hold is a name after any verb form ("I see Zorbak.").
  if (IsVerbForm(engine, c) &&
      (CodeLetter(engine, c, 7) == 's' || CodeLetter(engine, c, 7) == '-' || IsUnlistedWord(engine, int16_t(c + 1))) &&
      IsNameCandidate(engine, int16_t(c + 1))) {
    TryJoinProperName(engine, int16_t(c + 1), 1);
    return 0;
  }
  const bool afterDeterminer = c >= 2 && Category(engine, c - 1) == 't';
  // A name before a verb form two words on.
  if (c + 2 <= count && IsVerbFormAfterName(engine, int16_t(c + 2)) && category != 'j' && category != 't' &&
      !afterDeterminer) {
    const int16_t answer = TryJoinProperName(engine, c, 2) ? 1 : 0;
    return RomanNumeralCheck(engine, c, answer);
  }
  // A name before a verb form (any verb form after a capitalised word the
  // dictionary does not hold: "Zorbak came.").
  const bool unlistedName = IsUnlistedWord(engine, c) && IsNameCandidate(engine, c) && IsVerbForm(engine, int16_t(c + 1));
  if (c + 1 <= count && (IsVerbFormAfterName(engine, int16_t(c + 1)) || unlistedName) &&
      (IsNounAt(engine, int16_t(c + 1)) == 0 || IsUnlistedWord(engine, c)) && !afterDeterminer) {
    if (GetNounFeatureAt(engine, c, 6) == 'g') {
      engine->namesKept = 1;
      KeepNameWordsAsWritten(engine, c, 1);
    } else {
      TryJoinProperName(engine, c, 1);
    }
    return RomanNumeralCheck(engine, c, 0);
  }
  // A name set off by an apposition of place ("Smith, head of ...").
  if (ApposedPlace(engine, int16_t(c + 1))) {
    const bool name = IsNameCandidate(engine, c) ||
                      (CapitalInitial(engine, c) && HasNounReading(engine, c) != 0 &&
                       std::strlen(TokenAt(engine, c)->tokenText) > 1 && !(c > 1 && Category(engine, c - 1) == 'a'));
    if (name && !(c > 1 && HasClassT(engine, GetWordCode(engine, int16_t(c - 1))))) {
      JoinProperName(engine, c, 1);
      return RomanNumeralCheck(engine, c, 0);
    }
  }
  if (c < count && IsNameCandidate(engine, c) && IsNameCandidate(engine, int16_t(c + 1)) &&
      ApposedPlace(engine, int16_t(c + 2))) {
    JoinProperName(engine, c, 2);
    return RomanNumeralCheck(engine, c, 1);
  }
  // A name before name words.
  if (IsNameCandidate(engine, c) && c < count && !IsNameMarked(engine, c) && IsNameMarked(engine, int16_t(c + 1))) {
    JoinProperName(engine, c, int16_t(CountNameNouns(engine, int16_t(c + 1)) + 1));
    return RomanNumeralCheck(engine, c, 1);
  }
  return 0;
}

}  // namespace

int16_t RecogniseProperNames(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr) return 0;
  int16_t c = engine->currentWord;
  if (c < 1 || c > TokenCount(engine)) return 0;
  int16_t answer = 0;
  if (c == 1) {
    MarkNamesTableWords(engine);
    RecogniseCompanyNames(engine, kCompanyCode);
    ApplyNamesTableTranslations(engine);
    JoinNamesTableSequences(engine);
    MarkSurnamesAndNumerals(engine);
    MarkNameWordsAfterTitles(engine);
    LowerLoneTitles(engine);
    MarkNameCases(engine);
    JoinNameWindows(engine);
  }
  const std::string nextUpper = UpperText(engine, int16_t(c + 1));
  bool end = false;
  answer = CachedName(engine, c, &end);
  if (end) return answer;
  if (answer == 0) answer = NameStart(engine, c);
  if (answer == 0 && TokenAt(engine, c) != nullptr) answer = NameList(engine, &c);
  if (answer == 0 && TokenAt(engine, c) != nullptr) answer = TitleBeforeProperNoun(engine, &c);
  if (answer == 0 && TokenAt(engine, c) != nullptr) {
    if (c == 2 && NounLetter(engine, c, 3) == kNameMark && Category(engine, 1) == 'p' && CodeLetter(engine, 1, 5) == 'd') {
      engine->wordInfo.MergeSpans(TokenAt(engine, 1)->wordId, TokenAt(engine, c)->wordId);
      engine->wordList->RemoveWord(1);
      c = 1;
    }
    if (JoinInitialAndName(engine, c)) answer = 1;
    else answer = TwoNameWords(engine, c);
    // A title noun before the joined name goes in front of it.
    if (answer == 1 && TokenAt(engine, c) != nullptr) TitleNounBeforeName(engine, &c);
    if (answer == 0) {
      PossessiveName(engine, &c);
      answer = JuniorAfterName(engine, c, nextUpper);
    }
    if (answer == 0) answer = QuotedName(engine, c);
    if (answer == 0) answer = NameBeforeVerbRules(engine, c);
  }
  // End: a recognised proper noun is no common noun.
  if (CToken* token = TokenAt(engine, c); token != nullptr && token->code[kNameTranslatedPosition - 1] == 'r' &&
                                           token->code[8] == 'p' && token->code[5] == 'm') {
    token->code[2] = '0';
    token->code[8] = 'g';
  }
  engine->currentWord = c;
  return answer;
}

}  // namespace en_es

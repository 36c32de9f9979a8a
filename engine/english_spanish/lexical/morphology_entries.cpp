// Morphology entry operations: literal entries, item realisation and
// cleaning, case letters, item forms, and the entry round trips through the
// word list.
#include "engine/english_spanish/lexical/morphology_entries.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/compound_building.h"
#include "engine/english_spanish/lexical/entry_building.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/lexical/construction_phase.h"

namespace en_es {
namespace {

// An index for FlexHeaderValue, not a paradigm number; the two article constants are offsets added
// to the value found there.
constexpr int kAdjectiveBaseValue = 17;
constexpr int16_t kDefiniteArticle = 116;
constexpr int16_t kIndefiniteArticle = 124;
constexpr int16_t kJoinedHyphenWord = 1;
constexpr uint32_t kFormMode = 2;

// Form of a verb that keeps its enclitic thousands.
int16_t WithThousands(int16_t f, int16_t old) { return int16_t(f + old / 1000 * 1000); }

// A paradigm of 0 ends the slot list for the loops in this file, so clearing from a slot onwards
// also shortens the entry.
void ClearSlots(DictEntryRecord* entry, int from) {
  for (int k = from; k < kVariants; ++k) entry->paradigms[k] = entry->forms[k] = entry->groupNumbers[k] = 0;
}

void SetTranslation(DictEntryRecord* entry, const std::string& text) {
  CopyEntryText(entry->translation, text.c_str(), kTranslationMax);
}

// The Spanish form of a stem; the stem itself when the form is undefined.
std::string RealiseStem(CEngine* engine, const std::string& stem, int16_t paradigm, int16_t form) {
  char out[kTranslationSize] = {};
  // The builder writes "&" for an undefined form. It must not reach a translation, where "&"
  // separates items.
  g_laterRules.buildWordForm(engine, stem.c_str(), paradigm, form, out, kFormMode);
  return std::strcmp(out, "&") == 0 ? stem : std::string(out);
}

}  // namespace

// ---- Translations ---------------------------------------------------------------------

void MakeLiteralEntry(CEngine* engine, const char* text, DictEntryRecord* entry) {
  CopyEntryText(entry->headword, text, kHeadwordSize - 1);
  // One character less than the limit, to leave room for the "#" appended below.
  CopyEntryText(entry->translation, text, kTranslationMax - 1);
  // Both signs separate items in a translation, so a literal "A&B" is stored as "A*B#" and remains
  // one item. The headword keeps the text as given.
  for (char* c = entry->translation; *c != '\0'; ++c)
    if (*c == '#' || *c == '&') *c = '*';
  std::strcat(entry->translation, "#");
  std::memcpy(entry->code, engine->workingCode, kCodeSize);
  if (IsCharInSet(entry->translation[0], ALL_VARIANT_MARKS)) entry->code[27] = '$';
  ClearSlots(entry, 0);
  // A single slot of fixed text matches the single item; PrependArticleItem later gives it an
  // inflected paradigm.
  entry->paradigms[0] = kFixedParadigm;
  entry->groupNumbers[0] = 1;
  entry->dictNumber = -3;
  // The four parts are emptied so that a reused record keeps nothing from its former entry.
  SetEntryPart1(entry, nullptr, 0);
  SetEntryPart2(entry, nullptr, 0);
  SetEntryPart3(entry, nullptr, 0);
  SetEntryPart4(entry, nullptr, 0);
}

void PrependTextToEntry(CEngine* engine, const char* text, DictEntryRecord* entry) {
  CEntryAlternatives alternatives(engine);
  // An entry that cannot be loaded stays as it was. Otherwise the text goes in front of the first
  // part of each alternative, and a negative start ends the walk.
  if (!alternatives.Load(entry)) return;
  for (int start = 0; start >= 0; start = NextAlternativeStart(&alternatives.list, start))
    InsertPartText(&alternatives.list, start, text, 0);
  alternatives.Write(entry);
}

void InflectEntryVariants(CEngine* engine, DictEntryRecord* entry, int16_t f) {
  // Works in two passes: the forms of all slots are set first, then each item is replaced by its
  // realised text. Items without a slot are dropped from the translation.
  int slots = 0;
  for (; slots < kVariants && entry->paradigms[slots] != 0; ++slots) {
    const int16_t paradigm = entry->paradigms[slots];
    int16_t& form = entry->forms[slots];
    if (!IsInflectedParadigm(engine, paradigm)) continue;
    // A noun form is shifted, so f = 2 turns form 1 into 2, while an adjective takes f itself.
    // Other paradigms keep their thousands, as 3005 with f = 12 becomes 3012, and are left alone
    // when f is 1.
    if (IsNounParadigm(engine, paradigm)) form = int16_t(form + f - 1);
    else if (IsAdjectiveParadigm(engine, paradigm)) form = f;
    else if (f != 1) form = WithThousands(f, form);
  }
  const std::vector<TranslationItem> items = SplitTranslationItems(entry->translation);
  std::string text;
  for (int k = 0; k < slots && k < int(items.size()); ++k) {
    const TranslationItem& item = items[size_t(k)];
    // A group's marks stay in front of its realised first item.
    const size_t marks = GroupMarksLength(item.text);
    text += item.text.substr(0, marks);
    text += RealiseStem(engine, item.text.substr(marks), entry->paradigms[k], entry->forms[k]);
    if (item.separator != '\0') text += item.separator;
    // The text is final now; as fixed text it cannot be inflected a second time.
    entry->paradigms[k] = kFixedParadigm;
    entry->forms[k] = 0;
  }
  SetTranslation(entry, text);
}

void CleanEntryTranslation(CEngine* engine, DictEntryRecord* entry) {
  // The cleaned entry is built apart and replaces the old one whole at the end, so a field that
  // has to survive must be copied into d.
  DictEntryRecord d;
  CopyEntryText(d.headword, entry->headword, kHeadwordSize - 1);
  d.headwordLength = entry->headwordLength;
  std::memcpy(d.code, entry->code, kCodeSize);
  d.dictNumber = -3;
  const std::vector<TranslationItem> items = SplitTranslationItems(entry->translation);
  std::string text;
  int copied = 0;
  for (int k = 0; k < kVariants && entry->paradigms[k] != 0 && k < int(items.size()); ++k) {
    const TranslationItem& item = items[size_t(k)];
    const bool inflected = IsInflectedParadigm(engine, entry->paradigms[k]);
    // Fixed text joined to the next item gives up its own slot: "de" and "casa" become "de casa"
    // with the paradigm and form of "casa". Text that ends in a hyphen is joined without a blank.
    if (item.separator == '&' && !inflected) {
      // The item becomes the front of the next one.
      text += item.text;
      if (!item.text.empty() && item.text.back() != '-') text += ' ';
      continue;
    }
    // An empty fixed item at the end of a group is dropped, and the "&" before it becomes the "#"
    // that closes the group: "cas&#" turns into "cas#".
    if (copied > 0 && !text.empty() && text.back() == '&' && item.text.empty() && item.separator == '#' &&
        !inflected) {
      text.back() = '#';
      continue;
    }
    d.paradigms[copied] = entry->paradigms[k];
    d.forms[copied] = entry->forms[k];
    d.groupNumbers[copied] = entry->groupNumbers[k];
    ++copied;
    text += item.text;
    if (item.separator != '\0') text += item.separator;
  }
  SetTranslation(&d, text);
  // The last slot is carried over only when the one before it is empty, that is, when it does not
  // belong to a full list; otherwise it is cleared.
  d.paradigms[kVariants - 1] = entry->paradigms[kVariants - 2] == 0 ? entry->paradigms[kVariants - 1] : 0;
  *entry = d;
}

// Writes the buffer alone, which needs room for three characters; the entry is not touched.
int16_t ResetToUntranslated(CEngine*, DictEntryRecord*, char* buffer) {
  if (buffer != nullptr) std::strcpy(buffer, "@#");
  return 0;
}

void JoinHyphenSpacing(CEngine*, DictEntryRecord* entry) {
  const std::string source = entry->translation;
  std::string text;
  for (size_t at = 0; at < source.size(); ++at) {
    // "ex -marido" becomes "ex-marido", while "a - b" stays as it is.
    const bool pair = source[at] == ' ' && at + 1 < source.size() && source[at + 1] == '-';
    // A spaced dash (" - ") and a pair at the very end keep their blank.
    if (pair && at + 2 < source.size() && source[at + 2] != ' ') continue;
    text += source[at];
  }
  SetTranslation(entry, text);
}

// 'L' raises the first letter of the translation and of each group, 'C' every letter: with 'L',
// "casa&grande#hogar#" becomes "Casa&grande#Hogar#". The letter in the code is then blanked, so a
// second call with c = 0 changes nothing.
int16_t ApplyCaseLetter(CEngine* engine, DictEntryRecord* entry, char c) {
  if (c == 0) c = entry->code[29];
  if (c != 'L' && c != 'C') return 0;
  char* text = entry->translation;
  for (size_t at = 0; text[at] != '\0'; ++at)
    if (c == 'C' || at == 0 || text[at - 1] == '#') text[at] = ToUpperCp850(engine, text[at]);
  entry->code[29] = ' ';
  return 1;
}

// The token is changed in place, so it keeps its text, span, word id and name
// fields; marks before a TAB are not letters of the translation.
int16_t SplitPossessive(CEngine* engine, int16_t i, char c) {
  // Does for a token what ApplyCaseLetter does for an entry, including the blanked letter at the
  // end.
  if (!IsWordListIndex(engine, i)) return 0;
  CToken* token = engine->wordList->Get(i);
  if (c == 0) c = token->code[29];
  if (c != 'L' && c != 'C') return 0;
  for (int h = 0; h < token->Count(); ++h) {
    CTranslationList* homonym = token->GetAt(h);
    for (int v = 0; v < homonym->Count(); ++v) {
      // With 'L' only the first variant of each reading starts with a capital.
      if (c == 'L' && v > 0) break;
      char* text = homonym->GetAt(v)->text;
      const char* tab = std::strchr(text, '\t');
      char* at = tab != nullptr ? text + (tab - text) + 1 : text;
      for (; *at != '\0'; ++at) {
        *at = ToUpperCp850(engine, *at);
        if (c == 'L') break;
      }
    }
  }
  token->code[29] = ' ';
  return 1;
}

int16_t SetItemFormsOfClass(CEngine* engine, DictEntryRecord* entry, int16_t f, char c, int16_t flags,
                            const char* required, const char* excluded) {
  const std::vector<TranslationItem> items = SplitTranslationItems(entry->translation);
  int16_t result = 0;
  std::string marks;  // of the group the item belongs to
  bool hasMarks = false;
  bool groupStart = true;
  for (int k = 0; k < kVariants && entry->paradigms[k] != 0 && k < int(items.size()); ++k) {
    const TranslationItem& item = items[size_t(k)];
    // Marks stand only at the first item of a group but hold for all its items, so they are kept
    // until the next "#". The last character of the prefix is left out of the set.
    if (groupStart) {
      const size_t length = GroupMarksLength(item.text);
      hasMarks = length != 0;
      marks = hasMarks ? item.text.substr(0, length - 1) : std::string();
    }
    // Must come before the skips below, or a skipped item would hide the start of the next group.
    groupStart = item.separator == '#';
    const int16_t paradigm = entry->paradigms[k];
    if (!IsInflectedParadigm(engine, paradigm)) continue;
    const bool verb = IsVerbParadigm(engine, paradigm);
    const bool fits = c == '0' || (c == 'n' && IsNounParadigm(engine, paradigm)) ||
                      (c == 'a' && IsAdjectiveParadigm(engine, paradigm)) || (c == 'v' && verb);
    if (!fits) continue;
    // A group without marks fails a required set but passes an excluded one.
    if (required != nullptr && (!hasMarks || marks.find_first_of(required) == std::string::npos)) continue;
    if (excluded != nullptr && hasMarks && marks.find_first_of(excluded) != std::string::npos) continue;
    // With bit 1 of the flags a verb keeps its thousands: f = 5 over 2003 gives 2005, without the
    // bit 5.
    entry->forms[k] = (flags & 1) != 0 && verb && (c == 'v' || c == '0') ? WithThousands(f, entry->forms[k]) : f;
    result = 1;
  }
  return result;
}

void AgreeEntryMasculine(CEngine* engine, DictEntryRecord* entry) {
  // The agreement rule works on the word list, so the entry is put there as a temporary word and
  // read back. Index 0 means it got no place, and the entry stays unchanged.
  CTemporaryWord word(engine, *entry);
  if (word.Index() == 0) return;
  // The two letters are number and gender, and 'm' differs between them: as a number it means
  // plural, as a gender masculine.
  g_laterRules.setVariantAgreement(engine, word.Index(), 'e', 'm', 1, 0, 1);
  word.Export(entry);
}

void PrependArticleItem(CEngine* engine, DictEntryRecord* entry, int16_t flag) {
  if (!IsNounCode(engine, entry->code)) return;
  DictEntryRecord article;
  // The definite article has an empty stem, so its whole text has to come from the paradigm set
  // below.
  MakeLiteralEntry(engine, flag != 0 ? "" : "un", &article);
  article.paradigms[0] =
      int16_t(FlexHeaderValue(kAdjectiveBaseValue) + (flag != 0 ? kDefiniteArticle : kIndefiniteArticle));
  article.forms[0] = 1;
  // The entry is both a source and the target of the combination, so its headword is passed as a
  // separate copy.
  char headword[kHeadwordSize];
  CopyEntryText(headword, entry->headword, kHeadwordSize - 1);
  CombineCompoundParts(engine, &article, entry, headword, entry, 0);
}

int16_t TranslatePrefixedPart(CEngine* engine, const char* prefix, DictEntryRecord* entry) {
  CTemporaryWord word(engine, *entry);
  if (word.Index() == 0) return 0;
  engine->compoundFlags = int16_t(engine->compoundFlags | kJoinedHyphenWord);
  const bool result = g_laterRules.translatePrefixedWord(engine, prefix, word.Index());
  // The bit holds for this one call and is cleared afterwards even if it was set before. The entry
  // is read back whether or not the prefix was translated.
  engine->compoundFlags = int16_t(engine->compoundFlags & ~kJoinedHyphenWord);
  word.Export(entry);
  return result ? 1 : 0;
}

void TreatAsUnknownWord(CEngine* engine, DictEntryRecord* entry) {
  // The same round trip through the word list: what ReportUnknownWord does to the temporary word
  // ends up in the entry.
  CTemporaryWord word(engine, *entry);
  if (word.Index() == 0) return;
  ReportUnknownWord(engine, word.Index());
  word.Export(entry);
}

// ---- Predicates -----------------------------------------------------------------------

bool IsInflectedParadigm(CEngine*, int16_t paradigm) { return paradigm != 0 && paradigm != kFixedParadigm; }

bool TextEqualsIgnoreCase(CEngine*, const char* a, const char* b) {
  // A null text equals nothing, not even another null. Only A to Z are folded, so accented letters
  // must agree in case.
  if (a == nullptr || b == nullptr) return false;
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    const char x = *a >= 'A' && *a <= 'Z' ? char(*a + 32) : *a;
    const char y = *b >= 'A' && *b <= 'Z' ? char(*b + 32) : *b;
    if (x != y) return false;
  }
  return *a == *b;
}

// Not symmetric: b may have a letter of a as it is or in lower case, so "House" accepts "house"
// but "house" does not accept "House". Unlike TextEqualsIgnoreCase it goes through the code page
// table.
bool MatchesLowerCase(CEngine* engine, const char* a, const char* b) {
  if (a == nullptr || b == nullptr || std::strlen(a) != std::strlen(b)) return false;
  for (; *a != '\0'; ++a, ++b)
    if (*b != *a && *b != ToLowerCp850(engine, *a)) return false;
  return true;
}

}  // namespace en_es

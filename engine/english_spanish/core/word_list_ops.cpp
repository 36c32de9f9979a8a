// Word-list operations of the lexical stage and the export into the word
// records.
#include "engine/english_spanish/core/word_list_ops.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/word_info_table.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {
namespace {

// Edits the engine's current word list and exports it to the word records. Look-up results become
// tokens that are appended or take the place of a word, while joins and merges combine the
// readings of two tokens and leave both in the list. Fixing replaces stem, paradigm and form by
// finished text, and the export copies the tokens into the record array. Positions are 1-based
// here and lose one when they reach the underlying item list. A new token belongs to the code here
// until PlaceToken takes it over.
constexpr int kTextMax = 127;
constexpr int kExportLimit = 250;  // words from this position on are dropped
constexpr int kFormSize = 1025;

// Strips blanks only, so a trailing tab stays; a text made up of blanks ends as the empty string
// because n stops at 0.
void TrimRight(char* text) {
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
}

CWordList* ListOf(CEngine* engine) { return engine != nullptr ? engine->wordList : nullptr; }

// Case letter at position 30, origin mark at position 28.
void MarkEntryCode(CEngine* engine, const char* headword, char* code) {
  // A blank tokenCase means no case was noted, and the entry's own letter then stays.
  if (engine->tokenCase != ' ') code[29] = engine->tokenCase;
  // The hyphen is tested first and each mark needs a blank place, so a headword with both
  // characters gets '-', and a mark already in the entry is kept.
  if (std::strchr(headword, '-') != nullptr && code[27] == ' ') code[27] = '-';
  if (std::strchr(headword, '/') != nullptr && code[27] == ' ') code[27] = '/';
}

void MarkEntryCode(CEngine* engine, DictEntryRecord* record) { MarkEntryCode(engine, record->headword, record->code); }

CToken* MakeLookupToken(CEngine* engine, const DictEntryRecord& record, int16_t endPosition) {
  CToken* token = NewTokenFromEntry(record, endPosition, engine->tokenClass);
  if (token == nullptr) return nullptr;
  token->lookupMark = engine->lookupMark;
  token->rawClass = engine->tokenClass;
  SetTranslationListNumbers(engine, &record, token);
  return token;
}

// Appends at count + 1, replaces inside the list; anything else deletes the
// token.
int16_t PlaceToken(CWordList* list, CToken* token, int16_t position) {
  if (position < 1 || position > list->Count() + 1) {
    delete token;
    return 0;
  }
  // Position count + 1 becomes the index just past the last item: with 3 words, position 4 is
  // index 3 and appends, while position 2 is index 1 and replaces.
  return list->SetAt(position - 1, token) ? 1 : 0;
}

// The token takes the record's code as it is: the marks go onto its copy.
int16_t AddLookupToken(CEngine* engine, const DictEntryRecord& record, int16_t position, int16_t endPosition) {
  CWordList* list = ListOf(engine);
  // Tested before the token is made, so a bad position costs no allocation and leaves the list
  // alone.
  if (list == nullptr || position < 1 || position > list->Count() + 1) return 0;
  CToken* token = MakeLookupToken(engine, record, endPosition);
  if (token == nullptr) return 0;
  MarkEntryCode(engine, record.headword, token->code);
  // Both texts come from the engine's current token, not from the entry, so the call must come
  // while the engine still holds the token that was looked up.
  CopyText(token->tokenText, engine->tokenText);
  CopyText(token->altText, engine->tokenText2);
  return PlaceToken(list, token, position);
}

void AppendHomonymCopies(CToken* token, int copies) {
  // The count is read once, before the list grows, so each round copies just the original
  // readings. Readings A B with copies 2 become A B A B A B, and original j is found again at j +
  // n * c; JoinWords computes its indexes from this layout.
  const int n = token->Count();
  for (int c = 0; c < copies; ++c)
    for (int k = 0; k < n; ++k) token->Append(new (std::nothrow) CTranslationList(*token->GetAt(k)));
}

}  // namespace

bool IsWordListIndex(CEngine* engine, int i) {
  const CWordList* list = ListOf(engine);
  return list != nullptr && i >= 1 && i <= list->Count();
}

int16_t AddWordFromLookup(CEngine* engine, const DictEntryRecord& record, int16_t position) {
  return AddLookupToken(engine, record, position, engine->tokenEnd);
}

int16_t AddWordFromLookupAt(CEngine* engine, const DictEntryRecord& record, int16_t position, int16_t endPosition) {
  return AddLookupToken(engine, record, position, endPosition);
}

int16_t AddPhraseFromLookup(CEngine* engine, DictEntryRecord record, const LookupRecord& lookup,
                            int16_t position) {
  CWordList* list = ListOf(engine);
  if (list == nullptr || position < 1 || position > list->Count() + 1) return 0;
  LookupRecord phrase = lookup;
  TrimRight(phrase.headword);
  TrimRight(record.headword);
  // The blank makes the prefix test compare whole words: "come " begins "come in" but not "comes
  // in".
  AppendText(record.headword, " ");
  const bool prefix = std::strncmp(phrase.headword, record.headword, std::strlen(record.headword)) == 0;
  // A phrase found through an inflected first word ("came in" as "come in")
  // comes back whole: the headword is the written word and the phrase's rest,
  // so that a split reads the words as written.
  const char* rest = std::strchr(phrase.headword, ' ');
  // With record "came", phrase "come in" and matchLength 2, the rest "in" has length 2, so the
  // headword becomes "came in". If the lengths differ, the whole phrase headword is appended
  // instead.
  const bool wholeAfterForm = !prefix && rest != nullptr && engine->matchLength > 0 &&
                              std::strlen(rest + 1) == static_cast<size_t>(engine->matchLength);
  if (prefix) CopyText(record.headword, phrase.headword);
  else AppendText(record.headword, wholeAfterForm ? rest + 1 : phrase.headword);
  // From here on everything but the headword is taken from the phrase; the first part's own
  // translation, code and arrays are overwritten.
  std::memcpy(record.translation, phrase.translation, kTranslationMax);
  record.translation[kTranslationMax] = '\0';
  std::memcpy(record.code, phrase.code, kCodeSize);
  std::memcpy(record.paradigms, phrase.paradigms, sizeof record.paradigms);
  std::memcpy(record.forms, phrase.forms, sizeof record.forms);
  std::memcpy(record.groupNumbers, phrase.groupNumbers, sizeof record.groupNumbers);
  record.dictNumber = phrase.dictNumber;
  // Must follow both the code copy, which would wipe the marks, and the building of the headword,
  // so that a '-' or '/' in either part is seen.
  MarkEntryCode(engine, &record);
  CToken* token = MakeLookupToken(engine, record, engine->tokenEnd);
  if (token == nullptr) return 0;
  if (!prefix && engine->tokenText[0] != '\0') {
    CopyText(token->tokenText, engine->tokenText);
    AppendText(token->tokenText, " ");
    AppendText(token->tokenText, phrase.headword);
  } else {
    CopyText(token->tokenText, record.headword);
  }
  CopyText(token->altText, engine->tokenText2);
  return PlaceToken(list, token, position);
}

int16_t JoinWords(CEngine* engine, int16_t a, int16_t b, int16_t c) {
  // Only distinct, existing positions are checked here; that a stands directly before b is left to
  // the caller.
  if (!IsWordListIndex(engine, a) || !IsWordListIndex(engine, b) || a == b || (c != a && c != b)) return 0;
  CToken* first = engine->wordList->Get(a);
  CToken* second = engine->wordList->Get(b);
  const int countA = first->Count();
  const int countB = second->Count();
  // When the other word has no readings, neither branch runs: the target keeps its readings and
  // only the texts are joined.
  if (c == a && countB > 0) {
    // b's reading is the major index of the result.
    AppendHomonymCopies(first, countB - 1);
    // With 2 readings in a and 3 in b, a has grown to 6 lists; b's reading 1 goes to lists 2 and
    // 3, one for each reading of a.
    for (int k = 0; k < countB; ++k) {
      const CTranslationList* added = second->GetAt(k);
      for (int j = 0; j < countA; ++j)
        for (int v = 0; v < added->Count(); ++v) {
          const TranslationVariant* variant = added->GetAt(v);
          first->InsertTranslation(int16_t(j + countA * k), variant->paradigm, variant->form, variant->text, true);
        }
    }
  } else if (c == b && countA > 0) {
    // a's reading is the major index; its variants go in front, last first.
    AppendHomonymCopies(second, countA - 1);
    // With the same 2 and 3 readings, b holds two blocks of 3 lists, and a's reading 1 goes to
    // lists 3, 4 and 5. Going backwards through the variants keeps their order, as each one is put
    // before those already inserted.
    for (int j = 0; j < countA; ++j) {
      const CTranslationList* added = first->GetAt(j);
      for (int k = 0; k < countB; ++k)
        for (int v = added->Count() - 1; v >= 0; --v) {
          const TranslationVariant* variant = added->GetAt(v);
          second->InsertTranslation(int16_t(j * countB + k), variant->paradigm, variant->form, variant->text,
                                    false);
        }
    }
  }
  CToken* target = c == a ? first : second;
  AppendText(first->sourceText, " ");
  AppendText(first->tokenText, " ");
  char source[kTokenTextSize];
  char text[kTokenTextSize];
  // Joined in local buffers because the target may be the second word, whose own text would be
  // lost if the first text were copied over it directly.
  CopyText(source, first->sourceText);
  AppendText(source, second->sourceText);
  CopyText(text, first->tokenText);
  AppendText(text, second->tokenText);
  CopyText(target->sourceText, source);
  CopyText(target->tokenText, text);
  return 1;
}

int16_t MergeWordInto(CEngine* engine, int16_t a, int16_t b) {
  if (!IsWordListIndex(engine, a) || !IsWordListIndex(engine, b) || a == b) return 0;
  CToken* target = engine->wordList->Get(a);
  const CToken* source = engine->wordList->Get(b);
  if (target->Count() == 0 || source->Count() == 0) return 0;
  CTranslationList* last = target->GetAt(target->Count() - 1);
  const CTranslationList* glued = source->GetAt(0);
  TranslationVariant* end = last->GetAt(last->Count() - 1);
  const TranslationVariant* head = glued->GetAt(0);
  if (end != nullptr && head != nullptr) {
    // "des" and "hacer" give "deshacer". Paradigm and form come from b, since its text now ends
    // the word and is the part that inflects.
    AppendText(end->text, head->text);
    end->paradigm = head->paradigm;
    end->form = head->form;
  }
  for (int v = 1; v < glued->Count(); ++v) {
    const TranslationVariant* variant = glued->GetAt(v);
    target->AddTranslation(variant->paradigm, variant->form, variant->text, true);
  }
  // Copies, not the lists themselves, because b stays in the word list and still owns its
  // readings.
  for (int k = 1; k < source->Count(); ++k)
    target->Append(new (std::nothrow) CTranslationList(*source->GetAt(k)));
  return 1;
}

void FixWordTranslations(CEngine* engine, int16_t i) {
  if (!IsWordListIndex(engine, i)) return;
  CToken* token = engine->wordList->Get(i);
  char form[kFormSize];
  for (int k = 0; k < token->Count(); ++k) {
    CTranslationList* homonym = token->GetAt(k);
    for (int v = 0; v < homonym->Count(); ++v) {
      TranslationVariant* variant = homonym->GetAt(v);
      // Finished texts are passed over, so a second call on the same word changes nothing.
      if (variant->paradigm == kFixedParadigm) continue;
      // The mark part may be as long as the variant text.
      char marks[kVariantTextSize] = {};
      const char* tab = std::strchr(variant->text, '\t');
      const char* stem = variant->text;
      if (tab != nullptr) {
        // Takes everything up to and including the first tab; the zeroed buffer supplies the
        // terminator. Only the part after the tab is inflected.
        std::memcpy(marks, variant->text, size_t(tab - variant->text + 1));
        stem = tab + 1;
      }
      form[0] = '\0';
      g_laterRules.buildWordForm(engine, stem, variant->paradigm, variant->form, form, 0);
      form[kTextMax] = '\0';
      // The stem points into this same text, so it may be overwritten only after the form has been
      // built.
      CopyText(variant->text, marks);
      AppendText(variant->text, form);
      variant->paradigm = kFixedParadigm;
      variant->form = 0;
    }
  }
}

void CopyEntryReadings(WordRecord* record, const DictEntryRecord& entry) {
  std::memcpy(record->code, entry.code, kCodeSize);
  // The copy takes a fixed number of bytes whether or not they hold a terminator, so the last byte
  // is forced to NUL.
  record->code[kCodeSize - 1] = '\0';
  std::memcpy(record->translation, entry.translation, kTranslationMax);
  record->translation[kTranslationMax] = '\0';
  std::memcpy(record->paradigms, entry.paradigms, sizeof record->paradigms);
  std::memcpy(record->forms, entry.forms, sizeof record->forms);
  std::memcpy(record->thirdValues, entry.groupNumbers, sizeof record->thirdValues);
}

int16_t TokenToWordRecord(CEngine* engine, int16_t i, WordRecord* record) {
  if (!IsWordListIndex(engine, i) || record == nullptr) return 0;
  DictEntryRecord entry;
  engine->wordList->Get(i)->ToDictEntryRecord(&entry);
  CopyEntryReadings(record, entry);
  return 1;
}

int16_t FillWordRecords(CWordList* list, int16_t* count) {
  if (list == nullptr || list->wordRecords == nullptr) return 0;
  WordRecord* words = list->wordRecords;
  int j = 1;
  // Word j goes to record j and record 0 is not written. With 300 words the loop ends at j = 250:
  // records 1 to 249 are filled, record 250 gets the end mark and the answer is 249. An empty list
  // puts the mark into record 1 and answers 0.
  for (; j <= list->Count() && j < kExportLimit; ++j) {
    const CToken* token = list->Get(j);
    DictEntryRecord entry;
    token->ToDictEntryRecord(&entry);
    WordRecord& word = words[j];
    std::memcpy(word.code, entry.code, kCodeSize);
    word.code[kCodeSize - 1] = '\0';
    std::memcpy(word.translation, entry.translation, kTranslationMax);
    word.translation[kTranslationMax] = '\0';
    std::memcpy(word.paradigms, entry.paradigms, sizeof word.paradigms);
    std::memcpy(word.forms, entry.forms, sizeof word.forms);
    std::memcpy(word.thirdValues, entry.groupNumbers, sizeof word.thirdValues);
    word.endPosition = token->endPosition;
    CopyText(word.sourceWord, token->sourceText);
  }
  words[j].code[0] = '\0';
  const int16_t n = int16_t(j - 1);
  if (count != nullptr) *count = n;
  return n;
}

// ---- The list's own operations ------------------------------------------------

int CWordList::RemoveWord(int i) {
  const CToken* token = Get(i);
  if (token == nullptr) return 0;
  if (wordInfo != nullptr) {
    // A token whose id names no record is still removed from the list, just without marking
    // anything. The id has to be used before RemoveAt, which deletes the token.
    const int32_t index = token->wordId - kFirstWordId;
    if (index >= 0 && index < wordInfo->recordCount) wordInfo->MarkRemoved(token->wordId);
  }
  return RemoveAt(i - 1);
}

void CWordList::Swap(int i, int j) { SwapItems(i - 1, j - 1); }

}  // namespace en_es

// Entry-building operations: class readings through a temporary token,
// item splitting, variant reloads, class merges and the text look-up.
#include "engine/english_spanish/lexical/entry_building.h"

#include <algorithm>
#include <cstring>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/compound_building.h"
#include "engine/english_spanish/lexical/compound_rules.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"

namespace en_es {
namespace {

using ClassOperation = void (*)(CEngine*, int16_t);

// A row pairs a class letter with a routine that works on a token, not on an entry, which is why
// callers go through ApplyClassOperation.
struct ClassOperationRow {
  char letter;
  ClassOperation operation;
};

// The pointer type takes exactly the engine and an index, so the noun row wraps its call in a
// lambda without captures, which converts to that type.
constexpr ClassOperationRow kSelectOperations[] = {
    {'a', MakeAdjectiveAt},
    {'d', MakeAdverbAt},
    {'n', [](CEngine* e, int16_t i) { MakeNounAt(e, i); }},
    {'p', MakeParticipleAt},
    {'v', MakeVerbAt},
    {'x', MakePrepositionAt},
};
// There is no row for 'p' or 'x', so dropping either class leaves the entry as the round trip
// through the token returns it.
constexpr ClassOperationRow kDropOperations[] = {
    {'a', DropAdjectiveReadingAt},
    {'d', DropAdverbReadingAt},
    {'n', DropNounReadingAt},
    {'v', DropVerbReadingAt},
};

// The array is taken by reference so that its length comes with it; the same search serves the six
// select rows and the four drop rows.
template <size_t N>
ClassOperation FindOperation(const ClassOperationRow (&rows)[N], char c) {
  for (const ClassOperationRow& row : rows)
    if (row.letter == c) return row.operation;
  // A null result is not an error. ApplyClassOperation then skips the call but still exports the
  // token into the entry.
  return nullptr;
}

// The entry goes through a temporary token and the class operation.
int16_t ApplyClassOperation(CEngine* engine, DictEntryRecord* entry, ClassOperation operation) {
  // The token lives until this function returns, so the operation and the export must both happen
  // inside this scope.
  CTemporaryWord word(engine, *entry);
  // Without a token the entry has not been touched, and 0 tells the caller so.
  if (word.Index() == 0) return 0;
  if (operation != nullptr) operation(engine, word.Index());
  word.Export(entry);
  return 1;
}

constexpr char kMergeMark = '\x11';

// Groups marked 0x11 whose inflected items are all adjectives lose the mark.
void ClearAdjectiveMergeMarks(CEngine* engine, AlternativesList* list) {
  // The walk starts at item 0 and goes from group to group until NextAlternativeStart answers a
  // negative index.
  for (int start = 0; start >= 0; start = NextAlternativeStart(list, start)) {
    if (!AlternativeHasMark(list, start, kMergeMark)) continue;
    const int end = GetAlternativeEnd(list, start);
    int adjectives = 0;
    bool others = false;
    for (int k = end; k >= start; --k) {
      const int16_t paradigm = GetPartParadigm(list, k);
      // Fixed items have no inflection and do not count either way: an adjective followed by a
      // fixed "de" still counts as an adjective group.
      if (paradigm == kFixedParadigm) continue;
      if (IsAdjectiveParadigm(engine, paradigm)) ++adjectives;
      else others = true;
    }
    // At least one adjective is required, so a group made of fixed items alone keeps its mark.
    if (adjectives > 0 && !others) RemoveAlternativeMark(list, start, kMergeMark);
  }
}

// Copies the variants of both entries into out, at most 32.
void JoinVariants(const DictEntryRecord* first, const DictEntryRecord* second, DictEntryRecord* out) {
  // The count runs on across both sources: with 20 variants in first and 15 in second, only 12 of
  // the second's find room.
  int total = 0;
  int16_t paradigms[kVariants] = {}, forms[kVariants] = {}, groups[kVariants] = {};
  for (const DictEntryRecord* source : {first, second}) {
    // A zero paradigm ends a source's variants. The three arrays advance together, since one index
    // describes one variant in each of them.
    for (int k = 0; k < kVariants && total < kVariants && source->paradigms[k] != 0; ++k, ++total) {
      paradigms[total] = source->paradigms[k];
      forms[total] = source->forms[k];
      groups[total] = source->groupNumbers[k];
    }
  }
  // The last paradigm slot can carry a value of its own behind the terminating zero. It is kept
  // only while the joined variants stay at least one zero short of it; second's value wins over
  // first's unless it is zero.
  if (total < kVariants - 1)
    paradigms[kVariants - 1] = second->paradigms[kVariants - 1] != 0 ? second->paradigms[kVariants - 1]
                                                                      : first->paradigms[kVariants - 1];
  // Whole arrays are written, so slots past the joined variants become zero instead of keeping
  // what out held before.
  std::memcpy(out->paradigms, paradigms, sizeof paradigms);
  std::memcpy(out->forms, forms, sizeof forms);
  std::memcpy(out->groupNumbers, groups, sizeof groups);
  char text[kTranslationSize];
  CopyEntryText(text, first->translation, kTranslationMax);
  const size_t used = std::strlen(text);
  // Second's text gets only the room that first's leaves. If first already fills the limit,
  // nothing is appended.
  CopyEntryText(text + used, second->translation, int(kTranslationMax - used));
  std::memcpy(out->translation, text, sizeof text);
}

// Second's class blocks copied into out's blocks of the joined classes.
void CopySecondBlocks(CEngine* engine, const DictEntryRecord* second, const char* secondClasses,
                      const char* joined, DictEntryRecord* out) {
  // For this combination no block is copied, and out keeps the blocks it took over from first.
  if (std::strcmp(joined, "vnad") == 0) return;
  char source[kCodeSize];
  // The block getters are called on a local copy because second is const.
  std::memcpy(source, second->code, kCodeSize);
  for (const char* c = secondClasses; *c != '\0'; ++c) {
    // The joined string may spell the noun class 'N'. For joined "aN" the noun data is read from
    // second's 'n' block and written to out's 'N' block, while the length goes by the source
    // letter.
    const char target = *c == 'n' && std::strchr(joined, 'N') != nullptr ? 'N' : *c;
    std::memcpy(GetClassBlock(engine, out->code, target), GetClassBlock(engine, source, *c),
                size_t(GetClassBlockLength(*c)));
    // Not every class has an extension block; a length of 0 means there is nothing to copy.
    if (GetClassExtLength(*c) != 0)
      std::memcpy(GetClassExtBlock(engine, out->code, target), GetClassExtBlock(engine, source, *c),
                  size_t(GetClassExtLength(*c)));
  }
}

// Letters are compared exactly, so 'n' and 'N' count as different classes. "vn" and "na" share
// 'n'; an empty string shares nothing.
bool SharesClass(const char* a, const char* b) {
  for (const char* c = a; *c != '\0'; ++c)
    if (std::strchr(b, *c) != nullptr) return true;
  return false;
}

// Trailing blanks removed.
void TrimRight(char* text) {
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
}

}  // namespace

// ---- Shared helpers ------------------------------------------------------------------

CTemporaryWord::CTemporaryWord(CEngine* engine, const DictEntryRecord& entry) : engine_(engine) {
  // With a null engine the index stays 0 and the destructor returns at once, so the object is
  // inert.
  if (engine == nullptr) return;
  // The local list is hung into the engine itself, because the look-up and list calls reach the
  // word list through the engine.
  if (engine->wordList == nullptr) {
    ownList_ = new CWordList(engine->words, nullptr);
    engine->wordList = ownList_;
  }
  const char savedCase = engine->tokenCase;
  engine->tokenCase = ' ';  // the temporary token takes no case letter
  // Word positions start at 1: behind five words the token takes position 6, in an empty list
  // position 1. That leaves 0 free to mean that no token was made.
  const auto at = int16_t(engine->wordList->Count() + 1);
  if (AddWordFromLookup(engine, entry, at) != 0) index_ = at;
  engine->tokenCase = savedCase;
}

// The token is removed by its position. Code that runs while the object lives must therefore not
// insert or remove words before it, or another word would be taken out.
CTemporaryWord::~CTemporaryWord() {
  if (engine_ == nullptr) return;
  if (index_ != 0) {
    // The copy carries the word's id: removing it must not mark the word removed.
    if (CToken* token = engine_->wordList->Get(index_)) token->wordId = -1;
    engine_->wordList->RemoveWord(index_);
  }
  // The engine's pointer is cleared before the local list is deleted, so that later calls see no
  // list instead of a freed one.
  if (ownList_ != nullptr) {
    engine_->wordList = nullptr;
    delete ownList_;
  }
}

// The token overwrites the entry's fields, but the headword length the entry had before is put
// back afterwards.
void CTemporaryWord::Export(DictEntryRecord* entry) const {
  if (index_ == 0) return;
  const int16_t length = entry->headwordLength;
  engine_->wordList->Get(index_)->ToDictEntryRecord(entry);
  entry->headwordLength = length;
}

bool CEntryAlternatives::Load(const DictEntryRecord* entry) {
  return LoadAlternatives(&list, entry->translation, entry->paradigms, entry->forms, entry->groupNumbers,
                          entry->code) != 0;
}

// The list is written into zeroed local buffers first. If WriteAlternatives fails, the entry keeps
// its old text and arrays.
bool CEntryAlternatives::Write(DictEntryRecord* entry) const {
  char text[kTranslationSize] = {};
  int16_t paradigms[kVariants] = {}, forms[kVariants] = {}, groups[kVariants] = {};
  if (WriteAlternatives(&list, text, paradigms, forms, groups) == 0) return false;
  std::memcpy(entry->translation, text, sizeof text);
  std::memcpy(entry->paradigms, paradigms, sizeof paradigms);
  std::memcpy(entry->forms, forms, sizeof forms);
  std::memcpy(entry->groupNumbers, groups, sizeof groups);
  return true;
}

// "a&b#c" gives a with '&', b with '#' and c with 0. A separator with nothing before it gives an
// empty item, but a text that ends in a separator gets no empty tail.
std::vector<TranslationItem> SplitTranslationItems(const char* translation) {
  std::vector<TranslationItem> items;
  std::string current;
  for (const char* c = translation; *c != '\0'; ++c) {
    if (*c == '&' || *c == '#') {
      items.push_back({current, *c});
      current.clear();
    } else {
      current.push_back(*c);
    }
  }
  if (!current.empty()) items.push_back({current, '\0'});
  return items;
}

// Two mark characters and a TAB give 3. A TAB at index 5 is the last one accepted; at index 6 the
// answer is 0 and the item counts as unmarked.
size_t GroupMarksLength(const std::string& firstItem) {
  const size_t tab = firstItem.find('\t');
  return tab != std::string::npos && tab <= 5 ? tab + 1 : 0;
}

// A negative max copies nothing but still writes the terminator. memmove allows source and target
// to overlap.
void CopyEntryText(char* target, const char* source, int max) {
  if (max < 0) max = 0;
  const size_t n = std::min(std::strlen(source), size_t(max));
  std::memmove(target, source, n);
  target[n] = '\0';
}

// No terminator is written, so the code behind the template keeps its contents. Blanks in the
// template do overwrite.
void WriteCodeHead(char* code, const char* head) { std::memcpy(code, head, std::strlen(head)); }

void SetWorkingCode(CEngine* engine, char* code, const char* head) {
  std::memcpy(code, engine->workingCode, kCodeSize);
  WriteCodeHead(code, head);
}

// Copying an entry onto itself is skipped.
void CopyEntry(DictEntryRecord* target, const DictEntryRecord* source) {
  if (target != source) CopyDictEntryRecord(target, source);
}

// ---- Class readings ---------------------------------------------------------------------

int16_t SelectEntryClass(CEngine* engine, DictEntryRecord* entry, char c) {
  // The particle branch makes no token but still counts as made, so the result starts at 1.
  int16_t made = 1;
  if (c == 'x' && entry->code[0] == '=') {
    entry->code[0] = 'p';
    entry->code[4] = '=';
    std::strcpy(entry->translation, "a#");
    entry->paradigms[0] = kFixedParadigm;
    entry->forms[0] = 0;
    // The zero behind the single fixed item ends the variant list; older variants would otherwise
    // still be read after it.
    entry->paradigms[1] = entry->forms[1] = 0;
  } else {
    made = ApplyClassOperation(engine, entry, FindOperation(kSelectOperations, c));
  }
  // This runs after either branch, also when no token could be made.
  if (c == 'x') {
    DropMarkedEntryGroups(engine, entry);
    ClearVariantMarks(engine, entry);
  }
  return made;
}

int16_t DropEntryClass(CEngine* engine, DictEntryRecord* entry, char c) {
  return ApplyClassOperation(engine, entry, FindOperation(kDropOperations, c));
}

void MakeAdjectiveEntry(CEngine* engine, DictEntryRecord* entry) { SelectEntryClass(engine, entry, 'a'); }

void MakeNounEntry(CEngine* engine, DictEntryRecord* entry, int16_t) {
  // The recoding has to come before the selection, which then works on the changed code.
  RecodeMayAsMonth(engine, entry);
  SelectEntryClass(engine, entry, 'n');
}

void MakeVerbEntry(CEngine* engine, DictEntryRecord* entry) { SelectEntryClass(engine, entry, 'v'); }

void MakeAdverbEntry(CEngine* engine, DictEntryRecord* entry) { SelectEntryClass(engine, entry, 'd'); }

void MakePrepositionEntry(CEngine* engine, DictEntryRecord* entry) {
  // This code is rewritten directly, without a token. The template's three blanks also clear the
  // positions behind the zeros.
  if (entry->code[0] == '0' && entry->code[1] == '\xA8') {
    WriteCodeHead(entry->code, "p000000   ");
    DropMarkedEntryGroups(engine, entry);
  } else {
    SelectEntryClass(engine, entry, 'x');
  }
  // "@#" is what LookUpTextEntry writes for an entry without a translation; a preposition of that
  // kind ends up with an empty item.
  if (std::strcmp(entry->translation, "@#") == 0) std::strcpy(entry->translation, "#");
}

void MakeParticipleEntry(CEngine* engine, DictEntryRecord* entry, bool adjectiveStep) {
  if (adjectiveStep) SelectEntryClass(engine, entry, 'a');
  // The test reads the code as the adjective step left it, so the two steps cannot change places.
  // Only an entry without a participle class goes through the verb reading and is then recoded.
  if (HasParticipleClass(engine, entry->code)) {
    SelectEntryClass(engine, entry, 'p');
  } else {
    SelectEntryClass(engine, entry, 'v');
    RecodeVerbAsParticiple(engine, entry);
  }
}

// ---- Translation items -------------------------------------------------------------------

void SplitFirstItem(char* text, char* item) {
  const size_t length = std::strlen(text);
  const char* amp = std::strchr(text, '&');
  const char* hash = std::strchr(text, '#');
  const size_t e = amp != nullptr ? size_t(amp - text) + 1 : length;
  const size_t h = hash != nullptr ? size_t(hash - text) + 1 : 0;
  // In "uno&dos#tres" e is 4 and h is 8, so the item is "uno&" and "dos#tres" remains. The cap
  // keeps the item and its terminator within the caller's buffer.
  const size_t n = std::min(h != 0 && h < e ? h : e, size_t(kTranslationMax));
  std::memcpy(item, text, n);
  item[n] = '\0';
  // The extra byte moves the terminator along; for an empty text it is the only byte moved.
  std::memmove(text, text + n, length - n + 1);
}

void NormalizeEntryVariants(CEngine* engine, DictEntryRecord* entry) { NormalizeRecordVariants(engine, entry, 0); }

void NormalizeRecordVariants(CEngine* engine, DictEntryRecord* entry, int16_t k) {
  CEntryAlternatives alternatives(engine);
  if (!alternatives.Load(entry)) return;
  // With k at 0 the list is only loaded and written back. If loading fails, the entry stays as it
  // was.
  if (k > 0) DropAlternativesBefore(&alternatives.list, k);
  alternatives.Write(entry);
}

// ---- Merges ---------------------------------------------------------------------------------

int16_t MergeAdjectiveNounPair(CEngine* engine, const DictEntryRecord* first, const DictEntryRecord* second,
                               DictEntryRecord* out) {
  DictEntryRecord adjective = *first;
  DictEntryRecord noun = *second;
  char a[kHeadwordSize], b[kHeadwordSize];
  CopyEntryText(a, adjective.headword, kHeadwordSize - 1);
  CopyEntryText(b, noun.headword, kHeadwordSize - 1);
  TrimRight(a);
  TrimRight(b);
  // Both codes must offer the needed class and the headwords must match exactly apart from
  // trailing blanks. Leaving here keeps out untouched.
  if (!IsAdjectiveCode(engine, adjective.code) || !IsNounCode(engine, noun.code) || std::strcmp(a, b) != 0)
    return 0;
  MakeAdjectiveEntry(engine, &adjective);
  MakeNounEntry(engine, &noun);
  // The noun goes first, so out starts as a copy of it and its variants precede the adjective's.
  // The classes join as "na", which is not respelled with 'N'.
  return MergeEntryClasses(engine, &noun, &adjective, out, "08");
}

int16_t MergeEntryClasses(CEngine* engine, const DictEntryRecord* first, const DictEntryRecord* second,
                          DictEntryRecord* out, const char* key) {
  const DictEntryRecord a = *first;  // out may be either input
  const DictEntryRecord b = *second;
  char classesA[kClassStringSize] = {}, classesB[kClassStringSize] = {};
  GetCodeClasses(engine, a.code, classesA);
  GetCodeClasses(engine, b.code, classesB);
  char joined[2 * kClassStringSize] = {};
  char found[3] = {};
  int16_t result = 0;
  if (!SharesClass(classesA, classesB)) {
    std::strcpy(joined, classesA);
    std::strcat(joined, classesB);
    // Adjective before noun is respelled "aN" before the key is looked up; CopySecondBlocks later
    // relies on the same spelling.
    if (std::strcmp(joined, "an") == 0) std::strcpy(joined, "aN");
    // More than 7 letters has no key (and would not fit the key pattern).
    if (std::strlen(joined) <= 7 && FindCodeForClasses(engine, joined, found) != 0) result = 1;
  }
  *out = a;
  if (result == 1) {
    // The found key stands in the code while the blocks are copied. The caller's own key replaces
    // it only afterwards, and a pair without a found key is not merged even when the caller gives
    // one.
    out->code[0] = found[0];
    out->code[1] = found[1];
    CopySecondBlocks(engine, &b, classesB, joined, out);
    if (key != nullptr && key[0] != '\0') {
      out->code[0] = key[0];
      out->code[1] = key[1];
    }
    JoinVariants(&a, &b, out);
  }
  // This also runs when nothing was merged, so even then out may lose merge marks and duplicate
  // variants compared with first.
  CEntryAlternatives alternatives(engine);
  if (alternatives.Load(out)) {
    ClearAdjectiveMergeMarks(engine, &alternatives.list);
    DedupeAlternatives(&alternatives.list);
    alternatives.Write(out);
  }
  return result;
}

// ---- Look-up -------------------------------------------------------------------------------

int16_t LookUpTextEntry(CEngine* engine, const char* text, DictEntryRecord* entry) {
  char query[kTranslationSize];
  CopyEntryText(query, text, kTranslationMax);
  TrimRight(query);
  LookupRecord phrase;
  int16_t matchLength = 0, status = 0, dictNumber = -1, used = 0;
  int32_t resultIndex = 0;
  LookUpEntry(engine, query, entry, &phrase, &matchLength, &status, &dictNumber, &used, 0, 0, &resultIndex);
  int16_t result = 0;
  char matched[2 * kHeadwordSize] = {};
  if (status != 0) {
    result = 1;
    CopyEntryText(matched, entry->headword, kHeadwordSize - 1);
    TrimRight(matched);
    if (matchLength != 0) {
      // The database may answer the phrase's whole headword or only its rest.
      std::strcat(matched, " ");
      // With "give" as the entry's headword and "give up" as the phrase's, the prefix is cleared
      // so that "give" does not appear twice. A phrase headword of just "up" is appended and gives
      // "give up" as well.
      if (std::strncmp(phrase.headword, matched, std::strlen(matched)) == 0) matched[0] = '\0';
      std::strncat(matched, phrase.headword, kHeadwordSize);
      TrimRight(matched);
      matched[kHeadwordSize - 1] = '\0';
    }
    // Only lengths are compared: "give up" found for "give up smoking" is 7 against 15 characters
    // and gives 2.
    if (std::strlen(matched) != std::strlen(query)) result = 2;
  }
  // When a phrase matched, its translation, code and variants replace those of the single word,
  // under the joined headword.
  if (matchLength != 0 && result != 0) {
    CopyEntryText(entry->headword, matched, kHeadwordSize - 1);
    std::memcpy(entry->translation, phrase.translation, sizeof entry->translation);
    std::memcpy(entry->code, phrase.code, kCodeSize);
    std::memcpy(entry->paradigms, phrase.paradigms, sizeof entry->paradigms);
    std::memcpy(entry->forms, phrase.forms, sizeof entry->forms);
  }
  if (result != 0 && entry->translation[0] == '\0') std::strcpy(entry->translation, "@#");
  // The phrase record is released only here, after its texts and arrays have been copied.
  FreeLookupRecord(&phrase);
  return result;
}

}  // namespace en_es

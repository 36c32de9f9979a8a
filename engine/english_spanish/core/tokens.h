// The token model of the lexical stage: a CToken is a CDictEntry (the decoded
// reading of a word or phrase: source text, grammar code, homonyms) plus its
// place in the text and its tokenizer state. Each homonym is a
// CTranslationList of TranslationVariant records: the '&' items of one
// translation, each with its paradigm and form.
//
// Ownership is strict: a token owns its homonyms, a homonym its variants.
// Variants are plain records from the C allocator (NewTranslationVariant),
// released with the C release. Texts are engine text (code page 850). A
// variant text is the Spanish text, or a mark part (one-byte marks and a TAB)
// and the text; "@" with paradigm 32000 is the empty translation of a known
// word. Homonym indexes of the token operations are 0-based.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/item_list.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/framework_names.h"

namespace en_es {

class CEngine;

inline constexpr int16_t kFixedParadigm = 32000;  // fixed text, never inflected
inline constexpr int kVariantTextSize = 128;
inline constexpr int kTokenTextBufferSize = 128;
inline constexpr int kRuleStateWords = 9;

// The marks stripped when a single reading remains.
inline constexpr char VARIANT_MARKS[] =
    "\x03\x05\x06=|!%+~$\xFB\xF8\xFE\x7F\xCE^])\x1D\x19\x10";
static_assert(sizeof(VARIANT_MARKS) == 22);

struct TranslationVariant {
  int16_t paradigm = kFixedParadigm;
  int16_t form = 0;
  char text[kVariantTextSize] = {};
};

// A new record from the C allocator, text cut to 127; null when none is had.
TranslationVariant* NewTranslationVariant(const char* text, int16_t paradigm, int16_t form);
void FreeTranslationVariant(TranslationVariant* variant);
// Paradigm 32000, form 0, empty text.
void ClearTranslationVariant(TranslationVariant* variant);
void CopyTranslationVariant(TranslationVariant* target, const TranslationVariant* source);
// "@" with paradigm 32000.
bool IsEmptyFixedVariant(const TranslationVariant* variant);

// One homonym: one Spanish translation, its variants the '&'-separated items
// (the words of the translation) in order.
class CTranslationList : public CItemList<TranslationVariant> {
 public:
  CTranslationList();  // room for 1, grows by 1, group 0
  CTranslationList(const CTranslationList& source);
  CTranslationList& operator=(const CTranslationList&) = delete;
  ~CTranslationList() override { DeleteAll(); }
  void DeleteItem(TranslationVariant* variant) override { FreeTranslationVariant(variant); }

  // Appends a copy of text; false when refused.
  bool AppendVariant(const char* text, int16_t paradigm, int16_t form);
  // Each variant text followed by '&', the last '&' turned into '#'; nothing
  // for a homonym without variants.
  std::string JoinTexts() const;
  // The first variant has a character of set in its mark part.
  bool FirstVariantHasMark(const char* set) const;

  int16_t groupNumber = 0;  // homonym group of the record text it came from
};

// The decoded dictionary reading of a word or phrase.
class CDictEntry : public CItemList<CTranslationList> {
 public:
  CDictEntry();  // room for 1 homonym, grows by 2
  // The entry of a record: its translation text parsed into homonyms and
  // variants with the paradigm and form of the k-th variant.
  explicit CDictEntry(const DictEntryRecord& record);
  CDictEntry(const CDictEntry& source);
  CDictEntry& operator=(const CDictEntry&) = delete;
  ~CDictEntry() override { DeleteAll(); }

  // Export: translation text and arrays cover the same variants.
  void ToDictEntryRecord(DictEntryRecord* record) const;
  void ToLookupRecord(LookupRecord* record) const;
  // The joined text (out holds 1025): homonyms in order, stopping before the
  // one that would pass 32 variants or 1024 characters.
  void JoinTranslations(char* out) const;
  // Variant j of homonym i, null when either is out of range.
  TranslationVariant* GetVariant(int i, int j) const;
  // A non-null text with a non-zero number sets the part (127 characters at
  // most); anything else releases it and clears its number.
  void SetPart(int part, const char* text, int16_t number);
  void SetPart1(const char* text, int16_t number) { SetPart(0, text, number); }
  void SetPart2(const char* text, int16_t number) { SetPart(1, text, number); }
  void SetPart3(const char* text, int16_t number) { SetPart(2, text, number); }
  void SetPart4(const char* text, int16_t number) { SetPart(3, text, number); }

  int32_t wordId = -1;     // word-information id (10000 and up), -1 none
  int16_t dictNumber = -2;  // -2 none, -3 translation set by a rule
  char sourceText[kHeadwordSize] = {};
  CPartText partText[kParts];
  int16_t partNumber[kParts] = {};
  int16_t classNumber = 0;
  char code[kCodeSize + 1];  // positions 1..1536 and a NUL

 private:
  // Homonyms the joined text carries (the 32-variant and 1024-character cuts).
  int JoinedHomonymCount() const;
};

// The names-table fields of a token: flags, the entry's first data word, its
// information and kind words and two further words (the proper-name pass).
struct TokenNames {
  int32_t flags = 0;
  int32_t data = 0;
  int32_t info = 0;
  int32_t kind = 0;
  int32_t more[2] = {};
};

// A CDictEntry plus the token state.
class CToken : public CDictEntry {
 public:
  CToken();
  explicit CToken(const DictEntryRecord& record);
  CToken(const CToken& source);
  CToken& operator=(const CToken&) = delete;
  ~CToken() override = default;

  // Replaces the homonyms and texts by the source's; keeps this token's
  // dictionary number, parts, raw class and the last three rule-state words.
  void Assign(const CToken& source);

  // ---- Homonym filters: none leaves the token without a homonym -------------
  bool KeepHomonymsWithCode(int16_t lo, int16_t hi);
  int KeepHomonymsWithCodeChar(const char* set);
  int KeepHomonymsMarkedInRange(const char* set, int16_t lo, int16_t hi);
  int DropHomonymsWithCode(int16_t lo, int16_t hi);
  int DropHomonymsWithCodeClean(int16_t lo, int16_t hi);
  int DropHomonymsWithParadigm(int16_t paradigm);
  int DropHomonymsWithCodeChar(const char* set);
  int FindHomonymWithCodeChar(const char* set) const;
  // On a single homonym whose variant text holds a TAB after its first
  // character: a leading mark of VARIANT_MARKS goes, then a leading TAB.
  void TrimSingleCode(TranslationVariant* variant);
  void EraseCodeChars(const char* set);

  // ---- Translation editing ----------------------------------------------------
  // One homonym (group 0) with one variant; dictionary number -3.
  void SetTranslation(int16_t paradigm, int16_t form, const char* text);
  void AddTranslation(int16_t paradigm, int16_t form, const char* text, bool append);
  // a == homonym count appends a new homonym first; 0 for a larger a.
  int InsertTranslation(int16_t a, int16_t paradigm, int16_t form, const char* text, bool append);
  int InsertTranslationAt(int16_t a, int16_t position, int16_t paradigm, int16_t form,
                          const char* text);
  int PrefixTranslation(int16_t i, const char* prefix);
  void PrefixAllTranslations(const char* prefix);

  char lookupMark = 0;
  char rawClass = ' ';
  char tokenClass = 'W';  // 'P', 'R' and 'S' are stored as 'W'
  int16_t endPosition = 0;
  int32_t startPosition = -1;  // -1: where the previous token ended
  char tokenText[kTokenTextBufferSize] = {};
  char altText[kTokenTextBufferSize] = {};
  int32_t ruleState[kRuleStateWords] = {0, 0, 0, 0, kFixedParadigm, 1, 1, 1, 1};
  TokenNames names;

 private:
  // Single homonym, single fixed variant; its text.
  const char* SingleFixedText() const;
  // An insertion into homonym a settled before the homonym is touched: 0 out
  // of range or without room, 1 for a lone "@" replaced or a fixed "@" text;
  // -1 to go on (homonym a then exists).
  int SettleInsertion(int16_t a, int16_t paradigm, int16_t form, const char* text);
  void RemoveHomonymsWhere(const std::vector<bool>& drop);
};

// Builds a token from the record in storage from the standard allocation
// operator (sizeof(CToken) bytes; delete frees it): class letter with 'P',
// 'R', 'S' stored as 'W', the end position given, start position -1. Null
// storage gives null.
CToken* MakeTokenFromEntry(void* storage, const DictEntryRecord& record, int16_t endPosition,
                           char tokenClass);
// The same in storage of its own; null when none could be had.
CToken* NewTokenFromEntry(const DictEntryRecord& record, int16_t endPosition, char tokenClass);

// Group numbers of the record's variants from its translation text: the k-th
// variant (while its paradigm is non-zero) gets the number of its homonym.
void NumberDictEntryGroups(CEngine* engine, DictEntryRecord* record);
void NumberLookupGroups(CEngine* engine, LookupRecord* record);
// Homonym i of the token gets the group number of its last variant.
void SetTranslationListNumbers(CEngine* engine, const DictEntryRecord* record, CToken* token);

// Deletes every homonym of word i but the first; answers (and writes to
// count when given) the first homonym's variant count, 0 when no token.
int16_t KeepFirstHomonym(CEngine* engine, int16_t i, int16_t* count);

}  // namespace en_es

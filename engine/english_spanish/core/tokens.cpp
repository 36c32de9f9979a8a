// Tokens, homonyms and variants: construction from the flat dictionary
// records, the copies, and the export back into the records.
#include "engine/english_spanish/core/tokens.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {
namespace {

// The length of text without its trailing blanks.
size_t TrimmedLength(const char* text, size_t size) {
  // The bounded scan is needed because a field filled to its end may have no NUL. Only blanks at
  // the end go: "casa  " gives 4, and a text of blanks alone gives 0.
  size_t n = strnlen(text, size);
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}

// The word id rides in the 32nd paradigm element while the 31st is 0.
int32_t WordIdOf(const int16_t* paradigms) {
  // Both conditions must hold: with 0 in the 31st element and 10005 in the 32nd the id is 10005. A
  // 32nd element of 32000 (fixed text) falls outside the range and gives -1, so a real variant's
  // paradigm is not taken for an id.
  int16_t id = paradigms[kVariants - 1];
  return (paradigms[kVariants - 2] == 0 && id >= 10000 && id <= 31999) ? id : -1;
}

// Paradigm and form arrays of the variants the joined text carries.
template <class Record>
void ExportArrays(const CDictEntry& entry, int homonyms, Record* record) {
  // k runs on across homonyms and never restarts, so element k belongs to the k-th item of the
  // joined text. Homonyms of 2 and 1 variants fill elements 0, 1 and 2.
  int k = 0;
  for (int h = 0; h < homonyms; ++h) {
    const CTranslationList* homonym = entry.GetAt(h);
    for (int v = 0; v < homonym->Count() && k < kVariants; ++v, ++k) {
      record->paradigms[k] = homonym->GetAt(v)->paradigm;
      record->forms[k] = homonym->GetAt(v)->form;
    }
  }
}

template <class Record>
void ExportCommon(const CDictEntry& entry, int homonyms, Record* record) {
  // Elements past the last variant must read 0: NumberGroups takes a zero paradigm as the end of
  // the list, and the word id needs the 31st element free.
  std::memset(record->paradigms, 0, sizeof record->paradigms);
  std::memset(record->forms, 0, sizeof record->forms);
  size_t old = strnlen(record->headword, kHeadwordSize - 1);
  // Blanks the letters of the earlier headword, so that none of them stays behind a shorter new
  // one. The last byte of the field is not touched.
  std::memset(record->headword, ' ', old);
  entry.JoinTranslations(record->translation);
  CopyCut(record->headword, entry.sourceText, kHeadwordSize - 1);
  // Copies the code positions only; the NUL that the entry keeps behind them does not go into the
  // record.
  std::memcpy(record->code, entry.code, kCodeSize);
  ExportArrays(entry, homonyms, record);
}

template <class Record>
void NumberGroups(Record* record) {
  // For "casa&blanca#hogar#" with three non-zero paradigms the groups are 1, 1, 2: the '&' comes
  // before the '#', so the second item stays in group 1, and passing the '#' raises the group for
  // the third. Elements past the stopping point keep their earlier value, so a caller that needs
  // zeros there clears them first.
  int16_t group = 1;
  const char* at = record->translation;
  for (int k = 0; k < kVariants && record->paradigms[k] != 0; ++k) {
    record->groupNumbers[k] = group;
    const char* amp = std::strchr(at, '&');
    const char* hash = std::strchr(at, '#');
    if (amp != nullptr && (hash == nullptr || amp < hash)) {
      at = amp + 1;
    } else if (hash != nullptr) {
      at = hash + 1;
      ++group;
    } else {
      break;  // no separator left: a malformed text ends the walk
    }
  }
}

}  // namespace

// ---- Variants ----------------------------------------------------------------------

TranslationVariant* NewTranslationVariant(const char* text, int16_t paradigm, int16_t form) {
  // malloc runs no member initializers, so each field has to be set here before the record is
  // handed out.
  auto* variant = static_cast<TranslationVariant*>(std::malloc(sizeof(TranslationVariant)));
  if (variant == nullptr) return nullptr;
  variant->paradigm = paradigm;
  variant->form = form;
  CopyCut(variant->text, text == nullptr ? "" : text, kVariantTextSize - 1);
  return variant;
}

// Must stay paired with the malloc in NewTranslationVariant; delete on such a record would be
// undefined. Null is accepted.
void FreeTranslationVariant(TranslationVariant* variant) { std::free(variant); }

void ClearTranslationVariant(TranslationVariant* variant) {
  variant->paradigm = kFixedParadigm;
  variant->form = 0;
  std::memset(variant->text, 0, sizeof variant->text);
}

void CopyTranslationVariant(TranslationVariant* target, const TranslationVariant* source) {
  target->paradigm = source->paradigm;
  target->form = source->form;
  CopyCut(target->text, source->text, kVariantTextSize - 1);
}

bool IsEmptyFixedVariant(const TranslationVariant* variant) {
  // Both parts are needed: "@" with another paradigm, or other text with paradigm 32000, is not
  // the empty translation.
  return variant->paradigm == kFixedParadigm && std::strcmp(variant->text, "@") == 0;
}

// ---- Homonyms ---------------------------------------------------------------------

CTranslationList::CTranslationList() : CItemList<TranslationVariant>(1, 1) {}

CTranslationList::CTranslationList(const CTranslationList& source)
    : CItemList<TranslationVariant>(source.Count(), 1), groupNumber(source.groupNumber) {
  // Each variant is made anew instead of sharing the pointer, because both lists free their
  // variants on destruction.
  for (int v = 0; v < source.Count(); ++v) {
    const TranslationVariant* s = source.GetAt(v);
    AppendVariant(s->text, s->paradigm, s->form);
  }
}

bool CTranslationList::AppendVariant(const char* text, int16_t paradigm, int16_t form) {
  TranslationVariant* variant = NewTranslationVariant(text, paradigm, form);
  return variant != nullptr && Append(variant) >= 0;
}

std::string CTranslationList::JoinTexts() const {
  std::string joined;
  for (int v = 0; v < Count(); ++v) {
    joined += GetAt(v)->text;
    joined += '&';
  }
  // back() on an empty string is undefined, so a homonym without variants has to skip this step.
  if (!joined.empty()) joined.back() = '#';
  return joined;
}

bool CTranslationList::FirstVariantHasMark(const char* set) const {
  const TranslationVariant* first = GetAt(0);
  if (first == nullptr) return false;
  const char* tab = std::strchr(first->text, '\t');
  if (tab == nullptr) return false;
  // Without a match strcspn gives the full text length, which lies past the TAB and so answers
  // false. With set "=", the text "=\tcasa" has its match at 0 before the TAB at 1 and answers
  // true; a '=' after the TAB does not count.
  size_t at = std::strcspn(first->text, set);
  return first->text + at < tab;
}

// ---- Entries ----------------------------------------------------------------------

CDictEntry::CDictEntry() : CItemList<CTranslationList>(1, 2) {
  std::memset(code, ' ', kCodeSize);
  code[kCodeSize] = 0;
}

// Parses the translation in one pass: '&' closes a variant, '#' closes a variant and its homonym,
// and the last character closes both even without a separator. "a&b#c" gives the homonyms {a, b}
// and {c}, with array elements 0, 1 and 2. Group numbers stay 0 here; SetTranslationListNumbers
// fills them in afterwards.
CDictEntry::CDictEntry(const DictEntryRecord& record)
    : CItemList<CTranslationList>(16, 4),
      wordId(WordIdOf(record.paradigms)),
      dictNumber(record.dictNumber),
      classNumber(record.headwordLength) {
  size_t headLength = TrimmedLength(record.headword, kHeadwordSize);
  // A headword that fills the whole field is cut by one character to leave room for the NUL.
  if (headLength > size_t(kHeadwordSize - 1)) headLength = kHeadwordSize - 1;
  std::memcpy(sourceText, record.headword, headLength);
  sourceText[headLength] = 0;
  std::memcpy(code, record.code, kCodeSize);
  code[kCodeSize] = 0;
  for (int p = 0; p < kParts; ++p) SetPart(p, record.partText[p].Get(), record.partNumber[p]);

  const char* text = record.translation;
  size_t length = TrimmedLength(text, kTranslationSize);
  char item[kVariantTextSize];
  size_t itemLength = 0;
  int k = 0;  // variants made so far
  CTranslationList* homonym = new (std::nothrow) CTranslationList();
  for (size_t at = 0; at < length && homonym != nullptr; ++at) {
    char ch = text[at];
    bool last = at + 1 == length;
    // Characters past the 127th of an item are dropped, but the scan goes on to its separator, so
    // later variants still meet their own array elements.
    if (ch != '#' && ch != '&' && itemLength < size_t(kVariantTextSize - 1)) item[itemLength++] = ch;
    if (ch == '&' || ch == '#' || last) {
      item[itemLength] = 0;
      // Variants past the 32nd have no array elements: fixed text.
      int16_t paradigm = k < kVariants ? record.paradigms[k] : kFixedParadigm;
      int16_t form = k < kVariants ? record.forms[k] : 0;
      homonym->AppendVariant(item, paradigm, form);
      itemLength = 0;
      ++k;
    }
    if (ch == '#' || last) {
      Append(homonym);
      // After the last character no new list is opened, so a text ending in '#' does not gain an
      // empty homonym.
      homonym = last ? nullptr : new (std::nothrow) CTranslationList();
    }
  }
  // Frees the list made before the loop when the text is empty and nothing was appended; such an
  // entry has no homonyms. Otherwise the pointer is null here.
  delete homonym;
}

CDictEntry::CDictEntry(const CDictEntry& source)
    : CItemList<CTranslationList>(source.Count(), 10),
      wordId(source.wordId),
      dictNumber(source.dictNumber),
      classNumber(source.classNumber) {
  std::memcpy(sourceText, source.sourceText, sizeof sourceText);
  std::memcpy(code, source.code, sizeof code);
  // Homonyms are copied deeply, since each entry deletes its own.
  for (int h = 0; h < source.Count(); ++h) Append(new (std::nothrow) CTranslationList(*source.GetAt(h)));
  for (int p = 0; p < kParts; ++p) SetPart(p, source.partText[p].Get(), source.partNumber[p]);
}

void CDictEntry::SetPart(int part, const char* text, int16_t number) {
  if (part < 0 || part >= kParts) return;
  if (text != nullptr && number != 0) {
    partText[part].Set(text);
    partNumber[part] = number;
  } else {
    partText[part].Release();
    partNumber[part] = 0;
  }
}

TranslationVariant* CDictEntry::GetVariant(int i, int j) const {
  const CTranslationList* homonym = GetAt(i);
  return homonym == nullptr ? nullptr : homonym->GetAt(j);
}

// Counts whole homonyms only and stops at the first that does not fit, so the exported ones are an
// unbroken run from the start. With 20, 10 and 5 variants the answer is 2, as 35 would pass 32.
// The text and the arrays must all be cut by this one count to stay in step.
int CDictEntry::JoinedHomonymCount() const {
  int variants = 0;
  size_t length = 0;
  int h = 0;
  for (; h < Count(); ++h) {
    const CTranslationList* homonym = GetAt(h);
    if (variants + homonym->Count() > kVariants) break;
    // The size includes the separators, so the limit holds for the finished text.
    size_t add = homonym->JoinTexts().size();
    if (length + add > size_t(kTranslationMax)) break;
    variants += homonym->Count();
    length += add;
  }
  return h;
}

void CDictEntry::JoinTranslations(char* out) const {
  std::string joined;
  int homonyms = JoinedHomonymCount();
  for (int h = 0; h < homonyms; ++h) joined += GetAt(h)->JoinTexts();
  // The extra byte is the NUL; with no homonyms to carry, out becomes an empty string.
  std::memcpy(out, joined.c_str(), joined.size() + 1);
}

void CDictEntry::ToDictEntryRecord(DictEntryRecord* record) const {
  int homonyms = JoinedHomonymCount();
  record->dictNumber = dictNumber;
  std::memset(record->groupNumbers, 0, sizeof record->groupNumbers);
  ExportCommon(*this, homonyms, record);
  int total = 0;
  for (int h = 0; h < homonyms; ++h) {
    const CTranslationList* homonym = GetAt(h);
    // A homonym holds one group number, repeated here for each of its variants. Homonyms of 2 and
    // 1 variants with groups 1 and 2 give 1, 1, 2.
    for (int v = 0; v < homonym->Count(); ++v) record->groupNumbers[total + v] = homonym->groupNumber;
    total += homonym->Count();
  }
  // Has to follow ExportCommon, which clears the paradigms. The test on the 31st element matches
  // the one WordIdOf makes when it reads the id back.
  if (wordId > 0 && wordId <= 32767 && record->paradigms[kVariants - 2] == 0)
    record->paradigms[kVariants - 1] = int16_t(wordId);
}

void CDictEntry::ToLookupRecord(LookupRecord* record) const {
  ExportCommon(*this, JoinedHomonymCount(), record);
  // The length is measured from the source text, not taken from classNumber, which the constructor
  // filled from this field.
  record->headwordLength = int16_t(std::strlen(sourceText));
}

// ---- Tokens -------------------------------------------------------------------------

CToken::CToken() = default;

CToken::CToken(const DictEntryRecord& record) : CDictEntry(record) {}

CToken::CToken(const CToken& source)
    : CDictEntry(source),
      lookupMark(source.lookupMark),
      rawClass(source.rawClass),
      tokenClass(source.tokenClass),
      endPosition(source.endPosition),
      startPosition(source.startPosition),
      names(source.names) {
  std::memcpy(tokenText, source.tokenText, sizeof tokenText);
  std::memcpy(altText, source.altText, sizeof altText);
  std::memcpy(ruleState, source.ruleState, sizeof ruleState);
}

void CToken::Assign(const CToken& source) {
  // Without this test DeleteAll would destroy the very homonyms that are to be copied.
  if (&source == this) return;
  DeleteAll();
  std::memcpy(tokenText, source.tokenText, sizeof tokenText);
  std::memcpy(altText, source.altText, sizeof altText);
  tokenClass = source.tokenClass;
  endPosition = source.endPosition;
  startPosition = source.startPosition;
  classNumber = source.classNumber;
  wordId = source.wordId;
  lookupMark = source.lookupMark;
  std::memcpy(sourceText, source.sourceText, sizeof sourceText);
  std::memcpy(code, source.code, sizeof code);
  for (int h = 0; h < source.Count(); ++h) Append(new (std::nothrow) CTranslationList(*source.GetAt(h)));
  std::memcpy(ruleState, source.ruleState, 6 * sizeof ruleState[0]);
  names = source.names;
}

CToken* MakeTokenFromEntry(void* storage, const DictEntryRecord& record, int16_t endPosition,
                           char tokenClass) {
  if (storage == nullptr) return nullptr;
  // Constructs in the caller's storage, so the null test must come first.
  CToken* token = new (storage) CToken(record);
  token->tokenClass = (tokenClass == 'P' || tokenClass == 'R' || tokenClass == 'S') ? 'W' : tokenClass;
  token->endPosition = endPosition;
  token->startPosition = -1;
  token->lookupMark = 0;
  token->rawClass = ' ';
  return token;
}

CToken* NewTokenFromEntry(const DictEntryRecord& record, int16_t endPosition, char tokenClass) {
  return MakeTokenFromEntry(::operator new(sizeof(CToken), std::nothrow), record, endPosition, tokenClass);
}

// ---- Group numbers ---------------------------------------------------------------------

void NumberDictEntryGroups(CEngine*, DictEntryRecord* record) { NumberGroups(record); }
void NumberLookupGroups(CEngine*, LookupRecord* record) { NumberGroups(record); }

void SetTranslationListNumbers(CEngine*, const DictEntryRecord* record, CToken* token) {
  // For homonyms of 2, 1 and 3 variants extra becomes 1, 1 and 3, so the elements read are 2, 3
  // and 6, each the last variant of its homonym. The record's group numbers must be filled
  // beforehand, since a zero ends the loop.
  int extra = 0;  // variants beyond the first of the homonyms so far
  for (int i = 1; i <= kVariants && i <= token->Count() && record->groupNumbers[i - 1] != 0; ++i) {
    CTranslationList* homonym = token->GetAt(i - 1);
    extra += homonym->Count() - 1;
    int element = i + extra;
    if (element < 1 || element > kVariants) break;
    homonym->groupNumber = record->groupNumbers[element - 1];
  }
}

// Removes from the end so that the first homonym keeps index 0. A missing engine, word list or
// token gives 0, and count is still written.
int16_t KeepFirstHomonym(CEngine* engine, int16_t i, int16_t* count) {
  CToken* token = (engine != nullptr && engine->wordList != nullptr) ? engine->wordList->Get(i) : nullptr;
  int16_t variants = 0;
  if (token != nullptr) {
    while (token->Count() > 1) token->RemoveAt(token->Count() - 1);
    if (token->GetAt(0) != nullptr) variants = token->GetAt(0)->Count();
  }
  if (count != nullptr) *count = variants;
  return variants;
}

}  // namespace en_es

// Look-up results: CDictEntry and CToken from a record, homonym numbering and
// tags, and the record copies.
#include <algorithm>
#include <cstring>
#include <new>

#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

bool IsPartSeparator(char c) { return c == '&' || c == '#'; }

// A homonym's list is made room for four parts at a time: most hold one to
// three, and each room made is an allocation.
constexpr int kPartsPerList = 4;

// Cuts a translation text into lists at '#' and variants at '&'. The parts of
// all homonyms share one numbering into the record's code and form arrays,
// which end the entry at 50 parts.
class CTranslationTextParser {
 public:
  CTranslationTextParser(CDictEntry& entry, const DictEntryRecord& record)
      : entry_(entry), record_(record) {}
  ~CTranslationTextParser() { delete list_; }

  // Part by part: the text up to a separator (its first 86 characters), then
  // the separator; the last character closes the part and the list.
  void Parse(const char* text) {
    const int length = static_cast<int>(std::strlen(text));
    list_ = new (std::nothrow) CTranslationList(kPartsPerList, kPartsPerList);
    for (int k = 0; k < length && list_ != nullptr;) {
      int end = k;
      while (end < length && !IsPartSeparator(text[end])) ++end;
      partLength_ = std::min(end - k, kVariantTextMax);
      std::memcpy(part_, text + k, partLength_);
      part_[partLength_] = '\0';
      const char c = end < length ? text[end] : '\0';  // '\0': the part runs to the end
      ClosePart();
      if (part_count_ == kRecordParts) {
        CloseList(false);
        return;
      }
      const bool last = end + 1 >= length;
      if (c == '#' || last) CloseList(c == '#');
      k = end + 1;
    }
  }

 private:
  void ClosePart() {
    list_->Append(NewTranslationVariant(part_, record_.codes[part_count_], record_.forms[part_count_]));
    part_[0] = '\0';
    partLength_ = 0;
    ++part_count_;
  }
  // Hands the current list to the entry and starts the next one after '#'.
  void CloseList(bool startNext) {
    if (list_->Count() > 0)
      entry_.Append(list_);
    else
      delete list_;
    list_ = startNext ? new (std::nothrow) CTranslationList(kPartsPerList, kPartsPerList) : nullptr;
  }

  CDictEntry& entry_;
  const DictEntryRecord& record_;
  CTranslationList* list_ = nullptr;
  char part_[kVariantTextMax + 1] = {};
  int partLength_ = 0;
  int part_count_ = 0;
};

// Writes the 1-based homonym of every part while codes[i] is non-zero: a part
// ended by '&' stays in its homonym, one ended by '#' closes it. Parts the
// text does not hold get 0.
template <class Record>
void NumberHomonyms(Record* record) {
  const char* text = record->translation;
  int length = static_cast<int>(strnlen(text, kRecordTextSize - 1));
  int k = 0;
  int homonym = 1;
  int i = 0;
  for (; i < kRecordParts && record->codes[i] != 0 && k < length; ++i) {
    while (k < length && !IsPartSeparator(text[k])) ++k;
    record->homonymNumbers[i] = static_cast<int16_t>(homonym);
    if (k < length && text[k] == '#') ++homonym;
    ++k;
  }
  for (; i < kRecordParts; ++i) record->homonymNumbers[i] = 0;
}

}  // namespace

CDictEntry::CDictEntry() : CItemList(1, 2) {}

CDictEntry::CDictEntry(const DictEntryRecord& record) : CItemList(16, 4) {
  if (record.codes[48] == 0 && record.codes[49] >= 10000 && record.codes[49] < 32000)
    wordId = record.codes[49];
  dictNumber = record.dictNumber;
  CopyString(record.headword, headword, kWordTextMax);
  TrimRight(headword);
  std::memcpy(grammarCode, record.grammarCode, sizeof(grammarCode));
  char text[kRecordTextSize];
  CopyString(record.translation, text, kRecordTextSize - 1);
  TrimRight(text);
  if (text[0] == '\0') return;
  recordWord = record.recordWord;
  CTranslationTextParser(*this, record).Parse(text);
}

CToken::CToken() = default;

CToken::CToken(const DictEntryRecord& record, char cls, int16_t end)
    : CDictEntry(record), tokenClass(FindChar(cls, "PRS") ? 'W' : cls), endPos(end) {}

void NumberRecordHomonyms(CEngine*, DictEntryRecord* record) { NumberHomonyms(record); }

void NumberLookupHomonyms(CEngine*, LookupRecord* record) { NumberHomonyms(record); }

void SetHomonymTags(CEngine*, const DictEntryRecord& record, CToken* token) {
  int lastPart = -1;
  for (int i = 0; i < token->Count() && i < kRecordParts; ++i) {
    CTranslationList* list = token->GetAt(i);
    lastPart += list->Count();
    if (lastPart < 0 || lastPart >= kRecordParts || record.homonymNumbers[lastPart] == 0) return;
    list->tag = record.homonymNumbers[lastPart];
  }
}

void CopyEntryRecordTo(CEngine*, const DictEntryRecord& record, DictEntryRecord* out) {
  if (out != &record) std::memcpy(out, &record, sizeof(DictEntryRecord));
}

void CopyLookupRecordTo(CEngine*, const LookupRecord& source, LookupRecord* out) {
  CopyLookupRecord(out, source);
}

void CopyLookupRecord(LookupRecord* out, const LookupRecord& source) {
  if (out != &source) std::memcpy(out, &source, sizeof(LookupRecord));
}

void CopyEntryToLookup(CEngine*, const DictEntryRecord& entry, LookupRecord* lookup) {
  CopyString(entry.headword, lookup->headword, kWordTextMax);
  std::memcpy(lookup->grammarCode, entry.grammarCode, sizeof(lookup->grammarCode));
  std::memcpy(lookup->codes, entry.codes, sizeof(lookup->codes));
  std::memcpy(lookup->forms, entry.forms, sizeof(lookup->forms));
  std::memcpy(lookup->homonymNumbers, entry.homonymNumbers, sizeof(lookup->homonymNumbers));
  lookup->dictNumber = entry.dictNumber;
  CopyString(entry.translation, lookup->translation, kRecordTextSize - 1);
}

}  // namespace es_en

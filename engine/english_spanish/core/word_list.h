// The word list of one text window during the lexical stage: the tokens in
// text order, 1-based (word i is list element i - 1). The list owns its
// tokens. The translate driver makes one per window, keeps it as the engine's
// current word list and deletes it once the words are exported.
#pragma once

#include "engine/core/item_list.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/framework_names.h"

namespace en_es {

struct WordRecord;
class CWordInfoTable;

inline constexpr int kWordListCapacity = 250;
inline constexpr int kWordListGrowth = 250;

class CWordList : public CItemList<CToken> {
 public:
  CWordList(WordRecord* records, CWordInfoTable* info)
      : CItemList<CToken>(kWordListCapacity, kWordListGrowth), wordRecords(records), wordInfo(info) {}
  CWordList(const CWordList&) = delete;
  CWordList& operator=(const CWordList&) = delete;
  ~CWordList() override { DeleteAll(); }
  void DeleteItem(CToken* token) override { delete token; }

  // Word i (1-based), null outside 1..count.
  CToken* Get(int i) const { return GetAt(i - 1); }
  // Deletes word i and marks its word-information record removed; 0 when i
  // is not a position of the list.
  int RemoveWord(int i);
  // Exchanges words i and j when they differ and both are positions.
  void Swap(int i, int j);
  // Inserts the token as word `position` (count + 1 appends); 1 when stored.
  // A refused token (position outside 1..count + 1, or no room) is deleted,
  // so the caller never touches it again.
  int InsertToken(int position, CToken* token) { return InsertAt(position - 1, token); }

  WordRecord* wordRecords;  // the engine's record array, target of the export
  CWordInfoTable* wordInfo;  // whose records a removed word marks
};

}  // namespace en_es

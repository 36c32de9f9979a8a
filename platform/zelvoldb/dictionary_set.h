// The open dictionaries of one direction and the search over them. No COM here:
// the objects of the component translate their slots into these calls.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/com.h"
#include "platform/zelvoldb/dictionary_file.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace zelvoldb {

// The found byte's request kind that asks for the window search.
inline constexpr uint8_t kWindowRequest = 23;
inline constexpr size_t kKeyMax = 255;
// Dictionary numbers from this one ask the expression search of dictionary
// number - kExpressionNumbers (class-block dictionaries).
inline constexpr int kExpressionNumbers = 10000;
// The option bit that restricts the expression search to expressions.
inline constexpr int32_t kOptionExpressionsOnly = 0x20;

// The token of a look-up key: the key up to its first blank, within the
// characters that count (empty for a key that begins with a blank).
inline std::string_view TokenOf(const char* key) {
  size_t length = 0;
  while (length < kKeyMax && key[length] != 0 && key[length] != ' ') ++length;
  return {key, length};
}

struct SearchRequest {
  std::string_view key;
  const DictPhraseWord* window = nullptr;  // set: window search over `windowSlots`
  int windowSlots = 0;
  int moreThan = 1;                        // a phrase must cover more words
  int32_t resultIndex = 0;
  bool withPhrase = true;
  // Key search with a found byte: a token that heads expressions and matched no
  // phrase brings its first expression as the phrase entry (match length 0).
  bool withExpression = false;
  // The caller's window, also for a key search (the expression search of a
  // class-block dictionary uses it).
  const DictPhraseWord* callerWindow = nullptr;
  int callerSlots = 0;
  int32_t options = 0;
  // Set by CDictionarySet::Search for the numbers from kExpressionNumbers.
  bool expressionSearch = false;
};

// The entries are the file's own (shared, read-only) but for a stub word and
// a phrase, whose headword is cut.
struct SearchAnswer {
  std::shared_ptr<const StoredEntry> word;
  bool hasPhrase = false;
  bool phraseIsExpression = false;  // the phrase entry covers no key words
  std::shared_ptr<const StoredEntry> phrase;  // its headword: the continuation beyond the token
  std::string phraseHeadword;     // the phrase's headword as stored
  // Key search: the key's words the answer covers (the token, or the
  // phrase's words), as the text of the request's key that holds them.
  std::string_view keyText;
  size_t keyWordCount = 0;
  std::vector<SlotMatch> slots;        // window search: the covered slots
  bool headsExpressions = false;
  bool windowSearch = false;        // the answer is a window match
  bool onlyExpressions = false;     // class blocks: a stub word that only heads expressions
  int32_t nextResult = 0;
  int16_t dictNumber = -1;

  // Back to a default answer, keeping the room of its texts.
  void Reset();
};

// One dictionary's answer: S_OK found, S_FALSE nothing, E_FAIL storage error.
HRESULT SearchFile(CDictionaryFile& file, const SearchRequest& request, SearchAnswer* answer);

class CDictionarySet {
 public:
  // Opens the general dictionary of `prefix` in folder `path` and the subject
  // dictionaries named (results[i] S_OK or E_FAIL). Closes what was open first.
  // E_FAIL without a general dictionary (nothing stays open).
  HRESULT Open(std::string_view prefix, const std::string& path, int count,
               const char* const* names, HRESULT* results);
  void Close();

  bool isOpen() const { return !files_.empty(); }
  int16_t generalNumber() const { return static_cast<int16_t>(general_); }
  int dictionaryCount() const { return static_cast<int>(files_.size()); }
  // The general dictionary's paradigm data (empty while nothing is open).
  const FlexData& flex() const { return flex_ ? *flex_ : kNoFlex; }

  // Subject dictionary `index` on or off; E_INVALIDARG for no such index.
  HRESULT SetTemplate(int index, bool on);
  // The file of dictionary `number` (below 0: the general one); null when none.
  std::shared_ptr<CDictionaryFile> File(int number) const;
  // The same without a hold: valid while the dictionaries stay open.
  const CDictionaryFile* FileAt(int number) const;
  // Its name as partB of an entry block hands it out ("" general).
  std::string NameOf(int number) const;

  // Searches from dictionary *dictNumber on (alternate: that one only) and
  // sets *dictNumber to the one that answered, -1 when none did: the first
  // that has the key, unless a later one holds a longer phrase at it (the
  // longest phrase answers, with its dictionary's word). A number from
  // kExpressionNumbers asks the expression search and answers in the same
  // numbering.
  HRESULT Search(const SearchRequest& request, bool alternate, int16_t* dictNumber,
                 SearchAnswer* answer);
  // True when Search from dictNumber would answer S_FALSE because no
  // dictionary it asks has an entry that begins with `token` (a key's
  // TokenOf); false when that is not known.
  bool HeadsNothing(std::string_view token, bool alternate, int16_t dictNumber);

 private:
  // A key search answered by dictionary *number: the later dictionaries up to
  // `last` that hold a longer phrase at the key take the answer, the longest
  // (the first of equal ones); *number becomes the one that answers.
  HRESULT TakeLongestPhrase(const SearchRequest& request, int last, int* number,
                            SearchAnswer* answer);

  // Subjects first, then the main dictionaries by their number (the general
  // one, number 0, first among them).
  std::vector<std::shared_ptr<CDictionaryFile>> files_;
  std::vector<bool> on_;
  int general_ = 0;
  std::shared_ptr<const FlexData> flex_;  // shared with every open of the file
  static inline const FlexData kNoFlex{};
};

}  // namespace zelvoldb

// From a look-up slot's arguments to a search request, and from the search's
// answer back to the slot's out arguments.
#include <algorithm>
#include <cstring>

#include "platform/zelvoldb/com_objects.h"
#include "platform/zelvoldb/entry_packer.h"

namespace zelvoldb {

namespace {

// Found byte answers.
constexpr uint8_t kFound = 1;
constexpr uint8_t kFoundHeadingExpressions = 3;
constexpr uint8_t kOnlyExpressions = 2;  // not found, but the word heads expressions

// The request is read from *args.found, which is also an out argument, so this answers correctly
// only until WriteLookupOutputs stores the result there.
bool IsWindowSearch(const LookupArgs& args) {
  return args.found && *args.found == kWindowRequest && args.window && args.wordsUsed;
}

// Cuts the text to kWindowWordMax bytes and ends it with a NUL, so `field` needs room for one byte
// more. An empty view may have a null data pointer, hence the test before memcpy.
void PutWindowText(char* field, std::string_view text) {
  size_t size = std::min<size_t>(text.size(), kWindowWordMax);
  if (size) std::memcpy(field, text.data(), size);
  field[size] = 0;
}

// Slots from `from` to `to` lose their marks and second texts. Every look-up
// clears most of the window's 100 slots: the loop is unrolled.
void ClearSlots(DictPhraseWord* window, int from, int to) {
#pragma GCC unroll 8
  for (int i = from; i < to; ++i) {
    window[i].mark = 0;
    window[i].secondText[0] = 0;
  }
}

// Key search: the covered key words, each its own dictionary word, mark 1, as
// far as the window's `slots` reach.
int WriteKeyWindow(const SearchAnswer& answer, DictPhraseWord* window, int slots) {
  int covered = std::min(static_cast<int>(answer.keyWordCount), slots);
  std::string_view text = answer.keyText;
  for (int i = 0; i < covered; ++i) {
    size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    PutWindowText(window[i].text, word);
    PutWindowText(window[i].secondText, word);
    window[i].mark = static_cast<uint8_t>(SlotRole::kWord);
    // Steps over the word and the blanks behind it: for "nueva york" `end` is 5 and 6 bytes go,
    // leaving "york". After the last word the search gives npos, which min cuts to the length
    // left, so the text becomes empty.
    text.remove_prefix(std::min(text.find_first_not_of(' ', end), text.size()));
  }
  return covered;
}

// Window search: marks and second texts of the covered slots.
int WriteMatchWindow(const SearchAnswer& answer, DictPhraseWord* window) {
  std::vector<std::string_view> words = SplitWords(answer.phraseHeadword);
  int covered = static_cast<int>(answer.slots.size());
  for (int i = 0; i < covered; ++i) {
    // A gap slot carries headwordWord -1, so its second text is emptied; the slot's own text is
    // left alone.
    const SlotMatch& slot = answer.slots[i];
    window[i].mark = static_cast<uint8_t>(slot.role);
    std::string_view second;
    if (slot.headwordWord >= 0 && static_cast<size_t>(slot.headwordWord) < words.size())
      second = words[slot.headwordWord];
    PutWindowText(window[i].secondText, second);
  }
  return covered;
}

}  // namespace

SearchRequest MakeRequest(const LookupArgs& args) {
  SearchRequest request;
  request.key = args.key;
  request.moreThan = args.count;
  request.resultIndex = args.resultIndex ? *args.resultIndex : 0;
  request.withPhrase = args.withPhrase;
  request.withExpression = args.found != nullptr;
  request.options = args.flags ? *args.flags : 0;
  // The caller's window is passed on for either kind of search, while `window` below is set for a
  // window request only. A negative count becomes 0.
  if (args.window && args.wordsUsed) {
    request.callerWindow = args.window;
    request.callerSlots = std::clamp<int>(*args.wordsUsed, 0, kPhraseWindowMax);
  }
  if (IsWindowSearch(args)) {
    request.window = args.window;
    request.windowSlots = std::clamp<int>(*args.wordsUsed, 0, kPhraseWindowMax);
  }
  return request;
}

void WriteLookupOutputs(const LookupArgs& args, HRESULT hr, const SearchAnswer& answer) {
  bool found = hr == S_OK;
  bool windowSearch = IsWindowSearch(args) || (found && answer.windowSearch);
  if (args.window && args.wordsUsed) {
    // The count comes in as slots offered and goes out as slots covered: with 10 in and 3 covered,
    // slots 3 to 9 are cleared and 3 is returned. A failed search covers none, so all 10 are
    // cleared.
    int slots = std::clamp<int>(*args.wordsUsed, 0, kPhraseWindowMax);
    int covered = 0;
    if (found) covered = windowSearch ? WriteMatchWindow(answer, args.window)
                                      : WriteKeyWindow(answer, args.window, slots);
    ClearSlots(args.window, covered, std::max(slots, covered));
    *args.wordsUsed = static_cast<int16_t>(covered);
  }
  // onlyExpressions is tested first and gives 2 although hr is S_OK; 3 comes from a key search
  // only.
  if (args.found) {
    *args.found = !found                                    ? 0
                  : answer.onlyExpressions                  ? kOnlyExpressions
                  : (!windowSearch && answer.headsExpressions) ? kFoundHeadingExpressions
                                                               : kFound;
  }
  // Counted in bytes of the phrase's headword; an expression gives 0, like no phrase at all.
  if (args.matchLength)
    *args.matchLength = static_cast<int16_t>(
        found && answer.hasPhrase && !answer.phraseIsExpression ? answer.phrase->headword.size() : 0);
  if (args.resultIndex) *args.resultIndex = found ? answer.nextResult : 0;
}

// Both structures are zeroed before hr is tested, so a failed search, or a word without a phrase,
// leaves zeros rather than old contents.
void PutShortEntries(HRESULT hr, const SearchAnswer& answer, DictShortEntry* word,
                     DictShortEntry* phrase) {
  std::memset(word, 0, sizeof *word);
  std::memset(phrase, 0, sizeof *phrase);
  if (hr != S_OK) return;
  PackShortEntry(*answer.word, word);
  if (answer.hasPhrase) PackShortEntry(*answer.phrase, phrase);
}

// Moves the word, the phrase and its headword out of `answer`, so whatever still reads them, such
// as WriteLookupOutputs, has to run first.
HRESULT PutEntryObjects(HRESULT hr, SearchAnswer& answer, const std::string& dictName,
                        bool packed, IDictionaryEntry** word, IDictionaryEntry** phrase) {
  *word = nullptr;
  if (phrase) *phrase = nullptr;
  if (hr != S_OK) return hr;
  IDictionaryEntry* made = new CEntryObject(std::move(answer.word), dictName, packed);
  try {
    if (phrase && answer.hasPhrase)
      *phrase = new CEntryObject(std::move(answer.phrase), std::move(answer.phraseHeadword), dictName, packed);
  } catch (...) {
    // Making the phrase object failed: the word object is let go here, and *word, assigned only
    // after this block, is still null.
    made->Release();
    throw;
  }
  *word = made;
  return S_OK;
}

}  // namespace zelvoldb

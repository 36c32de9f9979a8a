// A scripted dictionary database for the look-up tests: it offers the
// interfaces a test asks for, logs which slots were called and answers every
// look-up with the same script.
#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/zelvoldb/dictionary_interfaces.h"

namespace fake_dictionary {

// The pairs are copied in order, first value then second, and the text carries its own closing
// "#".
struct FakeEntry {
  std::string headword, code, text;
  std::vector<std::pair<int16_t, int16_t>> pairs;
  bool offersBlock = true;  // answers IDictionaryEntry2
  // Reported through IsValid only; a look-up hands out the entry whatever this says.
  bool valid = true;
};

// Objects live as long as the test; Release never deletes.
template <class Interface>
class CCounted : public Interface {
 public:
  ULONG AddRef() override { return ++refs; }
  ULONG Release() override { return --refs; }
  // Starts at 1 for the test that holds the object, so after balanced AddRef and Release calls it
  // reads 1 again.
  int refs = 1;
};

class CFakeEntry final : public CCounted<IDictionaryEntry2> {
 public:
  explicit CFakeEntry(FakeEntry e) : entry(std::move(e)) {}
  // Refusing the block interface leaves the caller with GetShortEntry. On success the added
  // reference belongs to the caller.
  HRESULT QueryInterface(REFIID iid, void** out) override {
    *out = nullptr;
    if (iid == IID_IDictionaryEntry2 && !entry.offersBlock) return E_NOINTERFACE;
    *out = static_cast<IDictionaryEntry2*>(this);
    AddRef();
    return S_OK;
  }
  HRESULT IsValid(int32_t* exists) override {
    *exists = entry.valid;
    return S_OK;
  }
  HRESULT GetShortEntry(DictShortEntry* out) override {
    // Clearing first matters because strncpy adds no terminator when it stops at 127 characters;
    // the byte after them is then already 0.
    std::memset(out, 0, sizeof *out);
    std::strncpy(out->headword, entry.headword.c_str(), 127);
    // The code head is 30 characters padded with blanks, without a terminator.
    std::memset(out->codeHead, ' ', 30);
    std::memcpy(out->codeHead, entry.code.data(), std::min<size_t>(entry.code.size(), 30));
    // The short layout has room for ten pairs; further ones are left out.
    for (size_t i = 0; i < entry.pairs.size() && i < 10; ++i)
      out->pairs[i][0] = entry.pairs[i].first, out->pairs[i][1] = entry.pairs[i].second;
    std::strncpy(out->translation, entry.text.c_str(), 127);
    return S_OK;
  }
  // Only the code and pair sizes are used. The headword and text are copied whole, so the caller's
  // buffers must have room for them and their terminators.
  HRESULT GetBlock(int32_t, char* headword, int32_t codeSize, char* code, int32_t pairValues,
                   int16_t* pairs, int32_t, char* text, int32_t, char* partB, int32_t,
                   char* partA) override {
    std::strcpy(headword, entry.headword.c_str());
    std::memset(code, ' ', codeSize);
    std::memcpy(code, entry.code.data(), entry.code.size());
    // The size counts single values, not pairs: pair i sits at 2i and 2i + 1, so 128 pairs need
    // 256 values.
    std::memset(pairs, 0, sizeof(int16_t) * pairValues);
    for (size_t i = 0; i < entry.pairs.size(); ++i)
      pairs[2 * i] = entry.pairs[i].first, pairs[2 * i + 1] = entry.pairs[i].second;
    std::strcpy(text, entry.text.c_str());
    partB[0] = partA[0] = 0;
    return S_OK;
  }
  FakeEntry entry;
};

// What every look-up answers.
struct Script {
  // Any other result is returned after the number, mark and length outputs are written, but
  // without an entry.
  HRESULT result = S_OK;
  FakeEntry word{"casa", "n", "house#", {{301, 1}}};
  // Also decides the reported match length, which is 0 without a phrase.
  bool withPhrase = false;
  FakeEntry phrase{"york", "n", "New York#", {{32000, 0}}};
  uint8_t found = 1;
  int16_t dictNumber = 0;
  // Must be at least 1, and no more than the caller's window holds, because the mark of word
  // wordsUsed - 1 is written.
  int16_t wordsUsed = 1;
  uint8_t lastMark = 1;  // mark of the last window word written
  // Only the key counts: a slot listed here answers E_NOTIMPL whatever value is stored with it.
  std::map<int, HRESULT> notImplemented;  // slot -> E_NOTIMPL
};

class CFakeDictionary final : public CCounted<IDictionaryBase2> {
 public:
  bool offerLookup = true;
  bool offerLookup2 = true;
  Script script;
  std::vector<int> calls;  // the look-up slots called, in order

  // Switching off one or both flags makes this look like a database without those interfaces, so a
  // test can see which slots the caller turns to instead.
  HRESULT QueryInterface(REFIID iid, void** out) override {
    *out = nullptr;
    if ((iid == IID_IDictionaryLookup && !offerLookup) || (iid == IID_IDictionaryLookup2 && !offerLookup2))
      return E_NOINTERFACE;
    *out = static_cast<IDictionaryBase2*>(this);
    AddRef();
    return S_OK;
  }
  HRESULT GetDictionary(int16_t, IDictionary**) override { return E_NOTIMPL; }
  HRESULT OpenDatabase(const char*, const char*, const char*, const char*, const char*, int16_t,
                       const char* const*, HRESULT*) override {
    return S_OK;
  }
  HRESULT GetFlexHeader(int16_t*, int32_t) override { return S_OK; }
  HRESULT GetFlexEntry(int16_t, int16_t* value) override {
    *value = 0;
    return S_OK;
  }
  // Answers from the forms table by code and index; the third number is ignored. A missing key
  // fails and leaves the output buffer untouched.
  HRESULT GetDictionaryText(int16_t code, int16_t index, int16_t, char* out) override {
    auto found = forms.find({code, index});
    if (found == forms.end()) return E_INVALIDARG;
    std::strcpy(out, found->second.c_str());
    return S_OK;
  }
  std::map<std::pair<int16_t, int16_t>, std::string> forms;

  HRESULT LookUp(const char*, int32_t, DictShortEntry* word, DictShortEntry* phrase,
                 int16_t* dictNumber) override {
    // This look-up has no window or match outputs; the nulls tell WriteOutputs to skip them.
    return AnswerShort(16, word, phrase, dictNumber, nullptr, nullptr, nullptr, nullptr);
  }
  HRESULT SetTemplate(int16_t, int32_t) override { return S_OK; }
  HRESULT LookUpPhrase(const char*, int32_t, DictShortEntry* word, DictShortEntry* phrase,
                       int16_t* dictNumber, uint8_t* found, DictPhraseWord* window,
                       int16_t* wordsUsed, int16_t, int16_t* matchLength) override {
    return AnswerShort(25, word, phrase, dictNumber, found, window, wordsUsed, matchLength);
  }
  HRESULT LookUpEntries(const char*, int32_t, IDictionaryEntry** word, IDictionaryEntry** phrase,
                        int16_t* dictNumber) override {
    return AnswerObjects(34, word, phrase, dictNumber, nullptr, nullptr, nullptr, nullptr);
  }
  HRESULT LookUpPhraseEntries(const char*, int32_t, IDictionaryEntry** word,
                              IDictionaryEntry** phrase, int16_t* dictNumber, uint8_t* found,
                              DictPhraseWord* window, int16_t* wordsUsed, int16_t,
                              int16_t* matchLength) override {
    return AnswerObjects(35, word, phrase, dictNumber, found, window, wordsUsed, matchLength);
  }
  HRESULT LookUpEx(const char*, int32_t, IDictionaryEntry** word, IDictionaryEntry** phrase,
                   int16_t* dictNumber, uint8_t* found, DictPhraseWord* window, int16_t* wordsUsed,
                   int16_t, int16_t* matchLength, int32_t*, int32_t* resultIndex, void*,
                   void*) override {
    // Written before the slot is checked, so it is 0 even when the slot then answers E_NOTIMPL.
    if (resultIndex) *resultIndex = 0;
    return AnswerObjects(40, word, phrase, dictNumber, found, window, wordsUsed, matchLength);
  }
  HRESULT OpenDatabaseEx(int32_t, const char*, const char*, const char*, const char*, const char*,
                         int16_t, const char* const*, HRESULT*) override {
    return S_OK;
  }

  // Members, because the returned pointers must outlive the call. The next answered look-up
  // overwrites their contents, so an earlier pointer then shows the new script's entry.
  CFakeEntry wordEntry{{}};
  CFakeEntry phraseEntry{{}};

 private:
  bool Called(int slot) {
    // Logged before the check, so a refused slot still appears in the list and a fallback shows as
    // two calls.
    calls.push_back(slot);
    return script.notImplemented.count(slot) == 0;
  }
  void WriteOutputs(int16_t* dictNumber, uint8_t* found, DictPhraseWord* window, int16_t* wordsUsed,
                    int16_t* matchLength) {
    *dictNumber = script.dictNumber;
    if (found) *found = script.found;
    // The length of the scripted phrase's headword, for example 4 for "york".
    if (matchLength) *matchLength = static_cast<int16_t>(script.withPhrase ? script.phrase.headword.size() : 0);
    if (window && wordsUsed) {
      *wordsUsed = script.wordsUsed;
      for (int i = 0; i < script.wordsUsed; ++i) window[i].mark = 1;
      // Runs after the loop to replace the last mark: three words used with lastMark 0 give 1, 1,
      // 0.
      window[script.wordsUsed - 1].mark = script.lastMark;
    }
  }
  HRESULT AnswerShort(int slot, DictShortEntry* word, DictShortEntry* phrase, int16_t* dictNumber,
                      uint8_t* found, DictPhraseWord* window, int16_t* wordsUsed,
                      int16_t* matchLength) {
    if (!Called(slot)) return E_NOTIMPL;
    // Both records are cleared once the slot is accepted, so a missing phrase or a failing result
    // shows as an empty headword. A refused slot leaves them as they were.
    std::memset(word, 0, sizeof *word);
    std::memset(phrase, 0, sizeof *phrase);
    WriteOutputs(dictNumber, found, window, wordsUsed, matchLength);
    if (script.result != S_OK) return script.result;
    CFakeEntry(script.word).GetShortEntry(word);
    if (script.withPhrase) CFakeEntry(script.phrase).GetShortEntry(phrase);
    return S_OK;
  }
  HRESULT AnswerObjects(int slot, IDictionaryEntry** word, IDictionaryEntry** phrase,
                        int16_t* dictNumber, uint8_t* found, DictPhraseWord* window,
                        int16_t* wordsUsed, int16_t* matchLength) {
    *word = *phrase = nullptr;
    // The entry pointers are already null here, so a refusal or failure never leaves the caller an
    // old one.
    if (!Called(slot)) return E_NOTIMPL;
    WriteOutputs(dictNumber, found, window, wordsUsed, matchLength);
    if (script.result != S_OK) return script.result;
    wordEntry.entry = script.word;
    // This reference is for the caller to release; the count stays raised if it does not.
    wordEntry.AddRef();
    *word = &wordEntry;
    if (script.withPhrase) {
      phraseEntry.entry = script.phrase;
      phraseEntry.AddRef();
      *phrase = &phraseEntry;
    }
    return S_OK;
  }
};

}  // namespace fake_dictionary

// The objects of the component: the database, its dictionaries and their
// entries. Internal to the module; callers see only dictionary_interfaces.h.
#pragma once

#include <atomic>
#include <memory>
#include <new>
#include <string>

#include "platform/zelvoldb/dictionary_interfaces.h"
#include "platform/zelvoldb/dictionary_set.h"

namespace zelvoldb {

// Objects alive in the module (DllCanUnloadNow).
extern std::atomic<int> g_liveObjects;

// Runs the body of a slot: no exception leaves the module.
template <class Body>
HRESULT Guarded(Body body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

// Reference counting of the objects; the last Release deletes.
template <class Derived, class Interface>
class CObjectBase : public Interface {
 public:
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG left = --refs_;
    if (left == 0) delete static_cast<Derived*>(this);
    return left;
  }

 protected:
  CObjectBase() { ++g_liveObjects; }
  ~CObjectBase() { --g_liveObjects; }
  // Hands out this object for any of `ids`.
  HRESULT Answer(REFIID iid, void** out, std::initializer_list<IID> ids) {
    if (!out) return E_POINTER;
    *out = nullptr;
    for (const IID& id : ids) {
      if (id == iid) {
        *out = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
      }
    }
    return E_NOINTERFACE;
  }

 private:
  std::atomic<ULONG> refs_{1};
};

// The buffers of one entry block, each with its capacity.
struct BlockBuffers {
  int32_t headwordSize;
  char* headword;
  int32_t codeSize;
  char* code;
  int32_t pairValues;
  int16_t* pairs;
  int32_t textSize;
  char* text;
  int32_t partBSize;
  char* partB;
  int32_t partASize;
  char* partA;
};

// Fills the block from the entry (see IDictionaryEntry2::GetBlock); for a
// class-block dictionary the text carries the code's extension and at most 96
// pairs are written.
HRESULT FillBlock(const StoredEntry& entry, const std::string& storedHeadword,
                  const std::string& dictName, bool classBlocks, const BlockBuffers& block);

// The arguments of a look-up slot as the caller gave them.
struct LookupArgs {
  const char* key = nullptr;
  uint8_t* found = nullptr;
  DictPhraseWord* window = nullptr;
  int16_t* wordsUsed = nullptr;
  int16_t count = 1;
  int16_t* matchLength = nullptr;
  int32_t* resultIndex = nullptr;
  bool withPhrase = true;
  int32_t* flags = nullptr;
};

// The request that the arguments make.
SearchRequest MakeRequest(const LookupArgs& args);
// Writes found, match length, words used, window and result index after a search.
void WriteLookupOutputs(const LookupArgs& args, HRESULT hr, const SearchAnswer& answer);
// The answer as two short entries (headwords empty when there is none).
void PutShortEntries(HRESULT hr, const SearchAnswer& answer, DictShortEntry* word,
                     DictShortEntry* phrase);
// The answer as entry objects (null where there is none); its entries are
// moved into them.
HRESULT PutEntryObjects(HRESULT hr, SearchAnswer& answer, const std::string& dictName,
                        bool packed, IDictionaryEntry** word, IDictionaryEntry** phrase);

class CEntryObject final : public CObjectBase<CEntryObject, IDictionaryEntry2> {
 public:
  CEntryObject(std::shared_ptr<const StoredEntry> entry, std::string storedHeadword, std::string dictName,
               bool packed)
      : entry_(std::move(entry)), storedHeadword_(std::move(storedHeadword)), ownHeadword_(false),
        dictName_(std::move(dictName)), packed_(packed) {}
  // An entry whose headword is the one stored.
  CEntryObject(std::shared_ptr<const StoredEntry> entry, std::string dictName, bool packed)
      : entry_(std::move(entry)), ownHeadword_(true), dictName_(std::move(dictName)), packed_(packed) {}

  HRESULT QueryInterface(REFIID iid, void** out) override;
  HRESULT IsValid(int32_t* exists) override;
  HRESULT GetShortEntry(DictShortEntry* out) override;
  HRESULT GetBlock(int32_t headwordSize, char* headword, int32_t codeSize, char* code,
                   int32_t pairValues, int16_t* pairs, int32_t textSize, char* translation,
                   int32_t partBSize, char* partB, int32_t partASize, char* partA) override;

 private:
  friend class CObjectBase<CEntryObject, IDictionaryEntry2>;
  ~CEntryObject() = default;

  std::shared_ptr<const StoredEntry> entry_;  // never null
  std::string storedHeadword_;  // unless ownHeadword_: then entry_'s
  bool ownHeadword_;
  std::string dictName_;
  bool packed_;
};

class CDictionaryObject final : public CObjectBase<CDictionaryObject, IDictionaryWordInfo> {
 public:
  CDictionaryObject(std::shared_ptr<CDictionaryFile> file, std::string name, int16_t number)
      : file_(std::move(file)), name_(std::move(name)), number_(number) {}

  HRESULT QueryInterface(REFIID iid, void** out) override;
  HRESULT LookUpWord(const char* word, IDictionaryEntry** out) override;
  HRESULT LookUpPair(const char* word, const char* rest, int32_t withPhrase, int32_t reserved,
                     IDictionaryEntry** entry, IDictionaryEntry** phraseEntry) override;
  HRESULT LookUpPairInWindow(const char* word, const char* rest, int32_t withPhrase,
                             int32_t reserved, IDictionaryEntry** entry,
                             IDictionaryEntry** phraseEntry, uint8_t* found,
                             DictPhraseWord* window, int16_t* wordsUsed, int16_t count,
                             int16_t* matchLength) override;
  HRESULT LookUpWordInfo(const char* text, int32_t headwordSize, char* headword, int32_t codeSize,
                         char* code, int32_t pairValues, int16_t* pairs, int32_t textSize,
                         char* translation, int32_t partBSize, char* partB, int32_t partASize,
                         char* partA, int32_t* found) override;
  HRESULT GetDictionaryNumber(int32_t* number) override;
  HRESULT GetOpenMode(int32_t* mode) override;

 private:
  friend class CObjectBase<CDictionaryObject, IDictionaryWordInfo>;
  ~CDictionaryObject() = default;
  HRESULT Pair(const char* word, const char* rest, LookupArgs args, IDictionaryEntry** entry,
               IDictionaryEntry** phraseEntry);

  std::shared_ptr<CDictionaryFile> file_;
  std::string name_;
  int16_t number_;
};

class CDictionaryDatabase final : public CObjectBase<CDictionaryDatabase, IDictionaryBase2> {
 public:
  HRESULT QueryInterface(REFIID iid, void** out) override;
  HRESULT GetDictionary(int16_t dictNumber, IDictionary** out) override;
  HRESULT OpenDatabase(const char* prefix, const char* path, const char* userPath,
                       const char* user, const char* password, int16_t count,
                       const char* const* names, HRESULT* results) override;
  HRESULT GetFlexHeader(int16_t header[kFlexHeaderValues], int32_t reserved) override;
  HRESULT GetFlexEntry(int16_t index, int16_t* value) override;
  HRESULT GetDictionaryText(int16_t code, int16_t index, int16_t maxChars, char* out) override;
  HRESULT LookUp(const char* key, int32_t alternate, DictShortEntry* word, DictShortEntry* phrase,
                 int16_t* dictNumber) override;
  HRESULT SetTemplate(int16_t index, int32_t on) override;
  HRESULT LookUpPhrase(const char* key, int32_t alternate, DictShortEntry* word,
                       DictShortEntry* phrase, int16_t* dictNumber, uint8_t* found,
                       DictPhraseWord* window, int16_t* wordsUsed, int16_t count,
                       int16_t* matchLength) override;
  HRESULT LookUpEntries(const char* key, int32_t alternate, IDictionaryEntry** word,
                        IDictionaryEntry** phrase, int16_t* dictNumber) override;
  HRESULT LookUpPhraseEntries(const char* key, int32_t alternate, IDictionaryEntry** word,
                              IDictionaryEntry** phrase, int16_t* dictNumber, uint8_t* found,
                              DictPhraseWord* window, int16_t* wordsUsed, int16_t count,
                              int16_t* matchLength) override;
  HRESULT LookUpEx(const char* key, int32_t alternate, IDictionaryEntry** word,
                   IDictionaryEntry** phrase, int16_t* dictNumber, uint8_t* found,
                   DictPhraseWord* window, int16_t* wordsUsed, int16_t count,
                   int16_t* matchLength, int32_t* flags, int32_t* resultIndex, void* reserved1,
                   void* reserved2) override;
  HRESULT HeadsNothing(const char* key, int32_t alternate, int16_t dictNumber) override;
  HRESULT OpenDatabaseEx(int32_t mode, const char* prefix, const char* path, const char* userPath,
                         const char* user, const char* password, int16_t count,
                         const char* const* names, HRESULT* results) override;

 private:
  friend class CObjectBase<CDictionaryDatabase, IDictionaryBase2>;
  ~CDictionaryDatabase() = default;
  // A key whose token heads no entry of the dictionaries asked: the outputs
  // of S_FALSE are written without a search and true is answered.
  bool AnswerHeadsNothing(const LookupArgs& args, int32_t alternate, int16_t* dictNumber);
  static inline const SearchAnswer kNoAnswer{};
  HRESULT SearchShort(const LookupArgs& args, int32_t alternate, DictShortEntry* word,
                      DictShortEntry* phrase, int16_t* dictNumber);
  HRESULT SearchObjects(const LookupArgs& args, int32_t alternate, IDictionaryEntry** word,
                        IDictionaryEntry** phrase, int16_t* dictNumber);

  CDictionarySet set_;
};

}  // namespace zelvoldb

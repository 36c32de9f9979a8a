// A dictionary object: the look-ups of one dictionary of the open database.
#include <string>

#include "platform/zelvoldb/com_objects.h"

namespace zelvoldb {

// Answers the look-ups of one dictionary through file_, handing results back as entry objects or
// in the caller's buffers. LookUpWord and Pair run SearchFile, which takes the text up to the
// first blank as its token, and pass the answer to PutEntryObjects. LookUpPair and
// LookUpPairInWindow only gather arguments for Pair. LookUpWordInfo bypasses SearchFile and looks
// its whole text up as one headword.
HRESULT CDictionaryObject::QueryInterface(REFIID iid, void** out) {
  return Answer(iid, out,
                {IID_IUnknown, IID_IDictionary, IID_IDictionaryPhrase, IID_IDictionaryControl,
                 IID_IDictionaryWordInfo});
}

HRESULT CDictionaryObject::GetDictionaryNumber(int32_t* number) {
  if (!number) return E_POINTER;
  *number = number_;
  return S_OK;
}

HRESULT CDictionaryObject::GetOpenMode(int32_t* mode) {
  if (!mode) return E_POINTER;
  *mode = kOpenModeReadOnly;
  return S_OK;
}

HRESULT CDictionaryObject::LookUpWord(const char* word, IDictionaryEntry** out) {
  if (!word || !out) return E_POINTER;
  *out = nullptr;
  return Guarded([&] {
    SearchRequest request;
    request.key = word;
    request.withPhrase = false;
    SearchAnswer answer;
    HRESULT hr = SearchFile(*file_, request, &answer);
    // S_OK must be tested first: a search that ends in S_FALSE can leave answer.word null.
    if (hr == S_OK && !answer.word->valid) hr = S_FALSE;
    return PutEntryObjects(hr, answer, name_, file_->classBlocks(), out, nullptr);
  });
}

HRESULT CDictionaryObject::Pair(const char* word, const char* rest, LookupArgs args,
                                IDictionaryEntry** entry, IDictionaryEntry** phraseEntry) {
  if (!word || !rest || !entry || !phraseEntry) return E_POINTER;
  *entry = *phraseEntry = nullptr;
  return Guarded([&] {
    // "look" and "up the" become "look up the", so the token is "look". An empty word makes the
    // key begin with a blank, which SearchFile answers with S_FALSE.
    std::string key = std::string(word) + " " + rest;
    // The key text must outlive the search, since answer.keyText is a view into it.
    args.key = key.c_str();
    SearchAnswer answer;
    HRESULT hr = SearchFile(*file_, MakeRequest(args), &answer);
    WriteLookupOutputs(args, hr, answer);
    return PutEntryObjects(hr, answer, name_, file_->classBlocks(), entry, phraseEntry);
  });
}

HRESULT CDictionaryObject::LookUpPair(const char* word, const char* rest, int32_t withPhrase,
                                      int32_t, IDictionaryEntry** entry,
                                      IDictionaryEntry** phraseEntry) {
  return Pair(word, rest, {.withPhrase = withPhrase != 0}, entry, phraseEntry);
}

HRESULT CDictionaryObject::LookUpPairInWindow(const char* word, const char* rest,
                                              int32_t withPhrase, int32_t,
                                              IDictionaryEntry** entry,
                                              IDictionaryEntry** phraseEntry, uint8_t* found,
                                              DictPhraseWord* window, int16_t* wordsUsed,
                                              int16_t count, int16_t* matchLength) {
  // The values are positional; the null key in front is filled in by Pair.
  LookupArgs args{nullptr, found, window, wordsUsed, count, matchLength, nullptr, withPhrase != 0};
  return Pair(word, rest, args, entry, phraseEntry);
}

HRESULT CDictionaryObject::LookUpWordInfo(const char* text, int32_t headwordSize, char* headword,
                                          int32_t codeSize, char* code, int32_t pairValues,
                                          int16_t* pairs, int32_t textSize, char* translation,
                                          int32_t partBSize, char* partB, int32_t partASize,
                                          char* partA, int32_t* found) {
  if (!text || !found) return E_POINTER;
  *found = 0;
  BlockBuffers block{headwordSize, headword, codeSize, code,  pairValues, pairs,
                     textSize,     translation, partBSize, partB, partASize, partA};
  return Guarded([&] {
    // The cut comes before the blanks are normalized, so kKeyMax counts characters of the text as
    // passed in.
    std::string wanted = NormalizeBlanks(std::string_view(text).substr(0, kKeyMax));
    std::vector<int64_t> ids;
    // A failed read gives E_FAIL, while a headword that isn't there gives S_FALSE through the
    // empty list.
    if (!file_->FindHeadword(wanted, &ids)) return E_FAIL;
    if (ids.empty()) return S_FALSE;
    StoredEntry entry;
    // Of several entries with this headword only the first is used.
    if (!file_->LoadEntry(ids.front(), &entry)) return E_FAIL;
    HRESULT hr = FillBlock(entry, entry.headword, name_, file_->classBlocks(), block);
    // Any other result leaves the 0 set at the start.
    if (hr == S_OK) *found = 1;
    return hr;
  });
}

}  // namespace zelvoldb

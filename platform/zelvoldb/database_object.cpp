// The database object: opening, subject dictionaries, paradigm data and the
// look-up slots over all open dictionaries.
#include <cstring>

#include "platform/zelvoldb/com_objects.h"

namespace zelvoldb {

namespace {

// Accepts 1 to 8 ASCII letters or digits and nothing else, so a blank, a dot or a slash is
// refused. strnlen looks at no more than 9 bytes: "SE" gives 2 and passes, a nine-letter text
// gives 9 and fails without a search for its end.
bool IsPrefix(const char* prefix) {
  size_t length = strnlen(prefix, 9);
  if (length == 0 || length > 8) return false;
  for (size_t i = 0; i < length; ++i) {
    char c = prefix[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

}  // namespace

HRESULT CDictionaryDatabase::QueryInterface(REFIID iid, void** out) {
  return Answer(iid, out,
                {IID_IUnknown, IID_IDictionaryBase, IID_IDictionaryLookup, IID_IDictionaryLookup2,
                 IID_IDictionaryBase2});
}

// Of the host's user data only the pointer user is tested, its text is not read; userPath and
// password are ignored and may be null.
HRESULT CDictionaryDatabase::OpenDatabase(const char* prefix, const char* path,
                                          const char* /*userPath*/, const char* user,
                                          const char* /*password*/, int16_t count,
                                          const char* const* names, HRESULT* results) {
  if (!prefix || !path || !user) return E_POINTER;
  // IsPrefix and *path read through the pointers, so the null test has to come first.
  if (count < 0 || !IsPrefix(prefix) || !*path) return E_INVALIDARG;
  // With count 0 both arrays may be null. Otherwise results is needed as well, since each name
  // gets its own code.
  if (count > 0 && (!names || !results)) return E_POINTER;
  return Guarded([&] { return set_.Open(prefix, path, count, names, results); });
}

HRESULT CDictionaryDatabase::OpenDatabaseEx(int32_t mode, const char* prefix, const char* path,
                                            const char* userPath, const char* user,
                                            const char* password, int16_t count,
                                            const char* const* names, HRESULT* results) {
  // A wrong mode returns before anything is touched, so a database that is already open stays
  // open.
  if (mode != kOpenModeReadOnly) return E_INVALIDARG;
  return OpenDatabase(prefix, path, userPath, user, password, count, names, results);
}

HRESULT CDictionaryDatabase::SetTemplate(int16_t index, int32_t on) {
  if (!set_.isOpen()) return E_UNEXPECTED;
  // Any non-zero value switches on: 1 and -1 do the same.
  return set_.SetTemplate(index, on != 0);
}

HRESULT CDictionaryDatabase::GetDictionary(int16_t dictNumber, IDictionary** out) {
  // *out is cleared before the other tests, so each later failure leaves the caller with null and
  // not with an old pointer.
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!set_.isOpen()) return E_UNEXPECTED;
  return Guarded([&] {
    std::shared_ptr<CDictionaryFile> file = set_.File(dictNumber);
    if (!file) return E_INVALIDARG;
    // The object is given the real number, never a negative one: with two subject dictionaries
    // accepted as 0 and 1, a request for -1 yields an object numbered 2.
    int16_t number = dictNumber < 0 ? set_.generalNumber() : dictNumber;
    *out = new CDictionaryObject(std::move(file), set_.NameOf(number), number);
    return S_OK;
  });
}

HRESULT CDictionaryDatabase::GetFlexHeader(int16_t header[kFlexHeaderValues], int32_t) {
  if (!header) return E_POINTER;
  if (!set_.isOpen()) return E_UNEXPECTED;
  // header is a pointer here despite its array form, so sizeof(header) would give the size of a
  // pointer. The explicit count copies 18 values of 2 bytes, 36 in all.
  std::memcpy(header, set_.flex().header.data(), sizeof(int16_t) * kFlexHeaderValues);
  return S_OK;
}

HRESULT CDictionaryDatabase::GetFlexEntry(int16_t index, int16_t* value) {
  if (!value) return E_POINTER;
  if (!set_.isOpen()) return E_UNEXPECTED;
  // Callers count entries from 1, the array from 0: index 300 reads entries[299]. *value is left
  // as it was on failure.
  if (index < 1 || index > kFlexEntries) return E_INVALIDARG;
  *value = set_.flex().entries[index - 1];
  return S_OK;
}

HRESULT CDictionaryDatabase::GetDictionaryText(int16_t code, int16_t index, int16_t maxChars,
                                               char* out) {
  if (!out) return E_POINTER;
  // Emptied before the remaining tests, so their failures leave an empty text. A negative maxChars
  // promises no room at all, and then not even the NUL is written.
  if (maxChars >= 0) out[0] = 0;
  if (!set_.isOpen()) return E_UNEXPECTED;
  const FlexData& flex = set_.flex();
  // The bounds of code are tested before known[code] is read. Codes may have gaps, so a code
  // within the table can still name no paradigm.
  if (maxChars < 0 || code < 1 || index < 1 || static_cast<size_t>(code) >= flex.known.size() ||
      !flex.known[code])
    return E_INVALIDARG;
  const std::vector<std::string>& forms = flex.forms[code];
  static const std::string kMissing = "&";
  // An index past the last form is no error: with three forms, index 3 gives forms[2] and index 4
  // gives "&" with S_OK.
  const std::string& text = static_cast<size_t>(index) <= forms.size() ? forms[index - 1] : kMissing;
  // The cut leaves the NUL outside maxChars: "ando" with maxChars 2 becomes "an" with the NUL in
  // out[2], so out must hold maxChars + 1 bytes.
  size_t size = std::min<size_t>(text.size(), maxChars);
  std::memcpy(out, text.data(), size);
  out[size] = 0;
  return S_OK;
}

// Answers a miss without a search. *dictNumber is read as the start of the search before -1
// overwrites it; when this returns false nothing has been written, so the caller can still search
// from the same number.
bool CDictionaryDatabase::AnswerHeadsNothing(const LookupArgs& args, int32_t alternate,
                                             int16_t* dictNumber) {
  // Most keys of the ending walk begin with a stem no entry begins with.
  if (!set_.HeadsNothing(TokenOf(args.key), alternate != 0, *dictNumber)) return false;
  *dictNumber = -1;
  WriteLookupOutputs(args, S_FALSE, kNoAnswer);
  return true;
}

// S_OK means that a look-up is sure to find nothing; S_FALSE promises nothing either way.
HRESULT CDictionaryDatabase::HeadsNothing(const char* key, int32_t alternate, int16_t dictNumber) {
  if (!key) return E_POINTER;
  return Guarded([&] { return set_.HeadsNothing(TokenOf(key), alternate != 0, dictNumber) ? S_OK : S_FALSE; });
}

// Common body of LookUp and LookUpPhrase. Both records are filled on a miss too, so the caller
// does not read old contents.
HRESULT CDictionaryDatabase::SearchShort(const LookupArgs& args, int32_t alternate,
                                         DictShortEntry* word, DictShortEntry* phrase,
                                         int16_t* dictNumber) {
  if (!args.key || !word || !phrase || !dictNumber) return E_POINTER;
  return Guarded([&] {
    if (AnswerHeadsNothing(args, alternate, dictNumber)) {
      PutShortEntries(S_FALSE, kNoAnswer, word, phrase);
      return S_FALSE;
    }
    SearchAnswer answer;
    HRESULT hr = set_.Search(MakeRequest(args), alternate != 0, dictNumber, &answer);
    // Done whatever hr is: the records and the optional outputs have to agree with the result
    // returned.
    PutShortEntries(hr, answer, word, phrase);
    WriteLookupOutputs(args, hr, answer);
    return hr;
  });
}

HRESULT CDictionaryDatabase::SearchObjects(const LookupArgs& args, int32_t alternate,
                                           IDictionaryEntry** word, IDictionaryEntry** phrase,
                                           int16_t* dictNumber) {
  if (!args.key || !word || !phrase || !dictNumber) return E_POINTER;
  *word = *phrase = nullptr;
  return Guarded([&] {
    // No test of the index first: the engine asks HeadsNothing itself where a
    // miss is likely, and the search answers a token that heads nothing as
    // soon.
    SearchAnswer answer;
    HRESULT hr = set_.Search(MakeRequest(args), alternate != 0, dictNumber, &answer);
    WriteLookupOutputs(args, hr, answer);
    // A miss or a failure leaves both object pointers null, as set above; the other outputs have
    // already been written.
    if (hr != S_OK) return hr;
    // An answer from the expression range names the same file as its plain number:
    // kExpressionNumbers + 2 is dictionary 2.
    int answered = *dictNumber >= kExpressionNumbers ? *dictNumber - kExpressionNumbers : *dictNumber;
    const CDictionaryFile* file = set_.FileAt(answered);
    // Static, so that both arms of the conditional below are lvalues and no string is copied to
    // choose between them.
    static const std::string kNoName;
    return PutEntryObjects(hr, answer, file ? file->templateAnsi() : kNoName, file && file->classBlocks(), word,
                           phrase);
  });
}

// Only the key is named; the other members keep their defaults, so this form has no window, found
// byte or match length to report.
HRESULT CDictionaryDatabase::LookUp(const char* key, int32_t alternate, DictShortEntry* word,
                                    DictShortEntry* phrase, int16_t* dictNumber) {
  return SearchShort({.key = key}, alternate, word, phrase, dictNumber);
}

HRESULT CDictionaryDatabase::LookUpPhrase(const char* key, int32_t alternate, DictShortEntry* word,
                                          DictShortEntry* phrase, int16_t* dictNumber,
                                          uint8_t* found, DictPhraseWord* window,
                                          int16_t* wordsUsed, int16_t count,
                                          int16_t* matchLength) {
  // Filled by position: the order must follow the members of LookupArgs. A null window or found
  // pointer is passed on as it is.
  LookupArgs args{key, found, window, wordsUsed, count, matchLength};
  return SearchShort(args, alternate, word, phrase, dictNumber);
}

HRESULT CDictionaryDatabase::LookUpEntries(const char* key, int32_t alternate,
                                           IDictionaryEntry** word, IDictionaryEntry** phrase,
                                           int16_t* dictNumber) {
  return SearchObjects({.key = key}, alternate, word, phrase, dictNumber);
}

HRESULT CDictionaryDatabase::LookUpPhraseEntries(const char* key, int32_t alternate,
                                                 IDictionaryEntry** word,
                                                 IDictionaryEntry** phrase, int16_t* dictNumber,
                                                 uint8_t* found, DictPhraseWord* window,
                                                 int16_t* wordsUsed, int16_t count,
                                                 int16_t* matchLength) {
  LookupArgs args{key, found, window, wordsUsed, count, matchLength};
  return SearchObjects(args, alternate, word, phrase, dictNumber);
}

HRESULT CDictionaryDatabase::LookUpEx(const char* key, int32_t alternate, IDictionaryEntry** word,
                                      IDictionaryEntry** phrase, int16_t* dictNumber,
                                      uint8_t* found, DictPhraseWord* window, int16_t* wordsUsed,
                                      int16_t count, int16_t* matchLength, int32_t* flags,
                                      int32_t* resultIndex, void*, void*) {
  LookupArgs args{key, found, window, wordsUsed, count, matchLength, resultIndex};
  // Set by name, apart from the positional list. The two unnamed pointers of the call are not
  // read.
  args.flags = flags;
  return SearchObjects(args, alternate, word, phrase, dictNumber);
}

}  // namespace zelvoldb

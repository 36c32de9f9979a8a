// A tiny dictionary object for the translator tests: counts its references,
// knows a few words, serves a paradigm header, and offers the look-up
// interface only when asked to.
#pragma once

#include <cstring>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/zelvoldb/dictionary_interfaces.h"

// Stands in for the dictionary component with fixed answers and no files. The look-up methods
// compare keys with a small set of words, the paradigm methods return computed numbers, and the
// remaining operations answer E_NOTIMPL. Tests steer it through its public fields before or
// between engine calls and read the reference count back from it.
class CFakeDictionary final : public IDictionaryLookup {
 public:
  explicit CFakeDictionary(bool offersLookup = false) : offersLookup_(offersLookup) {}

  HRESULT QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    const bool base = iid == IID_IUnknown || iid == IID_IDictionaryBase;
    // Without the constructor flag, asking for IID_IDictionaryLookup gives E_NOINTERFACE, although
    // the class implements it.
    if (!base && !(offersLookup_ && iid == IID_IDictionaryLookup)) return E_NOINTERFACE;
    *out = static_cast<IDictionaryLookup*>(this);
    AddRef();
    return S_OK;
  }
  // The count starts at 0, not 1, so refs is exactly the number of references others hold.
  ULONG AddRef() override { return ULONG(++refs); }
  ULONG Release() override { return ULONG(--refs); }  // lives on the test's frame

  HRESULT GetDictionary(int16_t, IDictionary**) override { return E_NOTIMPL; }
  HRESULT OpenDatabase(const char*, const char*, const char*, const char*, const char*, int16_t,
                       const char* const*, HRESULT*) override {
    return E_NOTIMPL;
  }
  HRESULT GetFlexHeader(int16_t header[kFlexHeaderValues], int32_t) override {
    if (flexFails) return E_FAIL;
    // Entry i holds 100 + i, so entry 16 is 116: each value shows which position it came from.
    for (int i = 0; i < kFlexHeaderValues; ++i) header[i] = int16_t(100 + i);
    return S_OK;
  }
  HRESULT GetFlexEntry(int16_t index, int16_t* value) override {
    *value = index;
    return S_OK;
  }
  HRESULT GetDictionaryText(int16_t, int16_t, int16_t, char* out) override {
    out[0] = '\0';
    return E_NOTIMPL;
  }
  HRESULT LookUp(const char* key, int32_t, DictShortEntry* word, DictShortEntry*, int16_t* number) override {
    // The empty check is needed because comparing zero characters matches every key. With breaksOn
    // set to "ca", "casa" throws although it is a known word, since this test comes first.
    if (!breaksOn.empty() && std::strncmp(key, breaksOn.c_str(), breaksOn.size()) == 0)
      throw std::runtime_error("the dictionary broke");
    // The whole key must match; an unknown one leaves the outputs unwritten.
    if (known.count(key) == 0) return S_FALSE;
    std::strncpy(word->headword, key, sizeof word->headword - 1);
    *number = 0;
    return S_OK;
  }
  HRESULT SetTemplate(int16_t, int32_t) override { return E_NOTIMPL; }
  // The engine's look-up asks with the phrase window: the known words alone.
  HRESULT LookUpPhrase(const char* key, int32_t alternate, DictShortEntry* word, DictShortEntry* phrase,
                       int16_t* number, uint8_t* found, DictPhraseWord*, int16_t*, int16_t,
                       int16_t* matchLength) override {
    // An exception set up through breaksOn passes through here too.
    const HRESULT hr = LookUp(key, alternate, word, phrase, number);
    if (found != nullptr) *found = hr == S_OK ? 1 : 0;
    if (matchLength != nullptr) *matchLength = 0;
    return hr;
  }
  HRESULT LookUpEntries(const char*, int32_t, IDictionaryEntry**, IDictionaryEntry**, int16_t*) override {
    return E_NOTIMPL;
  }
  HRESULT LookUpPhraseEntries(const char*, int32_t, IDictionaryEntry**, IDictionaryEntry**, int16_t*,
                              uint8_t*, DictPhraseWord*, int16_t*, int16_t, int16_t*) override {
    return E_NOTIMPL;
  }

  int refs = 0;
  bool flexFails = false;
  std::set<std::string> known = {"casa", "perro"};
  std::string breaksOn;  // the start of keys whose look-up fails the request (throws)

 private:
  bool offersLookup_;
};

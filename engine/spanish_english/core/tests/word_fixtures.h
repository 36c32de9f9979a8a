// Small builders of readings and words for the word-model tests.
#pragma once

#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/words.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace es_en {

namespace word_fixtures {

struct Tr {
  const char* text;
  int16_t code = 100;
  int16_t form = 1;
};

inline CHomonym* Reading(char cls, const char* shortCode, std::initializer_list<Tr> translations) {
  CHomonym* h = new CHomonym();
  h->partOfSpeech = cls;
  std::strncpy(h->shortCode, shortCode, kShortCodeMax);
  for (const Tr& t : translations) h->Append(NewTranslationVariant(t.text, t.code, t.form));
  h->lastIndex = static_cast<int16_t>(h->Count() - 1);
  return h;
}

inline CWord* Word(std::initializer_list<CHomonym*> readings, const char* text = "w") {
  CWord* w = new CWord();
  std::strncpy(w->text, text, kWordTextMax);
  for (CHomonym* h : readings) w->homonyms.Append(h);
  return w;
}

// "cls:text1,text2" per reading, readings joined by " | ".
inline std::string Describe(const CWord& w) {
  std::string out;
  for (int i = 0; i < w.homonyms.Count(); ++i) {
    const CHomonym* h = w.homonyms.GetAt(i);
    if (i > 0) out += " | ";
    out += h->partOfSpeech;
    out += ':';
    for (int j = 0; j < h->Count(); ++j) {
      if (j > 0) out += ',';
      out += h->GetAt(j)->text;
    }
  }
  return out;
}

inline std::vector<std::string> Texts(const CTranslationList& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.emplace_back(list.GetAt(i)->text);
  return out;
}

// --- Readings with grammar codes and feature rows, words in an engine ----------

struct Letter {
  int pos;
  char ch;
};

// A reading of class cls whose grammar code is the engine's blank template
// (letter 0 the class, 1..25 '0', blanks after) with the given letters.
inline CHomonym* CodedReading(char cls, std::initializer_list<Letter> letters = {}, const char* shortCode = "",
                              std::initializer_list<Tr> translations = {}) {
  CHomonym* h = Reading(cls, shortCode, translations);
  std::memset(h->grammarCode, ' ', kGrammarCodeSize);
  std::memset(h->grammarCode + 1, '0', 25);
  h->grammarCode[0] = cls;
  for (const Letter& l : letters) h->grammarCode[l.pos] = l.ch;
  return h;
}

// Fills the first all-zero feature row with the given (column, value) cells.
inline CHomonym* WithRow(CHomonym* h, std::initializer_list<std::pair<int, int16_t>> cells) {
  auto empty = [&](int r) {
    for (int c = 0; c < kFeatureColumns; ++c)
      if (h->features[r][c] != 0) return false;
    return true;
  };
  int r = 0;
  while (r < kFeatureRows - 1 && !empty(r)) ++r;
  for (const auto& cell : cells) h->features[r][cell.first] = cell.second;
  return h;
}

// Short codes of the readings, "|"-joined.
inline std::string ShortCodes(const CWord& w) {
  std::string out;
  for (int i = 0; i < w.homonyms.Count(); ++i) out += (i ? "|" : "") + std::string(w.homonyms.GetAt(i)->shortCode);
  return out;
}

// An engine whose word list or sentence holds the given words (ownership
// passes; the lists are deleted with the fixture).
class EngineWithWords {
 public:
  EngineWithWords() : engine_(std::make_unique<CEngine>()) {}
  ~EngineWithWords() { Clear(); }
  EngineWithWords(const EngineWithWords&) = delete;
  EngineWithWords& operator=(const EngineWithWords&) = delete;

  CEngine* engine() { return engine_.get(); }
  // Words at 1, 2, ... of a word list.
  void UseWordList(std::initializer_list<CWord*> words) {
    Clear();
    engine_->wordList = new CWordList(nullptr, nullptr);
    for (CWord* w : words) engine_->wordList->Append(w);
  }
  // Slots at 0, 1, ..., each with its alternatives; current is 0.
  void UseSentence(std::initializer_list<std::initializer_list<CWord*>> slots) {
    Clear();
    engine_->sentence = new CSentence(nullptr);
    for (const auto& alternatives : slots) {
      CWordSlot* slot = nullptr;
      for (CWord* w : alternatives) {
        if (slot == nullptr) {
          slot = new CWordSlot(*w, 0);
          delete w;
        } else {
          slot->InsertAt(slot->Count(), w);
        }
      }
      engine_->sentence->Append(slot);
    }
  }
  CWordSlot* Slot(int pos) { return engine_->sentence->GetAt(pos); }

 private:
  void Clear() {
    delete engine_->wordList;
    delete engine_->sentence;
    engine_->wordList = nullptr;
    engine_->sentence = nullptr;
  }
  std::unique_ptr<CEngine> engine_;
};

// A dictionary database that only answers form texts: (code, form) -> text;
// anything else fails.
class FormTextDictionary : public IDictionaryBase {
 public:
  std::map<std::pair<int, int>, std::string> texts;

  HRESULT QueryInterface(REFIID, void** out) override {
    if (out) *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT GetDictionary(int16_t, IDictionary**) override { return E_NOTIMPL; }
  HRESULT OpenDatabase(const char*, const char*, const char*, const char*, const char*, int16_t, const char* const*,
                       HRESULT*) override {
    return E_NOTIMPL;
  }
  HRESULT GetFlexHeader(int16_t[kFlexHeaderValues], int32_t) override { return E_NOTIMPL; }
  HRESULT GetFlexEntry(int16_t, int16_t*) override { return E_NOTIMPL; }
  HRESULT GetDictionaryText(int16_t code, int16_t index, int16_t maxChars, char* out) override {
    out[0] = '\0';
    auto it = texts.find({code, index});
    if (it == texts.end()) return E_INVALIDARG;
    std::strncpy(out, it->second.c_str(), maxChars);
    out[maxChars] = '\0';
    return S_OK;
  }
  HRESULT LookUp(const char*, int32_t, DictShortEntry*, DictShortEntry*, int16_t*) override { return E_NOTIMPL; }
  HRESULT SetTemplate(int16_t, int32_t) override { return E_NOTIMPL; }
  HRESULT LookUpPhrase(const char*, int32_t, DictShortEntry*, DictShortEntry*, int16_t*, uint8_t*, DictPhraseWord*,
                       int16_t*, int16_t, int16_t*) override {
    return E_NOTIMPL;
  }
};

// Paradigm ranges of the tests: noun 100..200, adjective 200..280, pronoun
// 281..400, verb 400..500 (the "be" verb h[17] + 70 is 470).
inline void UseTestParadigmRanges() {
  g_flexHeader[5] = 100;
  g_flexHeader[15] = 100;
  g_flexHeader[16] = 200;
  g_flexHeader[17] = 400;
  g_adjectiveCodeEnd = 280;
  g_verbCodeEnd = 500;
}

}  // namespace word_fixtures

}  // namespace es_en

// Test support of the synthesis stage: the inflection header of the
// direction's dictionary, a stand-in dictionary that answers the form texts
// of a few paradigms, and an engine over it with word records built from the
// record notation.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/group_transfer.h"
#include "engine/english_spanish/core/tests/database_stub.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"

namespace en_es {

// The header values of data/english_spanish/dictionary/paradigm_header.txt
// that the synthesis reads; the old values come back at the end.
class ScopedSpanishHeader {
 public:
  ScopedSpanishHeader() {
    std::memcpy(saved_, g_flexHeader, sizeof saved_);
    const std::pair<int, int16_t> values[] = {{4, 299},  {5, 299},  {6, 299},  {10, 2},  {11, 5},
                                              {12, 67},  {16, 300}, {17, 600}, {18, 900}};
    for (auto [n, value] : values) g_flexHeader[n - 1] = value;
  }
  ~ScopedSpanishHeader() { std::memcpy(g_flexHeader, saved_, sizeof saved_); }
  ScopedSpanishHeader(const ScopedSpanishHeader&) = delete;
  ScopedSpanishHeader& operator=(const ScopedSpanishHeader&) = delete;

 private:
  int16_t saved_[kFlexValues];
};

// Form texts by paradigm: a known paradigm answers "&" past its forms, an
// unknown one fails as the component does.
class CFormDictionary : public CDatabaseStub {
 public:
  void Add(int16_t paradigm, std::map<int16_t, std::string> forms) { paradigms_[paradigm] = std::move(forms); }
  HRESULT GetDictionaryText(int16_t paradigm, int16_t form, int16_t maxChars, char* out) override {
    out[0] = '\0';
    const auto p = paradigms_.find(paradigm);
    if (p == paradigms_.end() || form < 1) return E_INVALIDARG;
    const auto f = p->second.find(form);
    std::snprintf(out, size_t(maxChars) + 1, "%s", f != p->second.end() ? f->second.c_str() : "&");
    return S_OK;
  }

 private:
  std::map<int16_t, std::map<int16_t, std::string>> paradigms_;
};

// The paradigms of the fixtures, as the data numbers and spells them.
inline void AddSpanishParadigms(CFormDictionary* d) {
  d->Add(301, {{1, ""}, {2, "s"}});
  d->Add(451, {{1, ""}, {2, "s"}});
  d->Add(601, {{1, "o"}, {2, "a"}, {3, "os"}, {4, "as"}, {5, "amente"}});
  d->Add(902, {{1, "ser"}, {10, "es"}, {61, "sido"}});
  d->Add(903, {{1, "ar"}, {5, "aremos"}, {8, "o"}, {10, "a"}, {13, "an"}, {56, "a"}, {57, "e"}, {58, "emos"},
               {59, "ad"}, {60, "en"}, {61, "ado"}, {62, "ando"}, {66, "ante"}, {67, "antes"}});
  d->Add(906, {{1, "ener"}, {10, "iene"}});
}

// Paradigm and form of every item up to the first empty slot: "903/5 301/1".
inline std::string Slots(const WordRecord& w) {
  std::string out;
  for (int k = 0; k < kWordArraySize && w.paradigms[k] != 0; ++k)
    out += (out.empty() ? "" : " ") + std::to_string(w.paradigms[k]) + "/" + std::to_string(w.forms[k]);
  return out;
}

inline int CountOfItems(const WordRecord& w) {
  int n = 0;
  while (n < kWordArraySize && w.paradigms[n] != 0) ++n;
  return n;
}

// An engine over the stand-in dictionary and the header above.
class FormEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clause stage's pronoun defaults and the group transfers, as the
    // module hands them to the framework's group drivers.
    savedHooks_ = g_groupTransferHooks;
    g_groupTransferHooks.setElementPronounDefaults = SetElementPronounDefaults;
    g_groupTransferHooks.transferNounGroup = TransferNounGroup;
    g_groupTransferHooks.transferPronounGroup = AgreeNounElementAttributes;
    AddSpanishParadigms(&dictionary_);
    engine_ = CreateEngine(&dictionary_);
    ASSERT_NE(engine_, nullptr);
  }
  void TearDown() override {
    DestroyEngine(engine_);
    g_groupTransferHooks = savedHooks_;
  }

  // Words 1..n from the record notation.
  void Sentence(std::initializer_list<std::string> words) { SentenceBuilder(engine_, words); }
  const WordRecord& Word(int i) const { return engine_->words[i]; }
  // One element per word, all of them on level 1 of the given kind.
  void OneWordLevel(char kind = ' ') {
    SetOneWordElements(engine_, engine_->wordCount);
    ClauseWorkspace& c = engine_->clause;
    c.currentLevel = 1;
    c.levelFirst[1] = 1;
    c.levelLast[1] = c.elementCount;
    c.levelKind[1] = kind;
  }

  ScopedSpanishHeader header_;
  CFormDictionary dictionary_;
  CEngine* engine_ = nullptr;
  GroupTransferHooks savedHooks_;
};

}  // namespace en_es
